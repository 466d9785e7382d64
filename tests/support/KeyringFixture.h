#pragma once

#include <QString>
#include <QVariant>

// What the keyring's suites share: the settings file read apart from the client's store,
// and connections that read the password afresh.
namespace KeyringFixture {

// The value of entry in the section "Settings" of the settings file as it stands on disk.
QVariant InFile(const char* entry);
// A new connection, never one kept from before: made with the password as it is stored now.
bool ConnectAnew();
// Private settings holding the test server's connection settings, the password in the block
// (as an older client wrote them).
void UseBlockSettings();
// Disarms the keyring offer and closes the kept connections.
void Clean();

} // namespace KeyringFixture
