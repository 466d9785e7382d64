/*
 * Checks the search from both ends: the text of the WHERE clause built from a criteria item, and
 * the issues the server returns for it. FillCriteria turns a map of names into that item for both,
 * and StoreIssue writes the rows to be found. The later tests cover what surrounds a search:
 * resolving users, the limit of 100, finding the issues that depend on a given one, and an
 * unreachable server. init leaves Ada and Bob as the only stored users, with ids 1 and 2.
 */
#include "support/ModelFixtures.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"

#include "model/IssueDataList.h"
#include "model/IssueNoteList.h"

#include <QTest>
#include <QVariantMap>

using ModelFixtures::Ids;

namespace {

// Criteria by name: texts for the text fields, numbers for status and
// importance, a user id for reporter, resolver and confirmer.
void FillCriteria(CIssueDataItem& criteria, const QVariantMap& values)
{
    // A name missing from the map gives an empty text, which counts as no criterion.
    const auto text = [&](const char* key) { return values.value(QString::fromLatin1(key)).toString(); };
    criteria.SetTitle(text("title"));
    criteria.SetProduct(text("product"));
    criteria.SetComponent(text("component"));
    criteria.SetVersion(text("version"));
    criteria.SetPlatform(text("platform"));
    // A missing number becomes 0, which for status and importance also means not given.
    criteria.m_nStatus = values.value(QStringLiteral("status")).toUInt();
    criteria.m_nImportance = values.value(QStringLiteral("importance")).toUInt();
    criteria.SetMilestone(text("milestone"));
    criteria.SetDependencies(text("dependencies"));
    criteria.SetDistribution(text("distribution"));
    const auto user = [&](const char* key, void (CIssueDataItem::*set)(const CIssueUserItem*)) {
        // Unlike the codes, user id 0 is a real criterion, so absence has to be told by the key
        // and not by the value. Without this check each search would ask for the blank user three
        // times over.
        if (!values.contains(QString::fromLatin1(key)))
            return;
        CIssueUserItem item;
        item.SetID(values.value(QString::fromLatin1(key)).toUInt());
        (criteria.*set)(&item);
    };
    user("reporter", &CIssueDataItem::SetReporter);
    user("resolver", &CIssueDataItem::SetResolver);
    user("confirmer", &CIssueDataItem::SetConfirmer);
}

// One row; texts are SQL literals as another tool would write them.
void StoreIssue(quint32 id, const QString& title, const QString& product, quint32 status, quint32 importance,
                quint32 reporter, const QString& dependencies, const QString& distribution)
{
    // Texts go between the quotes as they are, so callers escape them for SQL. The reporter
    // varies; the resolver is fixed to Bob (2) and the confirmer to the blank user (0).
    QVERIFY(TestDatabase::Execute(
        QStringLiteral("INSERT INTO `IssueData` VALUES (%1, '%2', '%3', 'UI', '1.0', 'Linux', %4, %5, 'M1', %6, 2, 0, "
                       "'%7', '%8', NOW());")
            .arg(id)
            .arg(title, product)
            .arg(status)
            .arg(importance)
            .arg(reporter)
            .arg(dependencies, distribution)));
}

} // namespace

class TestIssueSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestSearch"))); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, 'Ada', '', 0), (DEFAULT, 'Bob', '', 0);")));
    }

    void clause_data()
    {
        QTest::addColumn<QVariantMap>("criteria");
        QTest::addColumn<QString>("clause");
        // Without criteria there is no WHERE at all, and the search returns all issues up to the
        // limit.
        QTest::newRow("nothing given") << QVariantMap{} << "";
        QTest::newRow("title") << QVariantMap{{"title", "crash"}} << "WHERE `title` LIKE '%crash%'";
        QTest::newRow("status and importance")
            << QVariantMap{{"status", 3}, {"importance", 2}} << "WHERE `status` = 3 AND `importance` = 2";
        QTest::newRow("product and status")
            << QVariantMap{{"product", "x"}, {"status", 1}} << "WHERE `product` LIKE '%x%' AND `status` = 1";
        // The map sorts its keys, so the order written here has no effect; the order of the clause
        // comes from BuildSearchClause alone.
        QTest::newRow("every criterion, in order")
            << QVariantMap{{"distribution", "m"}, {"dependencies", "l"}, {"confirmer", 12},  {"resolver", 11},
                           {"reporter", 10},      {"milestone", "h"},    {"importance", 5},  {"status", 6},
                           {"platform", "e"},     {"version", "d"},      {"component", "c"}, {"product", "b"},
                           {"title", "a"}}
            << "WHERE `title` LIKE '%a%' AND `product` LIKE '%b%' AND `component` LIKE '%c%' AND `version` LIKE "
               "'%d%' AND `platform` LIKE '%e%' AND `status` = 6 AND `importance` = 5 AND `milestone` LIKE '%h%' "
               "AND `reporter_id` = 10 AND `resolver_id` = 11 AND `confirmer_id` = 12 AND `dependencies` LIKE "
               "'%l%' AND `distribution` LIKE '%m%'";
        QTest::newRow("a user alone") << QVariantMap{{"confirmer", 4}} << "WHERE `confirmer_id` = 4";
        // Compare with the zero codes in the last row: for a user, 0 selects the issues that have
        // nobody set.
        QTest::newRow("the blank user counts as given") << QVariantMap{{"resolver", 0}} << "WHERE `resolver_id` = 0";
        QTest::newRow("depends on") << QVariantMap{{"dependencies", "1"}} << "WHERE `dependencies` LIKE '%1%'";
        QTest::newRow("CC list") << QVariantMap{{"distribution", "a@b"}} << "WHERE `distribution` LIKE '%a@b%'";
        // The server receives \% and \_, which LIKE reads as the plain characters instead of
        // wildcards.
        QTest::newRow("percent and underscore")
            << QVariantMap{{"title", "100%_"}} << "WHERE `title` LIKE '%100\\%\\_%'";
        // This backslash is for the SQL string, so that the apostrophe does not end it.
        QTest::newRow("apostrophe") << QVariantMap{{"title", "it's"}} << "WHERE `title` LIKE '%it\\'s%'";
        QTest::newRow("double quote") << QVariantMap{{"title", "\"q\""}} << "WHERE `title` LIKE '%\\\"q\\\"%'";
        // One typed backslash reaches the server as four: reading the SQL string halves them to
        // two, and LIKE takes those two as one literal backslash. With only two sent, LIKE would
        // see a single one and treat it as an escape for the b.
        QTest::newRow("backslash") << QVariantMap{{"title", "a\\b"}} << "WHERE `title` LIKE '%a\\\\\\\\b%'";
        QTest::newRow("zero codes are not given") << QVariantMap{{"status", 0}, {"importance", 0}} << "";
    }

    void clause()
    {
        QFETCH(QVariantMap, criteria);
        QFETCH(QString, clause);
        CIssueDataItem item;
        FillCriteria(item, criteria);
        QCOMPARE(CIssueDataList::BuildSearchClause(item).Text(), clause);
    }

    void idBlocksAndTimeAreIgnored()
    {
        // Only fields that are no criteria are set, so the clause must stay empty.
        CIssueDataItem item;
        item.m_nID = 5;
        item.m_strBlocks = QStringLiteral("1 2");
        item.m_timeModified = 99;
        QCOMPARE(CIssueDataList::BuildSearchClause(item).Text(), QString());
    }

    void matches_data()
    {
        QTest::addColumn<QVariantMap>("criteria");
        QTest::addColumn<QList<quint32>>("ids");
        // The expected ids are in descending order, newest first, in all these rows. Here they are
        // "CRASH report" and "Crash on start".
        QTest::newRow("title, letter case of the collation")
            << QVariantMap{{"title", "crash"}} << QList<quint32>{10, 1};
        QTest::newRow("percent sign literally") << QVariantMap{{"title", "100%"}} << QList<quint32>{2};
        QTest::newRow("underscore literally") << QVariantMap{{"title", "a_b"}} << QList<quint32>{4};
        QTest::newRow("apostrophe") << QVariantMap{{"title", "it's"}} << QList<quint32>{6};
        QTest::newRow("backslash literally") << QVariantMap{{"title", "C:\\t"}} << QList<quint32>{8};
        QTest::newRow("double quote") << QVariantMap{{"title", "\"q\""}} << QList<quint32>{9};
        // "1" finds issue 1 because its list "12 31" contains the digit, not because an issue 1 is
        // named there. LoadBlocks, by contrast, compares whole ids.
        QTest::newRow("depends on is a substring") << QVariantMap{{"dependencies", "1"}} << QList<quint32>{1};
        QTest::newRow("status and importance") << QVariantMap{{"status", 3}, {"importance", 2}} << QList<quint32>{2};
        QTest::newRow("product and status")
            << QVariantMap{{"product", "quill"}, {"status", 1}} << QList<quint32>{10, 1};
        QTest::newRow("reporter") << QVariantMap{{"reporter", 2}} << QList<quint32>{4, 2};
        QTest::newRow("CC list") << QVariantMap{{"distribution", "bob@"}} << QList<quint32>{7};
        // Criteria are joined by AND: both issues with "crash" have status 1, so status 3 leaves
        // none.
        QTest::newRow("nothing matches") << QVariantMap{{"title", "crash"}, {"status", 3}} << QList<quint32>{};
        QTest::newRow("nothing given") << QVariantMap{} << QList<quint32>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    }

    void matches()
    {
        QFETCH(QVariantMap, criteria);
        QFETCH(QList<quint32>, ids);
        // Most special characters have a near miss beside them: 3 lacks the percent sign of 2, 5
        // has an x where 4 has the underscore, 7 lacks the apostrophe of 6, and 9 lacks the
        // backslash of 8. A wildcard or a lost character would bring in the wrong one.
        StoreIssue(1, QStringLiteral("Crash on start"), QStringLiteral("Quillet"), 1, 2, 1, QStringLiteral("12 31"),
                   QStringLiteral("a@x.org"));
        StoreIssue(2, QStringLiteral("100% CPU"), QStringLiteral("Other"), 3, 2, 2, QStringLiteral("5"), QString());
        StoreIssue(3, QStringLiteral("100 CPUs"), QStringLiteral("Other"), 3, 1, 1, QString(), QString());
        StoreIssue(4, QStringLiteral("a_b"), QStringLiteral("Other"), 2, 2, 2, QString(), QString());
        StoreIssue(5, QStringLiteral("axb"), QStringLiteral("Other"), 2, 2, 1, QString(), QString());
        StoreIssue(6, QStringLiteral("it\\'s broken"), QStringLiteral("Other"), 2, 2, 1, QString(), QString());
        StoreIssue(7, QStringLiteral("its fine"), QStringLiteral("Other"), 2, 2, 1, QString(),
                   QStringLiteral("bob@x.org"));
        // Four backslashes in the source are two in the SQL string and one in the stored title,
        // "C:\temp".
        StoreIssue(8, QStringLiteral("C:\\\\temp"), QStringLiteral("Other"), 2, 2, 1, QString(), QString());
        StoreIssue(9, QStringLiteral("C:temp \\\"q\\\""), QStringLiteral("Other"), 2, 2, 1, QString(), QString());
        StoreIssue(10, QStringLiteral("CRASH report"), QStringLiteral("quillet"), 1, 4, 1, QStringLiteral("2"),
                   QString());
        CIssueDataItem item;
        FillCriteria(item, criteria);
        CIssueDataList issues;
        QVERIFY(issues.Search(&item));
        QCOMPARE(Ids(issues), ids);
        // Two users are stored; the third entry is the blank one that id 0 resolves to. The size
        // is the same even when no issue matches.
        QCOMPARE(issues.GetUserList().GetSize(), 3);
    }

    void searchResolvesUsers()
    {
        StoreIssue(1, QStringLiteral("t"), QStringLiteral("p"), 1, 1, 2, QString(), QString());
        CIssueDataItem item;
        item.SetTitle(QStringLiteral("t"));
        CIssueDataList issues;
        QVERIFY(issues.Search(&item));
        QCOMPARE(issues.GetSize(), 1);
        QVERIFY(issues.GetAt(0)->GetReporter() && issues.GetAt(0)->GetConfirmer());
        QCOMPARE(issues.GetAt(0)->GetReporter()->GetFullName(), QStringLiteral("Bob"));
        // The confirmer is 0, which no stored user has, yet the issue gets a user object whose
        // name is a single space, so a caller need not handle a null pointer here.
        QCOMPARE(issues.GetAt(0)->GetConfirmer()->GetFullName(), QStringLiteral(" "));
    }

    void searchMatchingMoreThanAHundredGivesTheNewest()
    {
        // Half of the 250 titles begin with "odd", so 125 match and the limit has to cut off 25.
        QVERIFY(TestDatabase::Execute(QStringLiteral(
            "INSERT INTO `IssueData` SELECT `seq`, CONCAT(IF(`seq` % 2, 'odd ', 'even '), `seq`), 'P', 'C', '1', 'L', "
            "1, 1, '', 1, 1, 1, '', '', NOW() FROM `seq_1_to_250`;")));
        CIssueDataItem item;
        item.SetTitle(QStringLiteral("odd"));
        CIssueDataList issues;
        QVERIFY(issues.Search(&item));
        QList<quint32> expected;
        // Counts down 249, 247 and so on to 51, the hundredth id. Stopping by size keeps the
        // unsigned id from running below zero.
        for (quint32 id = 249; expected.size() < 100; id -= 2)
            expected.append(id);
        QCOMPARE(Ids(issues), expected);

        // The same list is searched again without criteria; the earlier results must be replaced,
        // not added to.
        QVERIFY(issues.Search(nullptr));
        QCOMPARE(issues.GetSize(), 100);
        QCOMPARE(issues.GetAt(0)->m_nID, 250u);
        // 250 down to 151 are exactly 100 ids.
        QCOMPARE(issues.GetAt(99)->m_nID, 151u);
    }

    void loadBlocks_data()
    {
        QTest::addColumn<quint32>("issue");
        QTest::addColumn<QString>("blocks");
        QTest::addColumn<int>("notes");
        // Issues 3, 17 and 40 name 5 in their lists. Issue 20 must not appear, though "15 25 50"
        // is full of that digit.
        QTest::newRow("named by three") << 5u << "3 17 40" << 2;
        // An issue that names itself is reported like any other.
        QTest::newRow("itself and another") << 12u << "12 30" << 0;
        QTest::newRow("last in a list") << 7u << "12" << 1;
        QTest::newRow("first in a list") << 1u << "3" << 0;
        // "12" and "25" both contain a 2, but neither is the id 2.
        QTest::newRow("not part of a longer id") << 2u << "" << 3;
        QTest::newRow("in the middle") << 25u << "20" << 0;
        QTest::newRow("at the end") << 50u << "20" << 0;
        QTest::newRow("nobody depends on it") << 99u << "" << 0;
    }

    void loadBlocks()
    {
        QFETCH(quint32, issue);
        QFETCH(QString, blocks);
        // Stored out of order, 40 first, so the ascending ids in the result have to come from the
        // query and not from the order of storing. Issue 8 has an empty list and must never be
        // reported.
        for (const auto& [id, dependencies] : std::initializer_list<std::pair<quint32, const char*>>{
                 {40, "5"}, {3, "1 5"}, {17, "5 9"}, {12, "12 7"}, {20, "15 25 50"}, {30, "12 31"}, {8, ""}})
            StoreIssue(id, QStringLiteral("t"), QStringLiteral("p"), 1, 1, 1, QString::fromLatin1(dependencies),
                       QString());
        QFETCH(int, notes);
        // With three notes the times are 3, 2 and 1 minutes ago, so the ids and the times rise
        // together and the oldest note has the lowest id.
        for (int note = 0; note < notes; ++note)
            QVERIFY(TestDatabase::Execute(
                QStringLiteral("INSERT INTO `IssueNote` VALUES (DEFAULT, %1, 1, 0, NOW() - INTERVAL %2 MINUTE, "
                               "COMPRESS(''));")
                    .arg(issue)
                    .arg(notes - note)));
        const Result<QString> text = CIssueDataList::LoadBlocks(issue);
        QVERIFY(text);
        QCOMPARE(text.Value(), blocks);
        // A click reads them with the issue's notes, oldest first, in one statement.
        CIssueNoteList alone;
        // No user list is passed: these notes are compared by id and time, not by author.
        QVERIFY(alone.LoadIssueNotes(issue, nullptr));
        CIssueNoteList together;
        const Result<QString> withNotes = together.LoadIssueNotesAndBlocks(issue, nullptr);
        QVERIFY(withNotes);
        // The combined load must give the same text as LoadBlocks and the same notes as
        // LoadIssueNotes, including when there are no notes or no dependent issues.
        QCOMPARE(withNotes.Value(), blocks);
        QCOMPARE(together.GetSize(), notes);
        for (int note = 0; note < notes; ++note) {
            QCOMPARE(together.GetAt(note)->m_nID, alone.GetAt(note)->m_nID);
            QCOMPARE(together.GetAt(note)->m_timeModified, alone.GetAt(note)->m_timeModified);
            // For the first note the bound is 0, so this also checks that it has an id.
            QVERIFY(together.GetAt(note)->m_nID > (note == 0 ? 0u : together.GetAt(note - 1)->m_nID));
        }
    }

    void withoutConnection()
    {
        StoreIssue(1, QStringLiteral("t"), QStringLiteral("p"), 1, 1, 1, QString(), QString());
        CIssueDataList issues;
        // Fills the list while the server can still be reached; otherwise the empty list after the
        // failed search would prove nothing.
        QVERIFY(issues.LoadAll());
        // From here to the end of the test no connection succeeds, and the object counts the
        // attempts.
        UnreachableServer server;
        CIssueDataItem item;
        item.SetTitle(QStringLiteral("t"));
        QVERIFY(!issues.Search(&item));
        // A failed search leaves the list empty instead of showing results that belong to the
        // earlier load.
        QCOMPARE(issues.GetSize(), 0);
        // The users' load failed, so no connection was tried for the issues.
        QCOMPARE(server.Attempts(), 1);
        // The failure reaches the caller as a failed result, distinct from an empty text, which
        // means that nobody depends on the issue.
        QVERIFY(!CIssueDataList::LoadBlocks(1));
        QCOMPARE(server.Attempts(), 2);
        CIssueNoteList notes;
        QVERIFY(!notes.LoadIssueNotesAndBlocks(1, nullptr));
        // One more attempt, not two, although notes and blocks are both asked for.
        QCOMPARE(server.Attempts(), 3);
    }
};

QTEST_GUILESS_MAIN(TestIssueSearch)
#include "tst_issuesearch.moc"
