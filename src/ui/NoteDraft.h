#pragma once

#include <QString>

#include <optional>

// The note being typed, kept in a file of the user's state folder while it is typed, so that
// it outlives a crash, a kill or the end of the client: the issue it is meant for (0: a new
// issue) and its text. One draft per settings folder.
struct NoteDraft {
    quint32 issueId = 0;
    QString text;

    // The draft kept by the last run, if any.
    static std::optional<NoteDraft> Load();
    // Replaces the kept draft; false when it could not be written.
    bool Keep() const;
    static void Forget();
};
