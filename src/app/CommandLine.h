#pragma once

#include <QString>
#include <QStringList>

// What a run of the client was asked for on its command line.
struct StartRequest {
    QString settingsFolder; // empty: the desktop's configuration folder
    quint32 issueId = 0;    // the issue to show at start; 0: none
};

struct CommandLine {
    enum class Outcome { Start, Help, Version, Error };
    Outcome outcome = Outcome::Start;
    // For Help and Version what goes to standard output, for Error to standard error.
    QString text;
    StartRequest start;
};

// Reads the arguments (the program's name first). Needs a QCoreApplication, not a display.
CommandLine ReadCommandLine(const QStringList& arguments);
