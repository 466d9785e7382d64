#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// A Secret Service of the test's own: a D-Bus session bus that starts no service by itself
// and GNOME Keyring's daemon on it, with their home, runtime and data folders in a temporary
// folder of the build tree, the login keyring created and unlocked with a password handed
// to the daemon's standard input (no display, no terminal). Start points the test process
// at that bus (DBUS_SESSION_BUS_ADDRESS), before anything of the process used a bus. Both
// daemons end with the object, and with the test process should it die first. The object
// is made before the application object and outlives it: GLib ends a process whose session
// bus goes away while it is connected, and the client's connection ends with the application.
class PrivateSecretService {
public:
    PrivateSecretService() = default;
    ~PrivateSecretService();
    PrivateSecretService(const PrivateSecretService&) = delete;
    PrivateSecretService& operator=(const PrivateSecretService&) = delete;

    // Empty once the keyring answers on the bus; else what went wrong. Needs the application object.
    QString Start();
    // What another client of the Secret Service (libsecret's secret-tool) finds stored for key by
    // the client (service "Quillet"); empty when nothing is.
    QString Lookup(const QString& key) const;

private:
    QString StartBus();
    QString StartKeyring();

    QTemporaryDir m_Folder;
    QString m_Address;
    pid_t m_BusPid = 0;
    // The keyring daemon runs on its own once started; the bus tells its process.
    pid_t m_KeyringPid = 0;
};
