#pragma once

// Asks, over the main window, whether the database password is to move from the settings file
// into the desktop's keyring; true for Yes. The connector's keyring question (PasswordMigration),
// from any thread.
bool AskToKeepPasswordInKeyring();
