/*
 * Turns status and importance codes into display texts by table lookup, with build-time checks
 * that tie the table sizes to the enums.
 */
#include "model/IssueCodes.h"

#include "model/IssueDataItem.h"

#include <array>

namespace {
// One text for each code from 1; the counts follow the enums.
static_assert(StatusCodeCount == StatusClosed + 1);
static_assert(ImportanceCodeCount == ImportanceUrgent + 1);
constexpr std::array<const char16_t*, StatusCodeCount - 1> StatusTexts{u"Assigned",  u"Opened",   u"Need info",
                                                                       u"Not a bug", u"Resolved", u"Closed"};
constexpr std::array<const char16_t*, ImportanceCodeCount - 1> ImportanceTexts{u"Low", u"Medium", u"High", u"Critical",
                                                                               u"Urgent"};

template <size_t N>
QString CodeText(const std::array<const char16_t*, N>& texts, quint32 code)
{
    // Code 0 is turned away here, since code - 1 would wrap round to a huge index. Status 6 reads
    // index 5, "Closed"; 7 is past the end and gives the blank.
    if (code < 1 || code > N)
        return QStringLiteral(" ");
    return QString::fromUtf16(texts[code - 1]);
}
} // namespace

QString GetStatusText(quint32 status)
{
    return CodeText(StatusTexts, status);
}

QString GetImportanceText(quint32 importance)
{
    return CodeText(ImportanceTexts, importance);
}
