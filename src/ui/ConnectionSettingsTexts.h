#pragma once

#include "platform/Product.h"

#include <QString>

// The texts of the connection settings dialog.
namespace ConnectionSettingsTexts {

inline const QString Caption = QStringLiteral("Database Connection Settings");
inline const QString MessageCaption = QString::fromUtf16(Product::Name);
inline const QString Server = QStringLiteral("Server:");
inline const QString Port = QStringLiteral("Port:");
inline const QString Database = QStringLiteral("Database:");
inline const QString UserName = QStringLiteral("Username:");
inline const QString Password = QStringLiteral("Password:");
inline const QString Ok = QStringLiteral("OK");
inline const QString Quit = QStringLiteral("Quit");
inline const QString LastAttempt = QStringLiteral("Last attempt: ");
inline const QString ServerEmpty =
    QStringLiteral("Error: Server field cannot be empty! Please fill it in and try again.");
inline const QString DatabaseEmpty =
    QStringLiteral("Error: Database field cannot be empty! Please fill it in and try again.");

inline const QString UseTls = QStringLiteral("Use &TLS");
inline const QString TlsCaFile = QStringLiteral("CA certificate:");
inline const QString TlsVerify = QStringLiteral("&Verify the server's certificate and name");
inline const QString TlsCertFile = QStringLiteral("Client certificate:");
inline const QString TlsKeyFile = QStringLiteral("Client key:");
// Shown while TLS is off for a server that is not this machine.
inline const QString ClearTextWarning =
    QStringLiteral("Without TLS the password and all data cross the network readable to anyone on the way.");

// Why the last attempt failed, after LastAttempt. %1 is the server or the file.
inline const QString TlsFileMissing = QStringLiteral("The TLS file %1 does not exist; nothing was sent to the server.");
inline const QString TlsFileUnreadable =
    QStringLiteral("The TLS file %1 cannot be read; nothing was sent to the server.");
inline const QString TlsFileNotCertificate =
    QStringLiteral("The TLS file %1 is not a certificate in PEM form; nothing was sent to the server.");
inline const QString TlsFileNotKey =
    QStringLiteral("The TLS file %1 is not a private key in PEM form; nothing was sent to the server.");
// A value with syntax of the driver's option lists: on OK (%1 the field's name), and why the
// last attempt failed (%1 the setting's name).
inline const QString SyntaxInField = QStringLiteral(
    "Error: %1 field cannot contain ';', '=', '{', '}' or control characters! Please correct it and try again.");
inline const QString SyntaxInSetting = QStringLiteral(
    "The %1 setting contains ';', '=', '{', '}' or a control character; nothing was sent to the server.");
// The names of the settings in those texts.
inline const QString ServerName = QStringLiteral("Server");
inline const QString PortName = QStringLiteral("Port");
inline const QString DatabaseName = QStringLiteral("Database");
inline const QString UserNameName = QStringLiteral("Username");
inline const QString FileNameName = QStringLiteral("File name");
inline const QString TlsCaFileName = QStringLiteral("CA certificate");
inline const QString TlsCertFileName = QStringLiteral("Client certificate");
inline const QString TlsKeyFileName = QStringLiteral("Client key");
inline const QString CharacterSet = QStringLiteral(
    "The server %1 keeps its session from speaking utf8mb4; the connection was closed before any statement was "
    "sent.");
inline const QString UnknownAuthority = QStringLiteral(
    "No known authority signed the certificate of the server %1; nothing was sent to it. Its SHA-1 fingerprint is "
    "%2: trust it only when it is the one your administrator gives you.");
inline const QString CertificateChanged = QStringLiteral(
    "WARNING: the certificate of the server %1 has changed: the trusted one has the SHA-1 fingerprint %2, the one "
    "presented now %3. Someone may be between you and the server; nothing was sent to it. Trust the new one only "
    "when your administrator says that the change was theirs.");
inline const QString TrustCertificate = QStringLiteral("T&rust this certificate for this server");
inline const QString NotEncrypted =
    QStringLiteral("The server %1 does not offer TLS; the connection was closed before any statement was sent.");

} // namespace ConnectionSettingsTexts
