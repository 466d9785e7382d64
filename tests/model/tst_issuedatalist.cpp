/*
 * Tests CIssueDataList and CIssueDataItem against a database server, comparing the list in memory
 * with the stored rows. Rows are seeded or altered with direct SQL, the list then loads, inserts
 * or updates, and the result is checked on both sides. Qt Test calls init() before each test
 * function and each data row, so a test starts from reset tables with Ada as user 1.
 * UnreachableServer and ServerFault objects provide the failing cases, where the point is what
 * must stay as it was. Several tests run meanwhile-changes between the load and the update, since
 * an update is judged against what the user was shown.
 */
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"

#include "model/IssueDataList.h"
#include "model/Timestamp.h"

#include <QMap>
#include <QTest>

using ModelFixtures::Ids;

namespace {

// Issues 1 to count, each titled "Issue <id>", reported by user 1, assigned to
// nobody (0) and with a QA contact that is no user (99).
void SeedIssues(int count)
{
    // The INSERT names no columns, so the values follow the table's column order: id, title,
    // product, component, version, platform, status 1, importance 2, milestone, the three user
    // ids, dependencies, distribution, modified. The rows come from the server's sequence table;
    // count 3 reads `seq_1_to_3` and gives ids 1, 2 and 3. QVERIFY leaves only this helper when it
    // fails; the calling test runs on, marked as failed.
    QVERIFY(TestDatabase::Execute(
        QStringLiteral("INSERT INTO `IssueData` SELECT `seq`, CONCAT('Issue ', `seq`), 'P', 'C', '1.0', 'Linux', 1, 2, "
                       "'', 1, 0, 99, '', '', NOW() FROM `seq_1_to_%1`;")
            .arg(count)));
}

// Counts down with both ends included, so 250 and 151 give 100 ids. The lower end must be at least
// 1: the ids are unsigned, and id >= 0 would hold forever.
QList<quint32> Descending(quint32 from, quint32 to)
{
    QList<quint32> ids;
    for (quint32 id = from; id >= to; --id)
        ids.append(id);
    return ids;
}

// The text fields of an issue and their setters.
const QMap<IssueField, void (CIssueDataItem::*)(QString)>& TextFields()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // QMap sorts by key, so the data rows made from keys() come in the order of IssueField, not of
    // this list.
    static const QMap<IssueField, void (CIssueDataItem::*)(QString)> fields = {
        {IssueField::Title, &CIssueDataItem::SetTitle},
        {IssueField::Product, &CIssueDataItem::SetProduct},
        {IssueField::Component, &CIssueDataItem::SetComponent},
        {IssueField::Version, &CIssueDataItem::SetVersion},
        {IssueField::Platform, &CIssueDataItem::SetPlatform},
        {IssueField::Milestone, &CIssueDataItem::SetMilestone},
        {IssueField::Dependencies, &CIssueDataItem::SetDependencies},
        {IssueField::Distribution, &CIssueDataItem::SetDistribution},
    };
    return fields;
}

// The backquotes make this fit for plain column names only. Expressions such as
// UNIX_TIMESTAMP(`modified`) go to RowValue directly.
QString StoredColumn(const QString& column, quint32 id)
{
    return ModelFixtures::RowValue(QStringLiteral("IssueData"), u'`' + column + u'`', id);
}

} // namespace

// The tests share m_ada and the server's tables, nothing else. Fixed ids in the tests, such as 1
// for Ada or 101 after 100 seeded issues, hold only because init() resets the tables first.
class TestIssueDataList : public QObject {
    Q_OBJECT

    CIssueUserItem m_ada;

    // Fills issue as the form does, every user set to Ada.
    void Fill(CIssueDataItem& issue, const QString& title) const
    {
        // Leaves m_nID and m_timeModified alone: an insert starts from id 0, and a test that
        // updates sets the id itself. StatusOpened and ImportanceHigh are stored as 2 and 3, the
        // numbers that later checks expect.
        issue.SetTitle(title);
        issue.SetProduct(QStringLiteral("Quillet"));
        issue.SetComponent(QStringLiteral("Model"));
        issue.SetVersion(QStringLiteral("1.0"));
        issue.SetPlatform(QStringLiteral("Linux"));
        issue.m_nStatus = StatusOpened;
        issue.m_nImportance = ImportanceHigh;
        issue.SetMilestone(QStringLiteral("M1"));
        issue.SetReporter(&m_ada);
        issue.SetResolver(&m_ada);
        issue.SetConfirmer(&m_ada);
        issue.SetDependencies(QStringLiteral("3 4"));
        issue.SetDistribution(QStringLiteral("a@example.org"));
    }

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestIssues"))); }

    void init()
    {
        // The reset must come first: the id of Ada's row is left to the server, and m_ada is given
        // 1 by hand to match it. Issues refer to her by that number.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(TestDatabase::Execute(QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, 'Ada', '', 0);")));
        m_ada.SetID(1);
        m_ada.SetFullName(QStringLiteral("Ada"));
    }

    void loadAllGivesTheHundredNewest()
    {
        // 250 rows are more than one load takes: ids 250 down to 151 are the newest 100, and 150
        // to 1 stay out.
        SeedIssues(250);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QCOMPARE(Ids(issues), Descending(250, 151));
        // Only Ada is stored; the second entry is the blank user with id 0.
        QCOMPARE(issues.GetUserList().GetSize(), 2);
        // A second load must replace the first one's issues. Appending would give 200.
        QVERIFY(issues.LoadAll());
        QCOMPARE(issues.GetSize(), 100);
    }

    void loadAllReadsEveryColumn()
    {
        // Neighbouring columns get different values, so two columns read in the wrong order show
        // up in the comparison below.
        QVERIFY(TestDatabase::Execute(QStringLiteral(
            "INSERT INTO `IssueData` VALUES (7, 'T', 'P', 'C', 'V', 'W', 5, 4, 'M', 1, 0, 99, '1 2', 'x@y.z', "
            "'2024-02-03 04:05:06');")));
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QCOMPARE(issues.GetSize(), 1);
        const CIssueDataItem& issue = *issues.GetAt(0);
        QCOMPARE(issue.m_nID, 7u);
        // Blocks is expected to be empty: the inserted row has no value for it, and loading the
        // issue does not fill it.
        QCOMPARE(QStringList({issue.GetTitle(), issue.GetProduct(), issue.GetComponent(), issue.GetVersion(),
                              issue.GetPlatform(), issue.GetMilestone(), issue.GetDependencies(),
                              issue.GetDistribution(), issue.GetBlocks()}),
                 QStringList({"T", "P", "C", "V", "W", "M", "1 2", "x@y.z", ""}));
        QCOMPARE(issue.m_nStatus, 5u);
        QCOMPARE(issue.m_nImportance, 4u);
        // The expected time goes through the same conversion as the loaded one, so the check does
        // not depend on the time zone of the machine. The fields are year, month, day, hour,
        // minute, second and fraction.
        SQL_TIMESTAMP_STRUCT stamp{2024, 2, 3, 4, 5, 6, 0};
        QCOMPARE(issue.m_timeModified, TimestampToTime(stamp));
        QCOMPARE(issue.GetNoteList().GetSize(), 0);
        QCOMPARE(issue.GetFileList().GetSize(), 0);
    }

    // Reporter 1 is Ada, assignee 0 is the blank user, QA contact 99 is nobody.
    void usersResolveToCopies()
    {
        SeedIssues(1);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QCOMPARE(issues.GetSize(), 1);
        const CIssueDataItem& issue = *issues.GetAt(0);
        QVERIFY(issue.GetReporter());
        QCOMPARE(issue.GetReporter()->GetFullName(), QStringLiteral("Ada"));
        QVERIFY(issue.GetResolver());
        // Id 0 resolves to a real object, whose name is a single space, while an id missing from
        // the user list gives a null pointer. Callers therefore have to check for null even after
        // a load that succeeded.
        QCOMPARE(issue.GetResolver()->GetID(), 0u);
        QCOMPARE(issue.GetResolver()->GetFullName(), QStringLiteral(" "));
        QVERIFY(!issue.GetConfirmer());
        QVERIFY(issues.GetUserList().FindUserByID(1));
        // Different addresses alone could still share data, so the listed user is renamed as well:
        // the issue must keep the old name.
        QVERIFY(issue.GetReporter() != issues.GetUserList().FindUserByID(1));
        issues.GetUserList().FindUserByID(1)->SetFullName(QStringLiteral("renamed"));
        QCOMPARE(issue.GetReporter()->GetFullName(), QStringLiteral("Ada"));
    }

    void unconvertibleTimeStopsTheLoadAtThatRow()
    {
        SeedIssues(3);
        // A date with month and day 0 can be stored but not converted. The row sits in the middle,
        // so that there is one issue before it and one after it.
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("UPDATE `IssueData` SET `modified` = '2024-00-00 00:00:00' WHERE `id` = 2;")));
        CIssueDataList issues;
        // The load goes by falling id: issue 3 is added, issue 2 throws, issue 1 is never reached.
        // Issue 3 stays in the list, so a caller that catches the exception holds a partial list.
        // Ordered by time, issue 1 would have come before the old date of issue 2 and would be in
        // the list too.
        QVERIFY_THROWS_EXCEPTION(TimeConversionError, issues.LoadAll());
        QCOMPARE(Ids(issues), QList<quint32>({3}));
    }

    void insertWithoutAUserSendsNothing_data()
    {
        // The number is an index into the setters array of the test, so the rows and that array
        // must keep the same order.
        QTest::addColumn<int>("missing");
        QTest::newRow("no reporter") << 0;
        QTest::newRow("no assignee") << 1;
        QTest::newRow("no QA contact") << 2;
    }

    void insertWithoutAUserSendsNothing()
    {
        QFETCH(int, missing);
        CIssueDataItem issue;
        Fill(issue, QStringLiteral("x"));
        using RoleSetter = void (CIssueDataItem::*)(const CIssueUserItem*);
        // The role setters share one signature, which lets the row's number pick the one to clear.
        // Fill has set all three users, so exactly one is missing afterwards.
        const RoleSetter setters[] = {&CIssueDataItem::SetReporter, &CIssueDataItem::SetResolver,
                                      &CIssueDataItem::SetConfirmer};
        (issue.*setters[missing])(nullptr);
        CIssueDataList issues;
        // With the server out of reach, a false result alone would prove little, as any attempt
        // would fail too. The count of 0 attempts shows that the missing user is noticed before a
        // connection is tried.
        UnreachableServer server;
        QVERIFY(!issues.InsertItem(issue));
        QVERIFY(!issues.UpdateItem(issue, issue));
        QCOMPARE(server.Attempts(), 0);
        QCOMPARE(issue.m_nID, 0u);
        QCOMPARE(issues.GetSize(), 0);
    }

    void insertPutsTheStoredIssueFirst()
    {
        // With 100 issues seeded, the next id is 101, and the list is as full as one load makes
        // it. The insert still adds to it: the 100 limits loading, not the size of the list.
        SeedIssues(100);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        CIssueDataItem issue;
        Fill(issue, QStringLiteral("new one"));
        QVERIFY(issues.InsertItem(issue));
        QCOMPARE(issue.m_nID, 101u);
        QCOMPARE(issues.GetSize(), 101);
        const CIssueDataItem& first = *issues.GetAt(0);
        QCOMPARE(first.m_nID, 101u);
        QCOMPARE(first.GetTitle(), QStringLiteral("new one"));
        // The time in the caller's issue, in the list's copy and in the row must be the same one.
        // Otherwise the list would show a time that the next load changes.
        QCOMPARE(first.m_timeModified, issue.m_timeModified);
        QCOMPARE(ModelFixtures::RowValue(QStringLiteral("IssueData"), QStringLiteral("UNIX_TIMESTAMP(`modified`)"), 101)
                     .toLongLong(),
                 issue.m_timeModified);
        QCOMPARE(issues.GetAt(1)->m_nID, 100u);
        // FindItem returns the address of the element itself, not of a copy, so a change through
        // that pointer changes the list.
        QCOMPARE(issues.FindItem(101), &first);
        // Changing the caller's issue after the insert, even taking its reporter away, must not
        // reach the list, which holds its own copy.
        issue.SetTitle(QStringLiteral("changed"));
        issue.SetReporter(nullptr);
        QCOMPARE(first.GetTitle(), QStringLiteral("new one"));
        QVERIFY(first.GetReporter());
    }

    void insertStoresEveryValue()
    {
        CIssueDataList issues;
        CIssueDataItem issue;
        Fill(issue, QStringLiteral("all"));
        // User 5 has no row in `IssueUser`; the insert writes the id all the same. A confirmer
        // that differs from Ada shows that this role is not filled from one of the others.
        CIssueUserItem other;
        other.SetID(5);
        issue.SetConfirmer(&other);
        QVERIFY(issues.InsertItem(issue));
        // The table holds just the inserted row, so the query needs no condition. CONCAT_WS leaves
        // out NULL values, so a column stored as NULL shortens the text and fails the comparison.
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral(
                     "SELECT CONCAT_WS('|', `title`, `product`, `component`, `version`, `platform`, `status`, "
                     "`importance`, `milestone`, `reporter_id`, `resolver_id`, `confirmer_id`, `dependencies`, "
                     "`distribution`) FROM `IssueData`;")),
                 QStringLiteral("all|Quillet|Model|1.0|Linux|2|3|M1|1|1|5|3 4|a@example.org"));
    }

    void textsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        // Each of these breaks a statement or changes the text if it is not escaped. The path
        // contains \t and \n, which the server would read as a tab and a line break; a backslash
        // at the end would escape the closing quote.
        QTest::newRow("apostrophe") << QStringLiteral("it's");
        QTest::newRow("double quote") << QStringLiteral("say \"no\"");
        QTest::newRow("backslash") << QStringLiteral("C:\\temp\\new");
        QTest::newRow("trailing backslash") << QStringLiteral("ends\\");
        QTest::newRow("backslash before apostrophe") << QStringLiteral("\\'");
        QTest::newRow("255 characters") << QString(255, u'x');
        // The last character lies beyond U+FFFF: two UTF-16 units in a QString and four bytes in
        // UTF-8. It is lost where a connection or column handles three bytes at most.
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße 名前 😀");
    }

    void textsRoundTrip()
    {
        QFETCH(QString, text);
        CIssueDataItem issue;
        Fill(issue, text);
        // Fill has put the text into the title; the other seven text fields follow, so a field
        // that skips escaping fails here.
        issue.SetProduct(text);
        issue.SetComponent(text);
        issue.SetVersion(text);
        issue.SetPlatform(text);
        issue.SetMilestone(text);
        issue.SetDependencies(text);
        issue.SetDistribution(text);
        CIssueDataList issues;
        QVERIFY(issues.InsertItem(issue));
        // The insert left a copy in the list, which would match even if the row were damaged.
        // Loading again makes the comparison run on what the server returns.
        QVERIFY(issues.LoadAll());
        const CIssueDataItem* back = issues.FindItem(issue.m_nID);
        QVERIFY(back);
        for (const QString& value :
             {back->GetTitle(), back->GetProduct(), back->GetComponent(), back->GetVersion(), back->GetPlatform(),
              back->GetMilestone(), back->GetDependencies(), back->GetDistribution()})
            QCOMPARE(value, text);
    }

    void update_data() { ModelFixtures::AddUpdateTargetRows(); }

    void update()
    {
        QFETCH(bool, inTheList);
        QFETCH(bool, theElementItself);
        SeedIssues(3);
        // An old time is set because seeding and updating may fall into the same second, and then
        // a new `modified` could not be told from the seeded one.
        QVERIFY(TestDatabase::Execute(QStringLiteral("UPDATE `IssueData` SET `modified` = '2020-01-01 00:00:00';")));
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        // The issue as the user saw it.
        CIssueDataItem shown;
        QVERIFY(issues.FindItem(2));
        // A copy is needed: RemoveAll takes the loaded element away, and in the other case the
        // element is overwritten with the new values before the update.
        shown.CopyFrom(*issues.FindItem(2));
        if (!inTheList)
            issues.RemoveAll();

        CIssueDataItem changed;
        Fill(changed, QStringLiteral("changed"));
        changed.m_nID = 2;
        CIssueDataItem* target = &changed;
        // Covers a caller that edits the list's element and passes it back. This works only with
        // the issue in the list; after RemoveAll, FindItem would give null.
        if (theElementItself) {
            target = issues.FindItem(2);
            QVERIFY(target);
            target->CopyFrom(changed);
        }
        const Result<IssueUpdate> updated = issues.UpdateItem(*target, shown);
        // Without the issue in the list the call does not report Stored, although the row is
        // written, as the title checks below show. Such a result therefore does not mean that the
        // database is unchanged.
        QCOMPARE(updated && updated.Value().outcome == IssueUpdate::Stored, inTheList);
        QCOMPARE(StoredColumn(QStringLiteral("title"), 2), QStringLiteral("changed"));
        QCOMPARE(StoredColumn(QStringLiteral("title"), 1), QStringLiteral("Issue 1"));
        const qint64 stored =
            ModelFixtures::RowValue(QStringLiteral("IssueData"), QStringLiteral("UNIX_TIMESTAMP(`modified`)"), 2)
                .toLongLong();
        // 1577836800 is 2020-01-01 00:00:00 UTC in seconds, the date given to the rows above.
        QVERIFY(stored > 1577836800);
        // The passed issue receives the stored time in both cases, also when the list has no
        // element to refresh.
        QCOMPARE(target->m_timeModified, stored);
        if (inTheList) {
            QVERIFY(issues.FindItem(2));
            QCOMPARE(issues.FindItem(2)->GetTitle(), QStringLiteral("changed"));
            QCOMPARE(issues.FindItem(2)->m_timeModified, stored);
            QCOMPARE(issues.GetSize(), 3);
        }
    }

    void updateOverWhatWasShown_data()
    {
        // The SQL in "meanwhile" runs after the load and before the update, in the place of
        // another user. The outcome travels as an int, and "storedTitle" is the title the row must
        // hold in the end.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("storedTitle");
        QTest::newRow("nothing") << "" << int(IssueUpdate::Stored) << "changed";
        // A note goes into another table and leaves the issue's row as shown, so it must not block
        // the update.
        QTest::newRow("a note by others")
            << "INSERT INTO `IssueNote` VALUES (DEFAULT, 2, 1, 2, NOW(), COMPRESS('0000'));" << int(IssueUpdate::Stored)
            << "changed";
        // `modified` stays the same here, so comparing times would miss the change; the fields
        // themselves have to be compared.
        QTest::newRow("status changed, modified kept")
            << "UPDATE `IssueData` SET `status` = 6 WHERE `id` = 2;" << int(IssueUpdate::ChangedByOthers) << "Issue 2";
        // Id 98 belongs to no user and loads as a null pointer, while the shown issue has Ada. The
        // comparison has to cope with a user on one side only.
        QTest::newRow("confirmer changed to no listed user")
            << "UPDATE `IssueData` SET `confirmer_id` = 98 WHERE `id` = 2;" << int(IssueUpdate::ChangedByOthers)
            << "Issue 2";
        // A change by others to any one stored field, `modified` kept, is caught.
        for (const char* assignment :
             {"`product` = 'Other'", "`component` = 'Other'", "`version` = '9'", "`platform` = 'Other'",
              "`importance` = 5", "`milestone` = 'Other'", "`reporter_id` = 0", "`resolver_id` = 1",
              "`dependencies` = '1'", "`distribution` = 'o@example.org'"})
            QTest::addRow("%s by others", assignment)
                << QStringLiteral("UPDATE `IssueData` SET %1 WHERE `id` = 2;").arg(QString::fromLatin1(assignment))
                << int(IssueUpdate::ChangedByOthers) << "Issue 2";
        // The title of a row that is gone reads as an empty text.
        QTest::newRow("deleted") << "DELETE FROM `IssueData` WHERE `id` = 2;" << int(IssueUpdate::Deleted) << "";
        // The server then changes nothing, also not `modified`: the row holds what was written.
        QTest::newRow("the same values within the second")
            << "CREATE TRIGGER `keep_modified` BEFORE UPDATE ON `IssueData` FOR EACH ROW SET NEW.`modified` = "
               "OLD.`modified`;"
            << int(IssueUpdate::Stored) << "Issue 2";
        // Whoever stored them, the row holds what the user wants.
        QTest::newRow("others stored the same values") << "UPDATE `IssueData` SET `title` = 'changed' WHERE `id` = 2;"
                                                       << int(IssueUpdate::Stored) << "changed";
        // The row still reads as shown, yet the update took nothing: never "stored".
        QTest::newRow("the row kept as shown")
            << "CREATE TRIGGER `keep_title` BEFORE UPDATE ON `IssueData` FOR EACH ROW SET NEW.`title` = "
               "OLD.`title`, NEW.`modified` = OLD.`modified`;"
            << int(IssueUpdate::NotApplied) << "Issue 2";
    }

    // An update writes only while the row holds what was shown; otherwise it says why.
    void updateOverWhatWasShown()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, outcome);
        QFETCH(QString, storedTitle);
        SeedIssues(3);
        // The seeded confirmer is no listed user; Ada takes the role in the row and in the update.
        QVERIFY(TestDatabase::Execute(QStringLiteral("UPDATE `IssueData` SET `confirmer_id` = 1;")));
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        // This is the list's own element, not a copy. The comparison with result.stored at the end
        // thus also shows that a refused update left the element as it was loaded.
        const CIssueDataItem* shown = issues.FindItem(2);
        QVERIFY(shown);
        CIssueDataItem changed;
        changed.CopyFrom(*shown);
        changed.SetConfirmer(&m_ada);
        // With the `keep_modified` trigger the title stays as loaded, so the update writes the
        // values the row already has. The row's SQL text serves as the switch, so the trigger's
        // name must stay the same in both places.
        if (!meanwhile.contains(u"keep_modified"))
            changed.SetTitle(QStringLiteral("changed"));
        if (!meanwhile.isEmpty())
            QVERIFY(TestDatabase::Execute(meanwhile));
        const Result<IssueUpdate> updated = issues.UpdateItem(changed, *shown);
        // Both triggers go before the first check, because a failing check leaves the function and
        // would leave them on the table. IF EXISTS covers the rows that made none.
        TestDatabase::Execute(QStringLiteral("DROP TRIGGER IF EXISTS `keep_modified`;"));
        TestDatabase::Execute(QStringLiteral("DROP TRIGGER IF EXISTS `keep_title`;"));
        QVERIFY(updated);
        const IssueUpdate& result = updated.Value();
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(StoredColumn(QStringLiteral("title"), 2), storedTitle);
        // The stored issue comes along only when others changed it; for the other outcomes the
        // pointer must be null.
        QCOMPARE(result.stored != nullptr, outcome == IssueUpdate::ChangedByOthers);
        if (result.stored) {
            // None of the rows that end in ChangedByOthers touches the title, so "Issue 2" is
            // right for all of them.
            QCOMPARE(result.stored->GetTitle(), QStringLiteral("Issue 2"));
            QVERIFY(!DifferingFields(*result.stored, *shown).isEmpty());
        }
    }

    void findItemOfAnIdNotLoaded()
    {
        SeedIssues(3);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QVERIFY(issues.FindItem(2));
        QVERIFY(!issues.FindItem(4));
        // Id 0 is what an issue has before it is stored, so searching for it must not find a
        // loaded one.
        QVERIFY(!issues.FindItem(0));
    }

    // Half of a surrogate pair would make the server refuse the statement in its own words: the
    // issue is refused before anything is sent, naming the field.
    void halfCharacterIsRefusedNamingItsField_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("half");
        for (const char* operation : {"INSERT", "UPDATE"}) {
            for (const IssueField field : TextFields().keys()) {
                // U+D83D and U+DE00 are the first and second half of U+1F600, each invalid alone.
                // Two operations, eight fields and two halves give 32 rows.
                for (const char16_t half : {u'\xD83D', u'\xDE00'})
                    QTest::addRow("%s, field %d, U+%X", operation, int(field), unsigned(half))
                        << QString::fromLatin1(operation) << int(field) << int(half);
            }
        }
    }

    void halfCharacterIsRefusedNamingItsField()
    {
        QFETCH(QString, operation);
        QFETCH(int, field);
        QFETCH(int, half);
        SeedIssues(2);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        CIssueDataItem issue;
        Fill(issue, QStringLiteral("changed"));
        (issue.*TextFields().value(IssueField(field)))(QStringLiteral("a") + QChar(char16_t(half)) +
                                                       QStringLiteral("b"));
        // The one field named: every other one is whole, a pair included.
        if (field != int(IssueField::Title))
            issue.SetTitle(QStringLiteral("\U0001F600"));
        // The empty Error() separates this refusal from a statement that the server rejected,
        // which would come with the server's text.
        if (operation == u"INSERT") {
            const Result<> inserted = issues.InsertItem(issue);
            QVERIFY(!inserted);
            QVERIFY(inserted.Error().IsEmpty());
        } else {
            issue.m_nID = 2;
            const Result<IssueUpdate> updated = issues.UpdateItem(issue, *issues.FindItem(2));
            QVERIFY(!updated);
            QVERIFY(updated.Error().IsEmpty());
        }
        // Status is no text field, so as a fallback it can never equal the expected one: finding
        // no half character fails the check.
        QCOMPARE(FieldWithHalfCharacter(issue).value_or(IssueField::Status), IssueField(field));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
        QCOMPARE(StoredColumn(QStringLiteral("title"), 2), QStringLiteral("Issue 2"));
    }

    void failedStatementChangesNothing_data() { ModelFixtures::AddFailureRows({"INSERT", "UPDATE"}); }

    void failedStatementChangesNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        SeedIssues(2);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QVERIFY(issues.FindItem(2));
        // Kept as a number, since the element it comes from is the one that must not change.
        const qint64 loadedTime = issues.FindItem(2)->m_timeModified;
        CIssueDataItem issue;
        Fill(issue, QStringLiteral("changed"));
        issue.m_nID = operation == u"UPDATE" ? 2 : 0;
        // An arbitrary time that no load would give. If a failed call wrote a new time into the
        // caller's issue, 1234 would be gone.
        issue.m_timeModified = 1234;
        {
            // The inner block ends the fault's lifetime before the checks that read the table.
            ServerFault failure(fault, QStringLiteral("IssueData"), operation);
            QVERIFY(failure.IsActive());
            QVERIFY(operation == u"INSERT" ? !issues.InsertItem(issue)
                                           : !issues.UpdateItem(issue, *issues.FindItem(2)));
        }
        QCOMPARE(issue.m_nID, operation == u"UPDATE" ? 2u : 0u);
        QCOMPARE(issue.m_timeModified, 1234);
        QCOMPARE(Ids(issues), QList<quint32>({2, 1}));
        QCOMPARE(issues.FindItem(2)->GetTitle(), QStringLiteral("Issue 2"));
        QCOMPARE(issues.FindItem(2)->m_timeModified, loadedTime);
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 2);
        QCOMPARE(StoredColumn(QStringLiteral("title"), 2), QStringLiteral("Issue 2"));
    }

    void withoutConnectionLoadAllLeavesNoIssues()
    {
        SeedIssues(2);
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        // The first load has filled the list, so the failing one has something to clear: no old
        // issues may remain after it.
        UnreachableServer server;
        QVERIFY(!issues.LoadAll());
        QCOMPARE(issues.GetSize(), 0);
        // The users' load failed, so no connection was tried for the issues.
        QCOMPARE(server.Attempts(), 1);
    }

    void copyFromIsDeepAndLeavesNotesAndFiles()
    {
        CIssueDataItem source;
        Fill(source, QStringLiteral("source"));
        source.m_nID = 9;
        source.m_strBlocks = QStringLiteral("1 2");
        source.m_timeModified = 42;
        // The source has no resolver while the copy starts with one. CopyFrom must take over the
        // null as well and not keep the old user.
        source.SetResolver(nullptr);
        CIssueDataItem copy;
        copy.SetResolver(&m_ada);
        // This note is in the copy only; it must still be there after CopyFrom, which replaces
        // neither notes nor files.
        copy.GetNoteList().Append(CIssueNoteItem());
        copy.CopyFrom(source);
        QCOMPARE(copy.m_nID, 9u);
        QCOMPARE(copy.GetTitle(), QStringLiteral("source"));
        QCOMPARE(copy.GetBlocks(), QStringLiteral("1 2"));
        QCOMPARE(copy.GetDistribution(), QStringLiteral("a@example.org"));
        QCOMPARE(copy.m_nStatus, 2u);
        QCOMPARE(copy.m_nImportance, 3u);
        QCOMPARE(copy.m_timeModified, 42);
        QVERIFY(!copy.GetResolver());
        QVERIFY(copy.GetReporter() && source.GetReporter() && copy.GetReporter() != source.GetReporter());
        source.GetReporter()->SetFullName(QStringLiteral("changed"));
        QCOMPARE(copy.GetReporter()->GetFullName(), QStringLiteral("Ada"));
        QCOMPARE(copy.GetNoteList().GetSize(), 1);
        // Copying an issue onto itself must keep its users. Dropping the old ones before reading
        // the new ones would leave none.
        copy.CopyFrom(copy);
        QVERIFY(copy.GetReporter());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestIssueDataList)
#include "tst_issuedatalist.moc"
