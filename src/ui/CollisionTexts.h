#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the dialog that tells of a change someone else made meanwhile.
namespace CollisionTexts {

inline constexpr char Context[] = "CollisionTexts";
using Text = TranslatableText<Context>;

inline const QString Caption = QString::fromUtf16(Product::Name);
inline constexpr Text Explanation{
    QT_TR_NOOP("Issue %1 was changed by someone else after it was shown to you. Nothing has "
               "been stored yet. These fields now hold other values:")};
// What a screen reader calls the table of the fields.
inline constexpr Text FieldListName{QT_TR_NOOP("Changed fields")};
inline constexpr Text ColumnField{QT_TR_NOOP("Field")};
inline constexpr Text ColumnShown{QT_TR_NOOP("Shown to you")};
inline constexpr Text ColumnStored{QT_TR_NOOP("Stored now")};
inline constexpr Text KeepMine{QT_TR_NOOP("&Keep my changes")};
inline constexpr Text TakeTheirs{QT_TR_NOOP("&Take theirs")};
inline constexpr Text BackToEditing{QT_TR_NOOP("&Back to editing")};
inline constexpr Text NoUser{QT_TR_NOOP("(none)")};
inline constexpr Text UnknownUser{QT_TR_NOOP("(user %1)")};

} // namespace CollisionTexts
