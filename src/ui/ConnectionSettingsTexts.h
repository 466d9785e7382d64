/*
 * Keeps the wording of the connection settings dialog in one place, for translation under one
 * context. QT_TR_NOOP leaves a string as it is and marks it for Qt's translation tools. The dialog
 * fills %1 to %3 with arg in a fixed order, so a translation may move the placeholders but must
 * keep their numbers.
 */
#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the connection settings dialog.
namespace ConnectionSettingsTexts {

// A named array because a template argument cannot be a string literal; an array with static
// storage can be one.
inline constexpr char Context[] = "ConnectionSettingsTexts";
using Text = TranslatableText<Context>;

inline constexpr Text Caption{QT_TR_NOOP("Database Connection Settings")};
// A plain QString made from the product's name, not a text to translate. It is built at run time
// during start-up, so initialisers of globals in other source files must not rely on it.
inline const QString MessageCaption = QString::fromUtf16(Product::Name);
// The letter after & is the field's Alt key. The letters in this dialog all differ (S, P, D, N, W,
// T, C, V, I, K, R); a new label or a translation should keep them apart, or one key would serve
// two fields.
inline constexpr Text Server{QT_TR_NOOP("&Server:")};
inline constexpr Text Port{QT_TR_NOOP("&Port:")};
inline constexpr Text Database{QT_TR_NOOP("&Database:")};
inline constexpr Text UserName{QT_TR_NOOP("User&name:")};
inline constexpr Text Password{QT_TR_NOOP("Pass&word:")};
inline constexpr Text Ok{QT_TR_NOOP("OK")};
inline constexpr Text Quit{QT_TR_NOOP("Quit")};
// The blank at the end is needed: the reason is joined on without a separator.
inline constexpr Text LastAttempt{QT_TR_NOOP("Last attempt: ")};
inline constexpr Text ServerEmpty{QT_TR_NOOP("Error: Server field cannot be empty! Please fill it in and try again.")};
inline constexpr Text DatabaseEmpty{
    QT_TR_NOOP("Error: Database field cannot be empty! Please fill it in and try again.")};

inline constexpr Text UseTls{QT_TR_NOOP("Use &TLS")};
inline constexpr Text TlsCaFile{QT_TR_NOOP("CA &certificate:")};
inline constexpr Text TlsVerify{QT_TR_NOOP("&Verify the server's certificate and name")};
inline constexpr Text TlsCertFile{QT_TR_NOOP("Client cert&ificate:")};
inline constexpr Text TlsKeyFile{QT_TR_NOOP("Client &key:")};
// Shown while TLS is off for a server that is not this machine.
inline constexpr Text ClearTextWarning{
    QT_TR_NOOP("Without TLS the password and all data cross the network readable to anyone on the way.")};

// Why the last attempt failed, after LastAttempt. %1 is the server or the file.
inline constexpr Text TlsFileMissing{QT_TR_NOOP("The TLS file %1 does not exist; nothing was sent to the server.")};
inline constexpr Text TlsFileUnreadable{QT_TR_NOOP("The TLS file %1 cannot be read; nothing was sent to the server.")};
inline constexpr Text TlsFileNotCertificate{
    QT_TR_NOOP("The TLS file %1 is not a certificate in PEM form; nothing was sent to the server.")};
inline constexpr Text TlsFileNotKey{
    QT_TR_NOOP("The TLS file %1 is not a private key in PEM form; nothing was sent to the server.")};
// A value with syntax of the driver's option lists: on OK (%1 the field's name), and why the
// last attempt failed (%1 the setting's name).
inline constexpr Text SyntaxInField{QT_TR_NOOP(
    "Error: %1 field cannot contain ';', '=', '{', '}' or control characters! Please correct it and try again.")};
inline constexpr Text SyntaxInSetting{
    QT_TR_NOOP("The %1 setting contains ';', '=', '{', '}' or a control character; nothing was sent to the server.")};
// The names of the settings in those texts.
inline constexpr Text ServerName{QT_TR_NOOP("Server")};
inline constexpr Text PortName{QT_TR_NOOP("Port")};
inline constexpr Text DatabaseName{QT_TR_NOOP("Database")};
inline constexpr Text UserNameName{QT_TR_NOOP("Username")};
// No field of the dialog shows this setting, but a message about a stored value may have to name
// it.
inline constexpr Text FileNameName{QT_TR_NOOP("File name")};
inline constexpr Text TlsCaFileName{QT_TR_NOOP("CA certificate")};
inline constexpr Text TlsCertFileName{QT_TR_NOOP("Client certificate")};
inline constexpr Text TlsKeyFileName{QT_TR_NOOP("Client key")};
inline constexpr Text CharacterSet{QT_TR_NOOP(
    "The server %1 keeps its session from speaking utf8mb4; the connection was closed before any statement was "
    "sent.")};
// %1 is the server, %2 the fingerprint it presented, which the user compares by eye with the
// administrator's.
inline constexpr Text UnknownAuthority{QT_TR_NOOP(
    "No known authority signed the certificate of the server %1; nothing was sent to it. Its SHA-1 fingerprint is "
    "%2: trust it only when it is the one your administrator gives you.")};
// %1 is the server, %2 the fingerprint pinned earlier, %3 the one presented now.
inline constexpr Text CertificateChanged{QT_TR_NOOP(
    "WARNING: the certificate of the server %1 has changed: the trusted one has the SHA-1 fingerprint %2, the one "
    "presented now %3. Someone may be between you and the server; nothing was sent to it. Trust the new one only "
    "when your administrator says that the change was theirs.")};
// The box with this text is shown after the two certificate failures above and hidden otherwise.
inline constexpr Text TrustCertificate{QT_TR_NOOP("T&rust this certificate for this server")};
inline constexpr Text NotEncrypted{
    QT_TR_NOOP("The server %1 does not offer TLS; the connection was closed before any statement was sent.")};

} // namespace ConnectionSettingsTexts
