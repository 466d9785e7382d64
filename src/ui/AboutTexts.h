#pragma once

#include "platform/Product.h"

#include <QString>

// The texts of the About box.
namespace AboutTexts {

inline const QString Caption = QStringLiteral("About ...");
inline const QString Copyright = QString::fromUtf16(Product::Copyright);
inline const QString Ok = QStringLiteral("OK");
// Between the product name and the version, both read from the program file.
inline const QString VersionSeparator = QStringLiteral(" ver ");
inline const QString Disclaimer =
    QStringLiteral("THIS SOFTWARE IS PROVIDED \"AS IS\" AND WITHOUT ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, "
                   "WITHOUT LIMITATION, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR "
                   "PURPOSE. IN NO EVENT SHALL ITS MAKER BE LIABLE FOR ANY SPECIAL, INCIDENTAL, INDIRECT OR "
                   "CONSEQUENTIAL DAMAGES WHATSOEVER, INCLUDING LOSS OF USE, DATA OR PROFITS, ARISING OUT OF OR IN "
                   "CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.");

} // namespace AboutTexts
