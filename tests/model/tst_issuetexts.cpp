// Texts that once ended a statement inside its literal or reached a printf format in the driver
// (U+0000, %n, %s, %%, backslashes), in every text field: inserted, read, updated and searched
// exactly. Code points that decoders like to drop or stop at (a byte-order mark, the
// noncharacters, U+0000, a character of four UTF-8 bytes) come back from every read and reach
// the exported page, wherever they stand.

#include "model/IssueDataList.h"
#include "model/NoteContent.h"
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"
#include "ui/IssueHtmlExport.h"

#include <QTest>

namespace {

using Setter = void (CIssueDataItem::*)(QString);
using Getter = QString (CIssueDataItem::*)() const;

struct TextField {
    const char* column;
    Setter set;
    Getter get;
};

const TextField kFields[] = {
    {"title", &CIssueDataItem::SetTitle, &CIssueDataItem::GetTitle},
    {"product", &CIssueDataItem::SetProduct, &CIssueDataItem::GetProduct},
    {"component", &CIssueDataItem::SetComponent, &CIssueDataItem::GetComponent},
    {"version", &CIssueDataItem::SetVersion, &CIssueDataItem::GetVersion},
    {"platform", &CIssueDataItem::SetPlatform, &CIssueDataItem::GetPlatform},
    {"milestone", &CIssueDataItem::SetMilestone, &CIssueDataItem::GetMilestone},
    {"dependencies", &CIssueDataItem::SetDependencies, &CIssueDataItem::GetDependencies},
    {"distribution", &CIssueDataItem::SetDistribution, &CIssueDataItem::GetDistribution},
};

// Each field gets the text with its column's name behind it, so that fields stay apart.
void FillEveryField(CIssueDataItem& issue, const QString& text, const CIssueUserItem& user)
{
    for (const TextField& field : kFields)
        (issue.*field.set)(text + QString::fromLatin1(field.column));
    issue.m_nStatus = 1;
    issue.m_nImportance = 1;
    issue.SetReporter(&user);
    issue.SetResolver(&user);
    issue.SetConfirmer(&user);
}

// Whether every text column of the row holds exactly the UTF-8 bytes of what issue holds.
QString StoredDifference(quint32 id, const QString& text)
{
    for (const TextField& field : kFields) {
        if (!ModelFixtures::StoredIs("IssueData", field.column, id, text + QString::fromLatin1(field.column)))
            return QString::fromLatin1(field.column);
    }
    return QString();
}

enum class Place { Start, Middle, End };

// base with character at its start, after its first letter or at its end.
QString Placed(const QString& character, Place place, const QString& base)
{
    switch (place) {
    case Place::Start: return character + base;
    case Place::Middle: return base.left(1) + character + base.mid(1);
    case Place::End: return base + character;
    }
    return base;
}

using ModelFixtures::StoredIs;

} // namespace

class TestIssueTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("tst_issuetexts"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void storedUpdatedAndSearchedExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("changed");
        QTest::newRow("U+0000") << QStringLiteral("n") + QChar(0) << QStringLiteral("m") + QChar(0) + QChar(0);
        QTest::newRow("%s and U+0000") << QStringLiteral("%s%s%s%s") + QChar(0)
                                       << QStringLiteral("%s") + QChar(0) + "%s";
        QTest::newRow("%n and U+0000") << QStringLiteral("%n") + QChar(0) + QStringLiteral("%n")
                                       << QStringLiteral("%n%n");
        QTest::newRow("%%") << QStringLiteral("100%% %%d") << QStringLiteral("%%%");
        QTest::newRow("backslashes") << QStringLiteral("C:\\temp\\0\\'x\\") << QStringLiteral("\\\\\\%\\_");
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"x\"") << QStringLiteral("''\"\"");
    }

    void storedUpdatedAndSearchedExactly()
    {
        QFETCH(QString, text);
        QFETCH(QString, changed);
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(IssueRows::AddIssue({.title = "Other", .reporter = 1, .resolver = 1, .confirmer = 1}));
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        // A copy: every load replaces the user list.
        QVERIFY(issues.GetUserList().FindUserByID(1));
        const CIssueUserItem ada = *issues.GetUserList().FindUserByID(1);

        CIssueDataItem issue;
        FillEveryField(issue, text, ada);
        QVERIFY(issues.InsertItem(issue));
        QCOMPARE(issue.m_nID, 2u);
        QCOMPARE(StoredDifference(2, text), QString());

        // Read back exactly, so an Update over it finds the row as shown.
        QVERIFY(issues.LoadAll());
        const CIssueDataItem* loaded = issues.FindItem(2);
        QVERIFY(loaded);
        for (const TextField& field : kFields)
            QCOMPARE((loaded->*field.get)(), text + QString::fromLatin1(field.column));
        CIssueDataItem update;
        update.m_nID = 2;
        FillEveryField(update, changed, ada);
        const Result<IssueUpdate> updated = issues.UpdateItem(update, *loaded);
        QVERIFY(updated);
        QCOMPARE(updated.Value().outcome, IssueUpdate::Stored);
        QCOMPARE(StoredDifference(2, changed), QString());

        // Each field's text as a criterion finds the issue and only it.
        for (const TextField& field : kFields) {
            CIssueDataItem criteria;
            (criteria.*field.set)(changed + QString::fromLatin1(field.column));
            QVERIFY(issues.Search(&criteria));
            QCOMPARE(ModelFixtures::Ids(issues), QList<quint32>{2});
        }
    }

    void everyCodePointComesBack_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("place");
        const std::pair<const char*, QString> characters[] = {
            {"U+FEFF", QString(QChar(0xFEFF))},        {"U+FFFE", QString(QChar(0xFFFE))},
            {"U+FFFF", QString(QChar(0xFFFF))},        {"U+0000", QString(QChar(0))},
            {"U+1F600", QStringLiteral("\U0001F600")},
        };
        const std::pair<const char*, Place> places[] = {
            {"start", Place::Start}, {"middle", Place::Middle}, {"end", Place::End}};
        for (const auto& [name, character] : characters) {
            for (const auto& [where, place] : places)
                QTest::addRow("%s at the %s", name, where) << character << int(place);
        }
    }

    // In every text field, a user's name, a file's name and a note: stored, read back, updated
    // over what was read and exported exactly.
    void everyCodePointComesBack()
    {
        QFETCH(QString, character);
        QFETCH(int, place);
        const auto placed = [&](const char* base) {
            return Placed(character, Place(place), QString::fromLatin1(base));
        };
        QVERIFY(TestDatabase::Reset());
        CIssueDataList issues;
        CIssueUserItem author;
        author.SetFullName(placed("Ada"));
        QVERIFY(issues.GetUserList().InsertUser(author));

        CIssueDataItem issue;
        for (const TextField& field : kFields)
            (issue.*field.set)(placed(field.column));
        issue.m_nStatus = 1;
        issue.m_nImportance = 1;
        issue.SetReporter(&author);
        issue.SetResolver(&author);
        issue.SetConfirmer(&author);
        QVERIFY(issues.InsertItem(issue));
        for (const TextField& field : kFields)
            QVERIFY2(StoredIs("IssueData", field.column, issue.m_nID, placed(field.column)), field.column);
        QVERIFY(StoredIs("IssueUser", "fullname", author.m_nID, placed("Ada")));

        QVERIFY(issues.LoadAll());
        CIssueDataItem* loaded = issues.FindItem(issue.m_nID);
        QVERIFY(loaded);
        for (const TextField& field : kFields)
            QCOMPARE((loaded->*field.get)(), placed(field.column));
        QVERIFY(loaded->GetReporter());
        QCOMPARE(loaded->GetReporter()->GetFullName(), placed("Ada"));

        CIssueNoteItem note;
        note.m_nIssueID = issue.m_nID;
        note.SetAuthor(&author);
        const QByteArray noteContent = NoteContentFromText(placed("note"));
        note.m_nSize = quint32(noteContent.size());
        note.SetContent(&noteContent);
        QVERIFY(loaded->GetNoteList().InsertIssueNote(note));
        CIssueFileItem file;
        file.m_nIssueID = issue.m_nID;
        file.SetAuthor(&author);
        file.SetFileName(placed("file.txt"));
        const QByteArray fileContent("x");
        file.m_nSize = 1;
        file.SetContent(&fileContent);
        QVERIFY(loaded->GetFileList().InsertIssueFile(file));
        QVERIFY(StoredIs("IssueFile", "filename", file.m_nID, placed("file.txt")));
        CIssueNoteList notes;
        QVERIFY(notes.LoadIssueNotes(issue.m_nID, &issues.GetUserList()));
        QCOMPARE(notes.GetSize(), 1);
        QCOMPARE(NoteTextFromContent(*notes.GetAt(0)->GetContent()), placed("note"));
        QCOMPARE(notes.GetAt(0)->GetAuthor()->GetFullName(), placed("Ada"));
        CIssueFileList files;
        QVERIFY(files.LoadIssueFiles(issue.m_nID, &issues.GetUserList()));
        QCOMPARE(files.GetSize(), 1);
        QCOMPARE(files.GetAt(0)->GetFileName(), placed("file.txt"));

        // The page holds each value as it is stored.
        const QByteArray page = BuildIssueHtml(*loaded, placed("note"));
        for (const TextField& field : kFields)
            QVERIFY2(page.contains(placed(field.column).toUtf8()), field.column);
        QVERIFY(page.contains(placed("Ada").toUtf8()));
        QVERIFY(page.contains(placed("note").toUtf8()));

        // An Update over the issue as it was read finds the row as shown and stores the change.
        CIssueDataItem update;
        update.CopyFrom(*loaded);
        for (const TextField& field : kFields)
            (update.*field.set)(placed(field.column) + u'2');
        const Result<IssueUpdate> updated = issues.UpdateItem(update, *loaded);
        QVERIFY(updated);
        QCOMPARE(updated.Value().outcome, IssueUpdate::Stored);
        for (const TextField& field : kFields)
            QVERIFY2(StoredIs("IssueData", field.column, issue.m_nID, placed(field.column) + u'2'), field.column);
    }
};

QTEST_GUILESS_MAIN(TestIssueTexts)
#include "tst_issuetexts.moc"
