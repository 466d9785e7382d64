/*
 * Exports one HTML page for each unusual text, lets a headless browser load them all through a
 * probe page, and compares the probe's report with what the issue held. initTestCase does the slow
 * part once and keeps the report; the test functions then look their page up by its text. A text's
 * position in UnusualTexts is also its page's file number, its place in the probe's query and its
 * place in the report, so these orders must stay in step. Two pages spoilt on purpose come last
 * and show that the checks can fail.
 */
#include "support/HeadlessBrowser.h"
#include "support/UiHooks.h"
#include "support/WaitLimits.h"

#include "model/IssueCodes.h"
#include "model/IssueDataItem.h"
#include "ui/IssueHtmlExport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <utility>

// Exported pages opened in a real browser: what it shows must be what the issue holds.
namespace {

// Appears in the page title and as the label of the table's first row, whose value is the issue's
// title.
constexpr quint32 PageId = 4711;
// The reference the other pages' trees are compared with, and the source of the scripted page. It
// must stay first in UnusualTexts, because initTestCase reads page 0 for it.
const QString PlainText = QStringLiteral("plain");
// Position of the accents text in UnusualTexts; it has to change with the order of that list.
constexpr qsizetype AccentsIndex = 2;

// A text as long as a 64 KiB field, with accents and guillemets all through it.
QString LongText()
{
    // 25 characters, so 2622 copies make 65550, which is cut to 65535. The full stop brings the
    // text to 65536 and keeps it from ending in a blank.
    const QString pattern = QStringLiteral("D\u00e9j\u00e0 vu \u00abcaf\u00e9\u00bb na\u00efve \u00e9t\u00e9 ");
    QString text;
    while (text.size() < 65535)
        text += pattern;
    text.truncate(65535);
    return text + u'.';
}

// U+0080 to U+009F. HTML parsers turn numeric references in this range into windows-1252
// characters, &#x80; into the euro sign for example, so this text survives only if the page holds
// the characters themselves.
QString C1Controls()
{
    QString text;
    for (char16_t c = 0x80; c <= 0x9F; ++c)
        text += QChar(c);
    return text;
}

// Starts after U+00A0, the no-break space, and includes the soft hyphen U+00AD.
QString UpperLatin1()
{
    QString text;
    for (char16_t c = 0xA1; c <= 0xFF; ++c)
        text += QChar(c);
    return text;
}

// Each text fills every field of one page. None holds a line feed or a run of
// white space, which a browser would show differently by the rules of HTML itself.
const QList<std::pair<const char*, QString>>& UnusualTexts()
{
    // Built once and then shared. The texts must differ from each other, as they are the keys of
    // m_pages. Those with markup would set quilletRan if any of it were executed, which is what
    // pageRunsNoScript looks for.
    static const QList<std::pair<const char*, QString>> texts = {
        {"plain", PlainText},
        {"quotes", QStringLiteral("\u00abguillemets\u00bb \u201cdouble\u201d \u2039single\u203a \u201elow\u201c "
                                  "\u2018it\u2019s\u2019 \"straight\" 'apostrophe'")},
        {"accents", QStringLiteral("caf\u00e9 na\u00efve \u00c6r\u00f8sk\u00f8bing \u00c7a \u00ff \u0151\u0171 "
                                   "\u0107\u010d\u0161\u017e \u1ea1\u1ec7")},
        {"upper Latin-1", UpperLatin1()},
        {"CJK", QStringLiteral("\u4e2d\u6587\u6f22\u5b57 \u65e5\u672c\u8a9e\u306e\u304b\u306a\u30ab\u30ca "
                               "\ud55c\uad6d\uc5b4 \U00020BB7\u91ce\u5bb6")},
        {"emoji", QStringLiteral("\U0001F600 \U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                                 "\U0001F1E9\U0001F1EA \u2764\uFE0F")},
        {"right-to-left", QStringLiteral("abc \u200F\u05e9\u05dc\u05d5\u05dd\u200E \u0639\u0631\u0628\u064a "
                                         "\u202Eevil\u202C \u2067isolate\u2069 end")},
        {"combining marks",
         QStringLiteral("e\u0301 a\u0308 n\u0303 \u0928\u093F Z\u0351\u0336\u0334 \u0041\u030A\u0323")},
        {"C1 controls", C1Controls()},
        {"64 KiB", LongText()},
        {"markup", QStringLiteral("<b>bold</b> <script>quilletRan='script';top.quilletRan='script'</script> "
                                  "<img src=x onerror=\"top.quilletRan='img'\"> </i></td></tr></table><p>out "
                                  "</title><script>top.quilletRan='title'</script> <!-- comment --> <![CDATA[x]]> "
                                  "&amp; &lt; &#60; &#x3c; &euro; &nbsp; <svg onload=top.quilletRan='svg'>")},
        {"javascript: look-alikes", QStringLiteral("javascript:top.quilletRan='js' JaVaScRiPt:alert(1) vbscript:msgbox "
                                                   "data:text/html,<script>top.quilletRan='data'</script> "
                                                   "\"onmouseover=\"top.quilletRan='attr' ' onfocus='top.quilletRan=1' "
                                                   "\"><a href=\"javascript:top.quilletRan='a'\">x</a>")},
        {"byte-order marks and noncharacters",
         QStringLiteral("\uFEFFbom\uFEFFbom \uFFFE\uFFFF mid\uFEFF\uFFFF\uFFFE end\uFEFF")},
        {"mixed", QStringLiteral("\u00ab\u00e9\u00bb \u4e2d \U0001F600 \u200F\u05d0 e\u0301 \u0085 & < > \" ' "
                                 "\u20ac \u00a0 \u00ad")},
    };
    return texts;
}

QString NotesOf(const QString& text)
{
    // Three copies, parted by one line break and then by an empty line: "a" gives "a\na\n\na". The
    // notes are thus the one field with line feeds.
    return text + u'\n' + text + QStringLiteral("\n\n") + text;
}

CIssueUserItem User(quint32 id, const QString& name, const QString& address)
{
    CIssueUserItem user;
    user.SetID(id);
    user.SetFullName(name);
    user.SetEmailAddress(address);
    return user;
}

// Every field holds text; the reporter and the resolver are mail links, the QA contact is not.
void FillIssue(CIssueDataItem& issue, const QString& text)
{
    issue.m_nID = PageId;
    issue.SetTitle(text);
    issue.SetProduct(text);
    issue.SetComponent(text);
    issue.SetVersion(text);
    issue.SetPlatform(text);
    issue.m_nStatus = StatusOpened;
    issue.m_nImportance = ImportanceCritical;
    issue.SetMilestone(text);
    const CIssueUserItem reporter = User(1, text, text);
    // The resolver is shown in the Assigned To row, the confirmer as QA Contact and the
    // distribution as CC List.
    const CIssueUserItem resolver = User(2, text, text);
    // No mail address, which is why the QA Contact row is expected without a link.
    const CIssueUserItem confirmer = User(3, text, QString());
    issue.SetReporter(&reporter);
    issue.SetResolver(&resolver);
    issue.SetConfirmer(&confirmer);
    issue.SetDependencies(text);
    issue.m_strBlocks = text;
    issue.SetDistribution(text);
}

struct ShownRow {
    QString label;
    QString text;  // the cell's text as the document holds it
    QString shown; // the cell's text as the browser renders it
    // The cell's link targets in order, with their scheme; empty for a cell of plain text.
    QStringList links;
};

// The rows in the order the page lists them, since the test pairs them by position.
QList<ShownRow> ExpectedRows(const QString& text)
{
    const QString notes = NotesOf(text);
    // In the exported file each further line of the notes is indented by three tabs. The
    // document's text keeps them and the rendered text does not, so the two are expected
    // separately. The copy is needed because replace changes the string it is called on.
    const QString notesInDocument = QString(notes).replace(u'\n', QStringLiteral("\n\t\t\t"));
    const QStringList link = {QStringLiteral("mailto:") + text};
    auto plain = [](const QString& label, const QString& value) { return ShownRow{label, value, value, {}}; };
    return {
        plain(QString::number(PageId), text),
        plain(QStringLiteral("Product:"), text),
        plain(QStringLiteral("Component:"), text),
        plain(QStringLiteral("Version:"), text),
        plain(QStringLiteral("Platform:"), text),
        plain(QStringLiteral("Status:"), GetStatusText(StatusOpened)),
        plain(QStringLiteral("Importance:"), GetImportanceText(ImportanceCritical)),
        plain(QStringLiteral("Milestone:"), text),
        {QStringLiteral("Reported By:"), text, text, link},
        {QStringLiteral("Assigned To:"), text, text, link},
        plain(QStringLiteral("QA Contact:"), text),
        plain(QStringLiteral("Depends on:"), text),
        plain(QStringLiteral("Blocks:"), text),
        plain(QStringLiteral("CC List:"), text),
        {QStringLiteral("Notes:"), notesInDocument, notes, {}},
    };
}

QString CodePoint(const QString& text, qsizetype at)
{
    // Reached when one text is the beginning of the other, so the first difference lies past the
    // end of the shorter.
    if (at >= text.size())
        return QStringLiteral("the end");
    // This is one UTF-16 unit, so a character beyond U+FFFF shows as half of its pair: U+1F600
    // gives U+D83D.
    return QStringLiteral("U+%1").arg(text[at].unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// Empty when equal; otherwise where the two first differ, short enough to read for a 64 KiB text.
QString Difference(const QString& what, const QString& expected, const QString& actual)
{
    if (expected == actual)
        return QString();
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    return QStringLiteral("%1: %2 characters expected, %3 shown; "
                          "first difference at %4: expected %5, shown %6 (\"%7\")")
        .arg(what)
        .arg(expected.size())
        .arg(actual.size())
        .arg(at)
        .arg(CodePoint(expected, at), CodePoint(actual, at), actual.mid(at, 40));
}

QString Text(const QJsonObject& object, const char* key)
{
    // A missing key reads as an empty string, so it shows up as a difference from any text that is
    // expected.
    return object.value(QLatin1String(key)).toString();
}

QStringList Strings(const QJsonObject& object, const char* key)
{
    QStringList strings;
    for (const QJsonValue& item : object.value(QLatin1String(key)).toArray())
        strings << item.toString();
    return strings;
}

QByteArray ReadFile(const QString& path)
{
    // A file that cannot be opened gives no bytes, the same as an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The probe's report from the browser's document; empty with a problem when there is none.
QJsonObject ReportOf(const QByteArray& dom, QString& problem)
{
    // The probe leaves its report in the document as base64 between two markers, so neither the
    // dump's escaping nor the pages' own characters can alter it.
    const QByteArray begin = "<pre id=\"result\">BEGIN";
    const qsizetype start = dom.indexOf(begin);
    const qsizetype end = dom.indexOf("END</pre>", start);
    if (start < 0 || end < 0) {
        problem =
            QStringLiteral("the probe left no report; the browser's document:\n") + QString::fromUtf8(dom.left(4000));
        return {};
    }
    // The length between the markers: the distance from one start to the other, less the opening
    // marker itself.
    const qsizetype size = end - start - begin.size();
    QJsonParseError error;
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromBase64(dom.mid(start + begin.size(), size)), &error).object();
    // On success problem is left as it was, so the caller must pass it in empty.
    if (error.error != QJsonParseError::NoError)
        problem = QStringLiteral("the probe's report is no JSON: ") + error.errorString();
    else if (report.contains(QStringLiteral("error")))
        problem = QStringLiteral("the probe failed: ") + Text(report, "error");
    return report;
}

void AddTextRows()
{
    QTest::addColumn<QString>("text");
    for (const auto& [name, text] : UnusualTexts())
        QTest::newRow(name) << text;
}

} // namespace

class TestIssueHtmlBrowser : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // The whole report. It has a "ran" value of its own besides the one in each page.
    QJsonObject m_report;
    QHash<QString, QJsonObject> m_pages; // by the text the page was made of
    // Pages spoilt on purpose, to see that the checks notice: one with a script
    // in a cell, one without its encoding declaration.
    QJsonObject m_scriptedPage;
    QJsonObject m_undeclaredPage;

    // An unknown text gives an empty object, which then fails the checks on rows and scripts.
    QJsonObject PageOf(const QString& text) const { return m_pages.value(text); }
    QString PagePath(qsizetype index) const { return m_folder.filePath(QStringLiteral("page%1.html").arg(index)); }

private slots:
    // Exports one page per text, the way the user does, and opens them all in one browser run.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString probe = m_folder.filePath(QStringLiteral("probe.html"));
        // Copied beside the pages, because the query names them by bare file name.
        QVERIFY(QFile::copy(QStringLiteral(QUILLET_TEST_DATA_DIR "/browser-probe.html"), probe));
        QStringList names;
        for (const auto& [name, text] : UnusualTexts()) {
            // New hooks for each page, so the check for messages below concerns this export alone.
            UiHooks hooks;
            // names grows by one per round, so its size is the current page's index until the name
            // is added at the end of the loop.
            hooks.saveFileAnswers << PagePath(names.size());
            CIssueDataItem issue;
            FillIssue(issue, text);
            SaveIssueAsHtml(nullptr, issue, NotesOf(text));
            QVERIFY2(hooks.messages.isEmpty(), name);
            names << QFileInfo(PagePath(names.size())).fileName();
        }

        const QByteArray plainPage = ReadFile(PagePath(0));
        const QByteArray plainCell = "Product:</td><td align=\"left\">plain<";
        // Were these bytes absent, the replacement below would change nothing and the scripted
        // page would be just another plain one.
        QVERIFY(plainPage.contains(plainCell));
        const QByteArray scriptedCell = "Product:</td><td align=\"left\"><script>quilletRan='control'</script><";
        QVERIFY(WriteFile(m_folder.filePath(QStringLiteral("scripted.html")),
                          QByteArray(plainPage).replace(plainCell, scriptedCell)));
        // The match includes the tab and the CRLF line end, so the whole line goes.
        const QByteArray declaration = "\t<meta charset=\"utf-8\">\r\n";
        QVERIFY(WriteFile(m_folder.filePath(QStringLiteral("undeclared.html")),
                          ReadFile(PagePath(AccentsIndex)).replace(declaration, "")));
        // Appended after the 14 text pages, scripted first; the lookups by distance from the end
        // below depend on that order.
        names << QStringLiteral("scripted.html") << QStringLiteral("undeclared.html");

        QUrl url = QUrl::fromLocalFile(probe);
        // Gives page0.html&page1.html and so on, in the order the report is read back.
        url.setQuery(names.join(u'&'));
        // One browser run loads the whole set, within the 20 s allowed for a child process.
        const HeadlessBrowser::Dump dump = HeadlessBrowser().DumpDom(url, WaitLimits::Process);
        QVERIFY2(dump.problem.isEmpty(), qPrintable(dump.problem));
        QString problem;
        m_report = ReportOf(dump.dom, problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QJsonArray pages = m_report.value(QStringLiteral("pages")).toArray();
        // Checked before the pages are taken by index, so a page the probe skipped cannot shift
        // the others.
        QCOMPARE(pages.size(), names.size());
        for (qsizetype i = 0; i < UnusualTexts().size(); ++i)
            m_pages.insert(UnusualTexts()[i].second, pages[i].toObject());
        m_scriptedPage = pages[names.size() - 2].toObject();
        m_undeclaredPage = pages[names.size() - 1].toObject();
    }

    void pageShowsTheStoredText_data() { AddTextRows(); }

    void pageShowsTheStoredText()
    {
        QFETCH(QString, text);
        const QJsonObject page = PageOf(text);
        // For the plain text this is "[Quillet] 4711 : plain". The text goes in last, so a percent
        // sign in it is not taken for a placeholder.
        const QString title = QStringLiteral("[Quillet] %1 : %2").arg(PageId).arg(text);
        const QString titleProblem = Difference(QStringLiteral("title"), title, Text(page, "title"));
        QVERIFY2(titleProblem.isEmpty(), qPrintable(titleProblem));

        const QList<ShownRow> expected = ExpectedRows(text);
        const QJsonArray rows = page.value(QStringLiteral("rows")).toArray();
        QCOMPARE(rows.size(), expected.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            const ShownRow& want = expected[i];
            QCOMPARE(Text(row, "label"), want.label);
            const QStringList links = Strings(row, "links");
            // Must hold before the loop below indexes both lists.
            QCOMPARE(links.size(), want.links.size());
            QStringList problems = {
                Difference(want.label + QStringLiteral(" in the document"), want.text, Text(row, "text")),
                Difference(want.label + QStringLiteral(" on screen"), want.shown, Text(row, "shown")),
            };
            for (qsizetype l = 0; l < links.size(); ++l)
                problems << Difference(want.label + QStringLiteral(" link"), want.links[l], links[l]);
            // Difference gives an empty string for a match. What remains is reported together, so
            // one failure shows document, screen and link at once.
            problems.removeAll(QString());
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        }
        QCOMPARE(Text(page, "charset"), QStringLiteral("UTF-8"));
    }

    void pageHasThePlainPagesTree_data() { AddTextRows(); }

    void pageHasThePlainPagesTree()
    {
        QFETCH(QString, text);
        const QString plain = Text(PageOf(PlainText), "tree");
        // Guards against two missing trees, which would compare as equal empty strings.
        QVERIFY(plain.contains(QStringLiteral("TABLE[")));
        // Markup in a text that the browser took as such would add elements or close the table
        // early, and the tree would no longer match the plain page's.
        QCOMPARE(Text(PageOf(text), "tree"), plain);
    }

    void pageRunsNoScript_data() { AddTextRows(); }

    void pageRunsNoScript()
    {
        QFETCH(QString, text);
        const QJsonObject page = PageOf(text);
        // The default of -1 makes a missing count fail instead of passing as no scripts.
        QCOMPARE(page.value(QStringLiteral("scripts")).toInt(-1), 0);
        // A missing key is undefined and not null, so this passes just when the probe reported
        // null for the page.
        QVERIFY2(page.value(QStringLiteral("ran")).isNull(), qPrintable(Text(page, "ran")));
        // Several texts try to set the flag on top instead of their own page, so the report's own
        // value is checked too.
        QVERIFY2(m_report.value(QStringLiteral("ran")).isNull(), qPrintable(Text(m_report, "ran")));
    }

    void pageLinksOnlyToMail_data() { AddTextRows(); }

    void pageLinksOnlyToMail()
    {
        QFETCH(QString, text);
        // The element's name and its target. Two are expected, for Reported By and Assigned To, so
        // a further link made from the text itself would fail the comparison.
        const QString link = QStringLiteral("A mailto:") + text;
        QCOMPARE(Strings(PageOf(text), "hrefs"), QStringList({link, link}));
    }

    // The checks above can fail: a script in a cell runs and changes the tree,
    // and without its declaration the page is read in the probe's windows-1252.
    void spoiltPagesAreNoticed()
    {
        // The value that the script put into the Product cell assigns, so it proves that the
        // script ran and that the probe saw it.
        QCOMPARE(Text(m_scriptedPage, "ran"), QStringLiteral("control"));
        QCOMPARE(m_scriptedPage.value(QStringLiteral("scripts")).toInt(), 1);
        QVERIFY(Text(m_scriptedPage, "tree") != Text(PageOf(PlainText), "tree"));

        QCOMPARE(Text(m_undeclaredPage, "charset"), QStringLiteral("windows-1252"));
        // Row 0 is the title, so row 1 is Product.
        const QString product = Text(m_undeclaredPage.value(QStringLiteral("rows")).toArray()[1].toObject(), "shown");
        QVERIFY(product != UnusualTexts()[AccentsIndex].second);
        QVERIFY2(product.startsWith(QStringLiteral("caf\u00c3\u00a9")), qPrintable(product));
    }
};

QTEST_MAIN(TestIssueHtmlBrowser)
#include "tst_issuehtmlbrowser.moc"
