/*
 * Holds the wording of the progress dialog as templates with numbered places. An action and a
 * subject are put into Doing, so "Storing" and "issue 12" give "Storing issue 12 ...".
 */
#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the progress dialog.
namespace ProgressTexts {

inline constexpr char Context[] = "ProgressTexts";
using Text = TranslatableText<Context>;
inline const QString Caption = QString::fromUtf16(Product::Name);
// %1 the action, %2 what it acts on.
inline constexpr Text Doing{QT_TR_NOOP("%1 %2 ...")};
// Used when the subject is empty, so no double space appears before the dots.
inline constexpr Text DoingAlone{QT_TR_NOOP("%1 ...")};
inline constexpr Text Size{QT_TR_NOOP("Size: %1")};
// %1 minutes, %2 seconds.
inline constexpr Text Elapsed{QT_TR_NOOP("Time elapsed: %1:%2")};
// The ampersand makes C the button's access key.
inline constexpr Text Cancel{QT_TR_NOOP("&Cancel")};
inline constexpr Text Storing{QT_TR_NOOP("Storing")};
inline constexpr Text Reading{QT_TR_NOOP("Reading")};
inline constexpr Text Searching{QT_TR_NOOP("Searching the issues")};
inline constexpr Text IssueSubject{QT_TR_NOOP("issue %1")};
} // namespace ProgressTexts
