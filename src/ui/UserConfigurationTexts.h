/*
 * Holds the wording of the user settings dialog, marked for lupdate by QT_TR_NOOP and translated
 * only where it is used.
 */
#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the user settings dialog.
namespace UserConfigurationTexts {

// Has to match the namespace's name, under which lupdate files these literals.
inline constexpr char Context[] = "UserConfigurationTexts";
using Text = TranslatableText<Context>;

inline constexpr Text Caption{QT_TR_NOOP("User Settings ...")};
// The letters after & in this dialog (n, e, s, c) differ, as a shared one would make the shortcut
// ambiguous.
inline constexpr Text MyName{QT_TR_NOOP("My &name:")};
inline constexpr Text MyEmail{QT_TR_NOOP("My &e-mail:")};
inline constexpr Text Notification{
    QT_TR_NOOP("&send me notification e-mails (based on the global settings of the system)")};
inline constexpr Text SmtpConfig{QT_TR_NOOP("SMTP &config")};
inline constexpr Text Ok{QT_TR_NOOP("OK")};
inline constexpr Text Cancel{QT_TR_NOOP("Cancel")};
inline const QString MessageCaption = QString::fromUtf16(Product::Name);
inline constexpr Text NotStored{QT_TR_NOOP("Error: Your settings could not be stored in the database: %1")};

} // namespace UserConfigurationTexts
