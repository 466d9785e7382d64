#pragma once

#include <QString>

#include <optional>

// How the connection to a MySQL/MariaDB server is encrypted: off by default; when
// on, the server's certificate and name are verified unless verify is switched off,
// against caFile (the system's authorities when empty). A client certificate and
// key are given for accounts that require one.
struct TlsSettings {
    bool use = false;
    QString caFile;
    bool verify = true;
    QString certFile;
    QString keyFile;
};

// Why a file named in the TLS settings cannot be used.
struct TlsFileProblem {
    enum class Kind { Missing, Unreadable, NotCertificate, NotKey };
    Kind kind;
    QString file;
};

// Checks every file the settings name before anything is sent, so that a wrong
// file never leads to an attempt without encryption.
std::optional<TlsFileProblem> CheckTlsFiles(const TlsSettings& settings);
