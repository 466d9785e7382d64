#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the connection settings dialog.
namespace ConnectionSettingsTexts {

inline constexpr char Context[] = "ConnectionSettingsTexts";
using Text = TranslatableText<Context>;

inline constexpr Text Caption{QT_TR_NOOP("Database Connection Settings")};
inline const QString MessageCaption = QString::fromUtf16(Product::Name);
inline constexpr Text Server{QT_TR_NOOP("&Server:")};
inline constexpr Text Port{QT_TR_NOOP("&Port:")};
inline constexpr Text Database{QT_TR_NOOP("&Database:")};
inline constexpr Text UserName{QT_TR_NOOP("User&name:")};
inline constexpr Text Password{QT_TR_NOOP("Pass&word:")};
inline constexpr Text Ok{QT_TR_NOOP("OK")};
inline constexpr Text Quit{QT_TR_NOOP("Quit")};
inline constexpr Text LastAttempt{QT_TR_NOOP("Last attempt: ")};
inline constexpr Text ServerEmpty{QT_TR_NOOP("Error: Server field cannot be empty! Please fill it in and try again.")};
inline constexpr Text DatabaseEmpty{
    QT_TR_NOOP("Error: Database field cannot be empty! Please fill it in and try again.")};

inline constexpr Text UseTls{QT_TR_NOOP("Use &TLS")};
inline constexpr Text TlsCaFile{QT_TR_NOOP("CA &certificate:")};
inline constexpr Text TlsVerify{QT_TR_NOOP("&Verify the server's certificate and name")};
inline constexpr Text TlsCertFile{QT_TR_NOOP("Client cert&ificate:")};
inline constexpr Text TlsKeyFile{QT_TR_NOOP("Client &key:")};

// Why the last attempt failed, after LastAttempt. %1 is the server or the file.
inline constexpr Text TlsFileMissing{QT_TR_NOOP("The TLS file %1 does not exist; nothing was sent to the server.")};
inline constexpr Text TlsFileUnreadable{QT_TR_NOOP("The TLS file %1 cannot be read; nothing was sent to the server.")};
inline constexpr Text TlsFileNotCertificate{
    QT_TR_NOOP("The TLS file %1 is not a certificate in PEM form; nothing was sent to the server.")};
inline constexpr Text TlsFileNotKey{
    QT_TR_NOOP("The TLS file %1 is not a private key in PEM form; nothing was sent to the server.")};
inline constexpr Text NotEncrypted{
    QT_TR_NOOP("The server %1 does not offer TLS; the connection was closed before any statement was sent.")};

} // namespace ConnectionSettingsTexts
