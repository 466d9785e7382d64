/*
 * Finds the first reason why form values cannot be stored, and trims the texts of the form. The
 * checks count on trimmed values, since isEmpty would let a title of blanks pass.
 */
#include "ui/IssueFormValues.h"

#include "ui/QuilletDlgTexts.h"
#include "ui/TrimText.h"

#include <array>
#include <cwctype>

QString FirstFailedCheck(const IssueFormValues& values)
{
    namespace Texts = QuilletDlgTexts;
    // The row order decides which message wins: with an empty title and status 0, the title's
    // message is returned.
    const std::array<std::pair<bool, QString>, 10> checks{{
        {values.title.isEmpty(), Texts::TitleEmpty},
        {values.product.isEmpty(), Texts::ProductEmpty},
        {values.component.isEmpty(), Texts::ComponentEmpty},
        {values.version.isEmpty(), Texts::VersionEmpty},
        {values.platform.isEmpty(), Texts::PlatformEmpty},
        {values.status == 0, Texts::StatusNull},
        {values.importance == 0, Texts::ImportanceNull},
        {values.reporter.isEmpty(), Texts::ReportedByEmpty},
        {values.resolver.isEmpty(), Texts::AssignedToEmpty},
        {values.confirmer.isEmpty(), Texts::QaContactEmpty},
    }};
    for (const auto& [failed, message] : checks) {
        if (failed)
            return message;
    }
    return QString();
}

QString TrimFormText(const QString& text)
{
    return TrimText(text, [](char16_t unit) { return std::iswspace(unit) != 0; });
}
