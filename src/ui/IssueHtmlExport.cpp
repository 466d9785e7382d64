/*
 * Builds an HTML page from an issue and its notes, and writes it to a file the user picks.
 * BuildIssueHtml assembles the page from the line formats in IssueHtmlTexts: fixed lines are
 * copied, and lines with placeholders go through Format. Stored texts pass through EncodeHtml
 * before Format inserts them, because Format adds values without looking at them. SaveIssueAsHtml
 * asks for the path first and builds the page only once there is one. Nothing is kept between
 * calls.
 */
#include "ui/IssueHtmlExport.h"

#include "controls/UiServices.h"
#include "model/IssueCodes.h"
#include "model/IssueDataItem.h"
#include "platform/FileError.h"
#include "platform/WholeFile.h"
#include "ui/IssueHtmlTexts.h"

#include <initializer_list>

namespace {

struct Entity {
    char32_t character;
    const char16_t* name;
};

// The ampersand comes first, so every character is encoded exactly once.
constexpr Entity Entities[] = {
    {U'&', u"&amp;"},         {U'"', u"&quot;"},      {U'\u00A2', u"&cent;"},   {U'\u00A9', u"&copy;"},
    {U'\u00F7', u"&divide;"}, {U'>', u"&gt;"},        {U'<', u"&lt;"},          {U'\u00B5', u"&micro;"},
    {U'\u00B7', u"&middot;"}, {U'\u00B6', u"&para;"}, {U'\u00B1', u"&plusmn;"}, {U'\u20AC', u"&euro;"},
    {U'\u00A3', u"&pound;"},  {U'\u00AE', u"&reg;"},  {U'\u00A7', u"&sect;"},   {U'\u00A5', u"&yen;"},
};

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Null means the character has no entity and is written as itself. EncodeHtml looks up one UTF-16
// unit at a time, so an entry above U+FFFF would not be found.
const char16_t* EntityOf(char32_t character)
{
    for (const Entity& entity : Entities) {
        if (entity.character == character)
            return entity.name;
    }
    return nullptr;
}

// The line of a printf format (%u, %s, %% only) with values in the place of its
// placeholders, in order. Values go in as they are: printf would stop at a U+0000
// and its UTF-8 decoding would drop a byte-order mark at a value's start.
QString Format(const char* format, std::initializer_list<QString> values)
{
    QString line;
    const QString* value = values.begin();
    for (const char* at = format; *at; ++at) {
        if (*at != '%') {
            line += QLatin1Char(*at);
            continue;
        }
        // The letter after the percent sign is skipped without being read, so %u and %s both take
        // the next value, and a width or precision would be left in the output. With 42 and Crash,
        // "%u : %s" gives "42 : Crash", while "10%%" gives "10%" and uses no value. A placeholder
        // without a value left adds nothing, and surplus values are ignored.
        ++at;
        if (*at == '%')
            line += u'%';
        else if (value != values.end())
            line += *value++;
    }
    return line;
}

QString Format(const char* format, const QString& value)
{
    return Format(format, {value});
}

// The number goes in as plain decimal without padding, and it comes first because both formats
// used with it, Title and IdRow, have %u before %s.
QString Format(const char* format, quint32 id, const QString& value)
{
    return Format(format, {QString::number(id), value});
}

// A user row: a mail link when the user has an address, the name alone when
// not, and an empty cell when the issue holds no user in that role.
QString UserRow(const CIssueUserItem* user, const char* linkFormat, const char* plainFormat)
{
    // The row is still written with its label, so the table has the same rows for every issue.
    if (!user)
        return Format(plainFormat, QString());
    const QString name = EncodeHtml(user->GetFullName());
    if (user->GetEmailAddress().isEmpty())
        return Format(plainFormat, name);
    // The address fills the first placeholder, inside the quoted link target, and the name the
    // second. Encoding turns a double quote into an entity, so the address cannot end the
    // attribute early.
    return Format(linkFormat, {EncodeHtml(user->GetEmailAddress()), name});
}

QString NotesCell(const QString& notesText)
{
    // Encoding has to come before the line breaks go in; the other way round, the break tags would
    // be encoded too and show up as text.
    QString cell = EncodeHtml(notesText);
    cell.replace(u'\n', IssueHtmlTexts::NotesLineBreak);
    return cell;
}

} // namespace

QString EncodeHtml(const QString& text)
{
    // One pass over the source, and what has been written is not read again: an ampersand put out
    // as part of an entity stays as it is, while a text that already contains &lt; becomes
    // &amp;lt; and shows in the browser as it was stored.
    QString encoded;
    encoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t character = text[i].unicode();
        // The length test comes before the look at the next unit, so a high surrogate at the very
        // end falls through to the next branch and is replaced like any other unpaired one.
        if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // No entity lies beyond U+FFFF: the pair is kept as it is.
            encoded += text.sliced(i, 2);
            ++i;
        } else if (QChar::isSurrogate(character)) {
            encoded += QChar(ReplacementCharacter);
        } else if (const char16_t* entity = EntityOf(character)) {
            encoded += QStringView(entity);
        } else {
            encoded += text[i];
        }
    }
    return encoded;
}

QByteArray BuildIssueHtml(const CIssueDataItem& issue, const QString& notesText)
{
    namespace T = IssueHtmlTexts;
    // Encoded once for both places it appears in, the head's title and the first table row.
    const QString title = EncodeHtml(issue.GetTitle());
    // The order of this list is the order of the page. Lines taken over with fromLatin1 keep their
    // percent signs; TableStart depends on that, since Format would drop the quote after its 90%.
    const QStringList lines = {
        QString::fromLatin1(T::DocType),
        QString::fromLatin1(T::HtmlStart),
        QString::fromLatin1(T::HeadStart),
        QString::fromLatin1(T::CharsetDeclaration),
        Format(T::Title, issue.m_nID, title),
        QString::fromLatin1(T::HeadEnd),
        QString::fromLatin1(T::BodyStart),
        QString::fromLatin1(T::CenterStart),
        QString::fromLatin1(T::TableStart),
        Format(T::IdRow, issue.m_nID, title),
        Format(T::ProductRow, EncodeHtml(issue.GetProduct())),
        Format(T::ComponentRow, EncodeHtml(issue.GetComponent())),
        Format(T::VersionRow, EncodeHtml(issue.GetVersion())),
        Format(T::PlatformRow, EncodeHtml(issue.GetPlatform())),
        Format(T::StatusRow, GetStatusText(issue.m_nStatus)),
        Format(T::ImportanceRow, GetImportanceText(issue.m_nImportance)),
        Format(T::MilestoneRow, EncodeHtml(issue.GetMilestone())),
        UserRow(issue.GetReporter(), T::ReporterLinkRow, T::ReporterRow),
        UserRow(issue.GetResolver(), T::ResolverLinkRow, T::ResolverRow),
        UserRow(issue.GetConfirmer(), T::ConfirmerLinkRow, T::ConfirmerRow),
        Format(T::DependsOnRow, EncodeHtml(issue.GetDependencies())),
        Format(T::BlocksRow, EncodeHtml(issue.m_strBlocks)),
        Format(T::CcListRow, EncodeHtml(issue.GetDistribution())),
        Format(T::NotesRow, NotesCell(notesText)),
        QString::fromLatin1(T::TableEnd),
        QString::fromLatin1(T::CenterEnd),
        QString::fromLatin1(T::BodyEnd),
        QString::fromLatin1(T::HtmlEnd),
    };
    QString page = lines.join(QString());
    // Done on the joined page, so it also reaches the line feeds that NotesCell put in. The
    // formats must therefore end in a bare line feed, or a carriage return would be doubled.
    page.replace(u'\n', QStringLiteral("\r\n"));
    return page.toUtf8();
}

void SaveIssueAsHtml(QWidget* parent, const CIssueDataItem& issue, const QString& notesText)
{
    UiServices::FileDialogRequest request;
    request.parent = parent;
    request.caption = IssueHtmlTexts::SaveCaption;
    // Uses asprintf because Format does not understand the precision in %.6u. Issue 42 is proposed
    // as Issue000042.html, and a number with more than six digits is written in full.
    request.initialPath = QString::asprintf(IssueHtmlTexts::DefaultFileName, issue.m_nID);
    request.filter = IssueHtmlTexts::Filter;
    request.defaultSuffix = IssueHtmlTexts::DefaultSuffix;
    const QString path = UiServices::GetSaveFileName(request);
    if (path.isEmpty())
        return;
    FileError error;
    if (!WriteWholeFile(path, BuildIssueHtml(issue, notesText), error))
        UiServices::ShowMessage(parent, QMessageBox::Critical, IssueHtmlTexts::MessageCaption, error.Message());
}
