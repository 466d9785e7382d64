#include "platform/QuitRequest.h"

#include <QCoreApplication>

#include <atomic>

namespace {
// Read by data operations off the user-interface thread.
std::atomic<bool> quitRequested = false;
std::atomic<int> quitExitCode = 0;
} // namespace

void PostQuitRequest(int exitCode)
{
    quitRequested = true;
    quitExitCode = exitCode;
    QCoreApplication::exit(exitCode);
}

bool IsQuitRequested()
{
    return quitRequested;
}

int QuitExitCode()
{
    return quitExitCode;
}
