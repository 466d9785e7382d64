/*
 * Holds the wording of the dialog that reports a conflicting change, so that it can be edited
 * without touching the dialog's logic.
 */
#pragma once

#include "platform/Product.h"

#include <QString>

// The texts of the dialog that tells of a change someone else made meanwhile.
namespace CollisionTexts {

inline const QString Caption = QString::fromUtf16(Product::Name);
// %1 takes the issue's number and has to be filled with arg() before the text is shown.
inline const QString Explanation =
    QStringLiteral("Issue %1 was changed by someone else after it was shown to you. Nothing has "
                   "been stored yet. These fields now hold other values:");
inline const QString ColumnField = QStringLiteral("Field");
inline const QString ColumnShown = QStringLiteral("Shown to you");
inline const QString ColumnStored = QStringLiteral("Stored now");
// The ampersands make K, T and B the Alt keys of the three buttons; a new letter must not clash
// with these.
inline const QString KeepMine = QStringLiteral("&Keep my changes");
inline const QString TakeTheirs = QStringLiteral("&Take theirs");
inline const QString BackToEditing = QStringLiteral("&Back to editing");
inline const QString NoUser = QStringLiteral("(none)");
inline const QString UnknownUser = QStringLiteral("(user %1)");

} // namespace CollisionTexts
