/*
 * Holds the user settings dialog's wording in one place, as inline constants that every file
 * including this header shares as single objects.
 */
#pragma once

#include "platform/Product.h"

#include <QString>

// The texts of the user settings dialog.
namespace UserConfigurationTexts {

inline const QString Caption = QStringLiteral("User Settings ...");
inline const QString MyName = QStringLiteral("My name:");
inline const QString MyEmail = QStringLiteral("My e-mail:");
inline const QString Notification =
    QStringLiteral("send me notification e-mails (based on the global settings of the system)");
inline const QString SmtpConfig = QStringLiteral("SMTP config");
inline const QString Ok = QStringLiteral("OK");
inline const QString Cancel = QStringLiteral("Cancel");
// Product::Name is UTF-16 and passed without a length, so it must end in a zero.
inline const QString MessageCaption = QString::fromUtf16(Product::Name);
inline const QString NotStored = QStringLiteral("Error: Your settings could not be stored in the database: %1");

} // namespace UserConfigurationTexts
