#pragma once

#include <QString>

// The desktop's keyring: the Secret Service of the user's session (GNOME Keyring,
// KWallet, KeePassXC), reached through QtKeychain, which keeps each secret under the
// service "Quillet" and a key. Its jobs run on a thread of their own, which lives until
// the application object ends, so that any thread may call; each call waits for the
// keyring's answer. Without an application object or a keyring every call is Unavailable.
namespace DesktopKeyring {

struct Answer {
    enum class Status {
        Done,
        // Read only: nothing is stored under the key.
        NotFound,
        // No keyring answered in time, or it refused (locked, access denied).
        Unavailable,
    };
    Status status = Status::Unavailable;
    // What Read found.
    QString secret;
};

Answer Read(const QString& key);
Answer Write(const QString& key, const QString& secret);

} // namespace DesktopKeyring
