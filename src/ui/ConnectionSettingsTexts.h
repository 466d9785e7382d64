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

} // namespace ConnectionSettingsTexts
