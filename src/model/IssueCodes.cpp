/*
 * Maps numeric status and importance codes to display texts. Both public functions go through
 * CodeText, which indexes an array whose order must follow the codes.
 */
#include "model/IssueCodes.h"

#include "model/IssueDataItem.h"
#include "platform/TranslatableText.h"

#include <array>

namespace {
// One text for each code from 1; the counts follow the enums.
static_assert(StatusCodeCount == StatusClosed + 1);
static_assert(ImportanceCodeCount == ImportanceUrgent + 1);
// Must match the literal in the QT_TRANSLATE_NOOP lines, since Qt files and looks up translations
// by context.
constexpr char Context[] = "IssueCodes";
using Text = TranslatableText<Context>;
constexpr std::array<Text, StatusCodeCount - 1> StatusTexts{
    Text{QT_TRANSLATE_NOOP("IssueCodes", "Assigned")},  Text{QT_TRANSLATE_NOOP("IssueCodes", "Opened")},
    Text{QT_TRANSLATE_NOOP("IssueCodes", "Need info")}, Text{QT_TRANSLATE_NOOP("IssueCodes", "Not a bug")},
    Text{QT_TRANSLATE_NOOP("IssueCodes", "Resolved")},  Text{QT_TRANSLATE_NOOP("IssueCodes", "Closed")}};
constexpr std::array<Text, ImportanceCodeCount - 1> ImportanceTexts{
    Text{QT_TRANSLATE_NOOP("IssueCodes", "Low")}, Text{QT_TRANSLATE_NOOP("IssueCodes", "Medium")},
    Text{QT_TRANSLATE_NOOP("IssueCodes", "High")}, Text{QT_TRANSLATE_NOOP("IssueCodes", "Critical")},
    Text{QT_TRANSLATE_NOOP("IssueCodes", "Urgent")}};

template <size_t N>
QString CodeText(const std::array<Text, N>& texts, quint32 code)
{
    // The bounds test comes before the subtraction: code 0 would wrap as unsigned, while code 1
    // takes index 0, "Assigned" or "Low". Codes out of range give a single space.
    if (code < 1 || code > N)
        return QStringLiteral(" ");
    return texts[code - 1];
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
