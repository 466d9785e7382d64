#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the About box.
namespace AboutTexts {

// A named array, because a string literal itself cannot be a template argument.
inline constexpr char Context[] = "AboutTexts";
using Text = TranslatableText<Context>;

inline constexpr Text Caption{QT_TR_NOOP("About ...")};
// Built during static initialization, so other static objects must not count on it being ready.
inline const QString Copyright = QString::fromUtf16(Product::Copyright);
inline constexpr Text Ok{QT_TR_NOOP("OK")};
// Between the product name and the version, both read from the program file.
inline constexpr Text VersionSeparator{QT_TR_NOOP(" ver ")};
inline constexpr Text DisclaimerName{QT_TR_NOOP("Warranty disclaimer")};
// The pieces join into one literal, and the whole of it is the key for the translation: changing a
// single word loses the match.
inline constexpr Text Disclaimer{
    QT_TR_NOOP("THIS SOFTWARE IS PROVIDED \"AS IS\" AND WITHOUT ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, "
               "WITHOUT LIMITATION, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR "
               "PURPOSE. IN NO EVENT SHALL ITS MAKER BE LIABLE FOR ANY SPECIAL, INCIDENTAL, INDIRECT OR "
               "CONSEQUENTIAL DAMAGES WHATSOEVER, INCLUDING LOSS OF USE, DATA OR PROFITS, ARISING OUT OF OR IN "
               "CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.")};

} // namespace AboutTexts
