/*
 * Keeps the request in two globals that nothing here resets, so it outlasts the event loops told
 * to end.
 */
#include "platform/QuitRequest.h"

#include <QCoreApplication>

namespace {
bool quitRequested = false;
int quitExitCode = 0;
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
