#include "ui/IssueFormValues.h"

#include "ui/QuilletDlgTexts.h"
#include "ui/TrimText.h"

#include <array>
#include <cwctype>

QList<FailedCheck> FailedChecks(const IssueFormValues& values)
{
    namespace Texts = QuilletDlgTexts;
    struct Check {
        bool failed;
        IssueField field;
        QString message;
        QString note;
    };
    const std::array<Check, 12> checks{{
        {values.title.isEmpty(), IssueField::Title, Texts::TitleEmpty, Texts::FillInNote},
        {values.product.isEmpty(), IssueField::Product, Texts::ProductEmpty, Texts::FillInNote},
        {values.component.isEmpty(), IssueField::Component, Texts::ComponentEmpty, Texts::FillInNote},
        {values.version.isEmpty(), IssueField::Version, Texts::VersionEmpty, Texts::FillInNote},
        {values.platform.isEmpty(), IssueField::Platform, Texts::PlatformEmpty, Texts::FillInNote},
        {values.status == 0, IssueField::Status, Texts::StatusNull, Texts::SelectOneNote},
        {values.importance == 0, IssueField::Importance, Texts::ImportanceNull, Texts::SelectOneNote},
        {values.reporter.isEmpty(), IssueField::Reporter, Texts::ReportedByEmpty, Texts::SelectOneNote},
        {values.resolver.isEmpty(), IssueField::Resolver, Texts::AssignedToEmpty, Texts::SelectOneNote},
        {values.confirmer.isEmpty(), IssueField::Confirmer, Texts::QaContactEmpty, Texts::SelectOneNote},
        {values.malformed.contains(IssueField::Dependencies), IssueField::Dependencies, Texts::DependsOnMalformed,
         Texts::DependsOnPatternNote},
        {values.malformed.contains(IssueField::Distribution), IssueField::Distribution, Texts::CcListMalformed,
         Texts::CcListPatternNote},
    }};
    QList<FailedCheck> failed;
    for (const Check& check : checks) {
        if (check.failed)
            failed.append({check.message, {check.field, check.note}});
    }
    return failed;
}

QString TrimFormText(const QString& text)
{
    return TrimText(text, [](char16_t unit) { return std::iswspace(unit) != 0; });
}
