#include "model/IssueCodes.h"

#include <array>

namespace {
constexpr std::array<const char16_t*, 6> StatusTexts{u"Assigned", u"Opened", u"Need info",
                                                     u"Not a bug", u"Resolved", u"Closed"};
constexpr std::array<const char16_t*, 5> ImportanceTexts{u"Low", u"Medium", u"High", u"Critical", u"Urgent"};

template <size_t N>
QString CodeText(const std::array<const char16_t*, N>& texts, quint32 code)
{
    if (code < 1 || code > N)
        return QStringLiteral(" ");
    return QString::fromUtf16(texts[code - 1]);
}
}

QString GetStatusText(quint32 status)
{
    return CodeText(StatusTexts, status);
}

QString GetImportanceText(quint32 importance)
{
    return CodeText(ImportanceTexts, importance);
}
