#pragma once

// A request to end the client, made while a data operation is under way (the
// user chose Quit in the connection settings dialog). Every running event loop
// is told to end; start-up checks the flag before it enters the main window's
// loop, and no further dialogs are shown once it is set.
void PostQuitRequest(int exitCode);
bool IsQuitRequested();
int QuitExitCode();
