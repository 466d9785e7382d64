#pragma once

#include "db/DatabaseError.h"
#include "db/SettingSyntax.h"
#include "db/TlsSettings.h"

#include <QString>

// Why a connection attempt failed, for the connection settings dialog to word.
struct ConnectionFailure {
    enum class Kind {
        None,
        // The driver or the server refused; error says why. When the setting lists several
        // servers, server names the one tried last.
        Refused,
        // A file of the TLS settings cannot be used (fileProblem); nothing was sent.
        TlsFile,
        // TLS was asked for, but the server answered without encryption; the connection was dropped.
        NotEncrypted,
        // The session could not be made to speak utf8mb4 (server names it); the connection was dropped.
        CharacterSet,
        // No known authority signed the certificate of server: presented is its fingerprint, for
        // the user to trust or not; the password was not sent.
        UnknownAuthority,
        // The certificate of server is not the one trusted (pinned) before, but presented; the
        // password was not sent.
        CertificateChanged,
        // A setting holds syntax of the driver's option lists (syntax); nothing was sent.
        SyntaxInSetting,
    };
    Kind kind = Kind::None;
    QString server;
    DatabaseError error;
    TlsFileProblem fileProblem{TlsFileProblem::Kind::Missing, QString()};
    SyntaxInSetting syntax{ConnectionField::Server, QString()};
    QString pinned{};
    QString presented{};
};
