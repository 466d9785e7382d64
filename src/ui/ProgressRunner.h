#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the progress dialog says about the work it waits for.
struct WorkShown {
    QString action;    // "Storing", "Reading", "Searching"
    QString subject;   // a file name or an issue; may be empty
    qint64 bytes = -1; // the size, or -1 when it is not known
};

// Work on a file of more than this shows its progress at once; other work
// only when it lasts longer than ProgressDelayMs.
inline constexpr qint64 ProgressAtOnceBytes = 1024 * 1024;
inline constexpr int ProgressDelayMs = 500;

// Runs work off the user-interface thread (RunOffUiThread) and waits for its
// end while the windows go on painting (Await). Until
// then no mouse or key input reaches the windows that were open, so no second
// command starts. After showAfterMs a modal progress dialog shows what is done,
// its size and the time elapsed; its Cancel stops the work's statements
// (StatementCancel.h). What work throws is thrown again here. Returns false
// when the user cancelled.
bool RunWithProgress(QWidget* parent, const WorkShown& shown, int showAfterMs, const std::function<void()>& work);
