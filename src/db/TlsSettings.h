#pragma once

#include <QString>

#include <optional>

// How the connection to a MySQL/MariaDB server is encrypted: always for a server that is
// not this machine, unless the user turned TLS off for that server setting (clearTextServer
// holds the setting then); for this machine when use is set. The server's certificate and
// name are verified unless verify is switched off, against caFile (the system's authorities
// when empty). A client certificate and key are given for accounts that require one.
struct TlsSettings {
    bool use = false;
    QString caFile;
    bool verify = true;
    QString certFile;
    QString keyFile;
    QString clearTextServer{};
    // The fingerprint of a certificate no known authority signed, which the user trusted for the
    // server setting pinnedServer (see ProbeServerCertificate).
    QString pinnedFingerprint{};
    QString pinnedServer{};

    // Whether the connection to host, one server of the server setting serverSetting, is encrypted.
    bool IsOnFor(const QString& host, const QString& serverSetting) const;
    // The trusted fingerprint for serverSetting; empty when none was trusted for it.
    QString PinFor(const QString& serverSetting) const;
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
