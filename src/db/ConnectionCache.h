#pragma once

#include "db/OdbcHandle.h"

#include <QByteArray>

#include <chrono>
#include <optional>

// An open connection with its environment, and what it was opened for: the
// fingerprint of the settings it was made with (never the settings themselves,
// which hold the password).
struct KeptConnection {
    EnvironmentHandle environment;
    ConnectionHandle connection;
    QByteArray settingsFingerprint;
    std::chrono::steady_clock::time_point idleSince{};
};

// The connections that data operations left open, so that the next operation
// does not pay for a new one (the handshake, the login and the session set-up
// are most of an action's round trips on a distant server). An operation takes
// one for itself alone and gives it back when it ends; operations that run at
// the same time on several threads each have their own. Connections idle for
// IdleLimit are closed, well before a server's usual wait_timeout; one that the
// server closed earlier is found out by the first statement that uses it.
namespace ConnectionCache {

inline constexpr std::chrono::seconds IdleLimit{30};

// The connection given back last for these settings, if any; connections for
// other settings are closed (a changed setting is used by the next operation).
std::optional<KeptConnection> Take(const QByteArray& settingsFingerprint);
// Keeps connection for the next operation.
void GiveBack(KeptConnection connection);
// Closes every kept connection: after one was found dead, the others to that server are likely dead too.
void CloseAll();
// How many connections are kept now.
int Size();

} // namespace ConnectionCache
