#pragma once

#include "db/ConnectionPrompt.h"

#include <QString>

#include <optional>

// Faults of a real server, for the failure paths of the data model.

// While it lives, the server rejects every statement of one kind ("INSERT",
// "UPDATE" or "DELETE") on one table of the test database, through a trigger
// that raises an error.
class RejectedStatements {
public:
    RejectedStatements(const QString& table, const QString& kind);
    ~RejectedStatements();
    RejectedStatements(const RejectedStatements&) = delete;
    RejectedStatements& operator=(const RejectedStatements&) = delete;

    bool IsActive() const { return m_bActive; }

private:
    QString m_strTrigger;
    bool m_bActive = false;
};

// While it lives, every connection attempt fails: the settings name a loopback
// port where nothing listens. Each failed attempt of a connector made on this thread,
// or in a work it starts, is counted (the prompt declines to retry), so a test can
// tell that nothing was sent.
class UnreachableServer {
public:
    UnreachableServer();
    ~UnreachableServer();
    UnreachableServer(const UnreachableServer&) = delete;
    UnreachableServer& operator=(const UnreachableServer&) = delete;

    int Attempts() const;

private:
    ConnectionPromptScope m_Prompt;
};

// While it lives, the stored password is wrong: the server refuses every new login
// (access denied), which only other settings mend.
class RefusedLogin {
public:
    RefusedLogin();
    ~RefusedLogin();
    RefusedLogin(const RefusedLogin&) = delete;
    RefusedLogin& operator=(const RefusedLogin&) = delete;
};

// The fault a test's data row names: "unreachable" (no connection at all) or
// "rejected" (the server refuses statements of kind on table).
class ServerFault {
public:
    ServerFault(const QString& fault, const QString& table, const QString& kind);

    bool IsActive() const;

private:
    std::optional<UnreachableServer> m_unreachable;
    std::optional<RejectedStatements> m_rejected;
};
