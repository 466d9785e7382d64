/*
 * Checks how an issue is turned into an HTML page and saved: the encoding of single texts, the
 * bytes of a whole page, and the save dialog with its outcomes. Tests that save to a file queue a
 * path in saveFileAnswers before calling SaveIssueAsHtml, then look at the file or at the message
 * shown. When no path is queued, the dialog request is recorded and counts as cancelled.
 * BuildIssueHtml gives the page without a dialog, so it also supplies the expected bytes for the
 * overwrite test.
 */
#include "support/UiHooks.h"

#include "model/IssueDataItem.h"
#include "ui/IssueHtmlExport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

CIssueUserItem User(quint32 id, const QString& name, const QString& address)
{
    CIssueUserItem user;
    user.SetID(id);
    user.SetFullName(name);
    user.SetEmailAddress(address);
    return user;
}

// Reads without text mode, so CR LF pairs reach the comparison unchanged. A file that cannot be
// opened gives an empty array, which differs from a page with content.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString FixtureNotes =
    QStringLiteral("On January 05, 2008 at 09:03:07 J\u00f6rg wrote:\nSee <this> & that\n\nDone.\n");

// Every kind of value the page encodes: markup in the title, the named entities, characters
// beyond ISO-8859-1 (written as UTF-8), a mail link with an ampersand, the placeholder user
// and a user without address.
void FillFixture(CIssueDataItem& issue)
{
    issue.m_nID = 42;
    issue.SetTitle(QStringLiteral("Crash <b> & \"quotes\" in \u20ac"));
    issue.SetProduct(QStringLiteral("Tools & Utilities"));
    issue.SetComponent(QStringLiteral("\u00a2\u00a9\u00f7\u00b5\u00b7\u00b6\u00b1\u00a3\u00ae\u00a7\u00a5"));
    issue.SetVersion(QStringLiteral("1.0 'beta'"));
    issue.SetPlatform(QStringLiteral("Linux \"x86\""));
    issue.m_nStatus = StatusOpened;
    issue.m_nImportance = ImportanceCritical;
    issue.SetMilestone(QStringLiteral("\u03a9mega \U0001F600 caf\u00e9"));
    // The three users are locals that end with this function, while the page is built after it
    // returns, so the fixture relies on the setters not keeping these pointers.
    const CIssueUserItem reporter =
        User(1, QStringLiteral("J\u00f6rg M\u00fcller"), QStringLiteral("o'brien&co@example.com"));
    const CIssueUserItem placeholder = User(0, QStringLiteral(" "), QString());
    const CIssueUserItem confirmer = User(2, QStringLiteral("Ann <Lee>"), QString());
    issue.SetReporter(&reporter);
    issue.SetResolver(&placeholder);
    issue.SetConfirmer(&confirmer);
    issue.SetDependencies(QStringLiteral("3 17"));
    issue.m_strBlocks = QStringLiteral("5 9");
    issue.SetDistribution(QStringLiteral("a@example.com b@example.com"));
}

} // namespace

// All test functions share the one temporary folder, so those that save use different paths inside
// it.
class TestIssueHtmlExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void encodeHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("markup") << "<a href=\"x\">&</a>"
                                << "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;";
        // Text that already looks like an entity is still plain text: its ampersand is encoded
        // again, so the reader sees the five characters that were typed.
        QTest::newRow("encoded once") << "&amp;"
                                      << "&amp;amp;";
        QTest::newRow("apostrophe kept") << "it's"
                                         << "it's";
        QTest::newRow("named Latin-1") << "\u00a9 \u00b1 \u00a5"
                                       << "&copy; &plusmn; &yen;";
        QTest::newRow("other Latin-1 kept") << "caf\u00e9 \u00ff"
                                            << "caf\u00e9 \u00ff";
        QTest::newRow("euro has a name") << "\u20ac5"
                                         << "&euro;5";
        QTest::newRow("beyond Latin-1 kept") << "\u0416\u4e2d"
                                             << "\u0416\u4e2d";
        // U+1F600 takes two UTF-16 units in a QString. The pair has to stay together, because each
        // half alone would count as a lone surrogate.
        QTest::newRow("surrogate pair kept") << "a\U0001F600b"
                                             << "a\U0001F600b";
        // These stay characters and do not become numeric references: browsers read &#128;, for
        // example, as the euro sign and not as U+0080.
        QTest::newRow("C1 controls kept") << "\u0080\u0085\u009f"
                                          << "\u0080\u0085\u009f";
        QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << "\ufffd";
        QTest::newRow("empty") << ""
                               << "";
    }

    void encodeHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(EncodeHtml(text), encoded);
    }

    void pageMatchesTheExpectedFile()
    {
        UiHooks hooks;
        QVERIFY(m_folder.isValid());
        const QString path = m_folder.filePath(QStringLiteral("page.html"));
        hooks.saveFileAnswers << path;
        CIssueDataItem issue;
        FillFixture(issue);
        SaveIssueAsHtml(nullptr, issue, FixtureNotes);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(ReadFile(path), ReadFile(QStringLiteral(QUILLET_TEST_DATA_DIR "/issue000042.html")));
    }

    void issueWithoutUsersGivesEmptyCells()
    {
        CIssueDataItem issue;
        issue.m_nID = 3;
        const QByteArray page = BuildIssueHtml(issue, QString());
        for (const char* role : {"Reported By:", "Assigned To:", "QA Contact:"}) {
            const QByteArray row =
                QByteArray("\t\t<tr><td align=\"center\">") + role + "</td><td align=\"left\"></td></tr>\r\n";
            QVERIFY2(page.contains(row), role);
        }
        QVERIFY(page.contains("valign=\"top\">Notes:</td><td align=\"left\"></td></tr>\r\n"));
        // Equal counts of CR LF and of LF alone prove that no line ends in a bare LF.
        QCOMPARE(page.count("\r\n"), 28);
        QCOMPARE(page.count('\n'), 28);
    }

    void saveDialogProposesTheName_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::addColumn<QString>("name");
        // The id is padded to six digits, so 7 gives 000007, while a longer id such as 1234567 is
        // kept whole and not cut.
        QTest::newRow("7") << 7u << "Issue000007.html";
        QTest::newRow("1234567") << 1234567u << "Issue1234567.html";
    }

    void saveDialogProposesTheName()
    {
        QFETCH(quint32, id);
        QFETCH(QString, name);
        UiHooks hooks;
        CIssueDataItem issue;
        issue.m_nID = id;
        QWidget window;
        // No answer is queued here, so the call ends as if the user had cancelled, and only the
        // recorded request is left to check.
        SaveIssueAsHtml(&window, issue, QString());
        QCOMPARE(hooks.saveFileRequests.size(), 1);
        QCOMPARE(hooks.saveFileRequests[0].parent, &window);
        QCOMPARE(QFileInfo(hooks.saveFileRequests[0].initialPath).fileName(), name);
        QCOMPARE(hooks.saveFileRequests[0].defaultSuffix, QStringLiteral("html"));
        QCOMPARE(hooks.saveFileRequests[0].filter, QStringLiteral("HTML documents (*.html)"));
        // Cancelled: nothing written, nothing shown.
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(!QFile::exists(name));
    }

    void overwritesAnExistingFile()
    {
        UiHooks hooks;
        const QString path = m_folder.filePath(QStringLiteral("existing.html"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is a long run of one letter, so any of it left behind a shorter new page
        // would break the comparison.
        old.write(QByteArray(4096, 'x'));
        old.close();
        hooks.saveFileAnswers << path;
        CIssueDataItem issue;
        issue.m_nID = 5;
        SaveIssueAsHtml(nullptr, issue, QString());
        QCOMPARE(ReadFile(path), BuildIssueHtml(issue, QString()));
    }

    void unwritableFileShowsTheFileError_data() { UiHooks::AddFileErrorRows(); }

    void unwritableFileShowsTheFileError()
    {
        QFETCH(QString, folder);
        UiHooks hooks;
        const QString path = m_folder.filePath(folder + QStringLiteral("/page.html"));
        hooks.saveFileAnswers << path;
        CIssueDataItem issue;
        issue.m_nID = 9;
        SaveIssueAsHtml(nullptr, issue, QString());
        // The expected reason is the system's own text for ENOENT, fetched at run time so that the
        // check does not depend on its wording or language.
        const QString problem = hooks.CheckSingleFileError(path, QString::fromLocal8Bit(std::strerror(ENOENT)));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TestIssueHtmlExport)
#include "tst_issuehtmlexport.moc"
