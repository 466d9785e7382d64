#pragma once

#include "db/OdbcDiagnostic.h"
#include "db/TlsSettings.h"

#include <QString>

// Why the last connection attempt failed, for the connection settings dialog to word.
struct ConnectionFailure {
    enum class Kind {
        None,
        // The driver or the server refused; diagnostic says why, server names the one tried last.
        Refused,
        // A file of the TLS settings cannot be used (fileProblem); nothing was sent.
        TlsFile,
        // TLS was asked for, but the server answered without encryption; the connection was dropped.
        NotEncrypted,
    };
    Kind kind = Kind::None;
    QString server;
    OdbcDiagnostic diagnostic;
    TlsFileProblem fileProblem{TlsFileProblem::Kind::Missing, QString()};
};
