/*
 * Stores 250 issues whose fields are computed from the id alone, works out on the client which ids
 * should come in which order, and compares that with what the list reads from the server. The rule
 * for the fields exists twice, as SQL in init and as C++ in RowOf, and ExpectedIds sorts the C++
 * rows, so the two must change together. init refills the tables before each data row, so a test
 * can add an issue without disturbing the next one.
 */
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include "model/IssueDataList.h"

#include <QTest>

#include <algorithm>
#include <vector>

using ModelFixtures::Ids;

// The list past its first screen: sorted by the server in six orders, read a screen at a time, and
// the count of all matches, with and without criteria (the title criterion goes through the
// search index).

namespace {

// Gives two full screens of 100 and a last one of 50. The sequence table named in init carries the
// same number, so both have to change together.
constexpr quint32 IssueCount = 250;

// One issue of the fixture, as the statement in init stores it.
struct Row {
    quint32 id;
    QString title;
    quint32 status;
    quint32 importance;
    QString assignee;
    int daysOld;
};

Row RowOf(quint32 id)
{
    // Remainder 0 is "bbb". ELT in init counts from 1, which is why it adds 1 to the same
    // remainder.
    static const QString Titles[] = {QStringLiteral("bbb"), QStringLiteral("Aaa"), QStringLiteral("aaa")};
    static const QString Names[] = {QString(), QStringLiteral("Ada"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    // Id 8 gets title "aaa", status 3, importance 4, resolver 3 (Cy) and is 8 days old; id 7 has
    // resolver 0 and so the empty name.
    const quint32 resolver = id % 7 == 0 ? 0 : 1 + id % 3;
    return {id, Titles[id % 3], 1 + id % 6, 1 + id % 5, Names[resolver], int(id % 10)};
}

// The fixture's ids in the order the server is to give them: by the column, then newest first.
QList<quint32> ExpectedIds(IssueSort sort, bool onlyTitleAaa)
{
    std::vector<Row> rows;
    for (quint32 id = 1; id <= IssueCount; ++id) {
        // Ids divisible by 3 have the title "bbb". Leaving out those 83 keeps 167 rows, "Aaa" and
        // "aaa" alike.
        if (!onlyTitleAaa || id % 3 != 0)
            rows.push_back(RowOf(id));
    }
    // Three-way comparison by the chosen column: negative, zero or positive. Zero means the column
    // does not decide and the id must.
    const auto key = [&](const Row& a, const Row& b) {
        switch (sort.column) {
        case IssueSort::Column::Id: return int(a.id > b.id) - int(a.id < b.id);
        // "Aaa" and "aaa" count as equal, so issues 1 and 2 tie and are ordered by id.
        case IssueSort::Column::Title: return a.title.compare(b.title, Qt::CaseInsensitive);
        case IssueSort::Column::Status: return int(a.status > b.status) - int(a.status < b.status);
        case IssueSort::Column::Importance: return int(a.importance > b.importance) - int(a.importance < b.importance);
        case IssueSort::Column::Assignee: return a.assignee.compare(b.assignee);
        // Turned round against the other columns: more days old means an earlier time, so
        // ascending puts the oldest first.
        case IssueSort::Column::Modified: return int(a.daysOld < b.daysOld) - int(a.daysOld > b.daysOld);
        }
        return 0;
    };
    std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const int order = key(a, b);
        if (order != 0)
            return sort.ascending ? order < 0 : order > 0;
        // The direction applies to the column only. Ties go to the higher id in both directions,
        // which makes the order complete and the screens comparable id by id.
        return a.id > b.id;
    });
    QList<quint32> ids;
    for (const Row& row : rows)
        ids.append(row.id);
    return ids;
}

} // namespace

class TestIssueListOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestListOrder"))); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        // `seq_1_to_250` is a virtual table of MariaDB's Sequence engine, so one statement stores
        // all the rows. The ids are given explicitly because the other fields are derived from
        // them.
        QVERIFY(TestDatabase::Execute(
            {QStringLiteral("INSERT INTO `IssueUser` VALUES (1, 'Ada', '', 0), (2, 'Bob', '', 0), (3, 'Cy', '', 0);"),
             QStringLiteral(
                 "INSERT INTO `IssueData` SELECT `seq`, ELT(1 + `seq` % 3, 'bbb', 'Aaa', 'aaa'), 'P', 'C', '1', 'L', "
                 "1 + `seq` % 6, 1 + `seq` % 5, '', 1, IF(`seq` % 7 = 0, 0, 1 + `seq` % 3), 1, '', '', "
                 "TIMESTAMP('2026-06-01 12:00:00') - INTERVAL (`seq` % 10) DAY FROM `seq_1_to_250`;")}));
    }

    void everyScreenInOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("titleAaa");
        const std::pair<const char*, IssueSort::Column> columns[] = {{"id", IssueSort::Column::Id},
                                                                     {"title", IssueSort::Column::Title},
                                                                     {"status", IssueSort::Column::Status},
                                                                     {"importance", IssueSort::Column::Importance},
                                                                     {"assignee", IssueSort::Column::Assignee},
                                                                     {"modified", IssueSort::Column::Modified}};
        // Six columns, two directions, with and without the title: 24 rows, tagged like "title
        // down, title aaa".
        for (const auto& [name, column] : columns) {
            for (const bool ascending : {true, false}) {
                for (const bool titleAaa : {false, true})
                    QTest::addRow("%s %s%s", name, ascending ? "up" : "down", titleAaa ? ", title aaa" : "")
                        << int(column) << ascending << titleAaa;
            }
        }
    }

    // Three screens of 100, 100 and the rest, in the server's order, and the count of all matches.
    void everyScreenInOrder()
    {
        QFETCH(int, column);
        QFETCH(bool, ascending);
        QFETCH(bool, titleAaa);
        const IssueSort sort{IssueSort::Column(column), ascending};
        const QList<quint32> expected = ExpectedIds(sort, titleAaa);
        CIssueDataItem criteria;
        criteria.SetTitle(QStringLiteral("aaa"));
        CIssueDataList issues;
        QVERIFY(issues.Search(titleAaa ? &criteria : nullptr, sort));
        QCOMPARE(Ids(issues), expected.mid(0, 100));
        QVERIFY(issues.HasMore());
        QVERIFY(issues.FetchMore());
        // With the title criterion only 167 ids are expected. mid() stops at the end, so this
        // already compares the whole list, and the next fetch must add nothing.
        QCOMPARE(Ids(issues), expected.mid(0, 200));
        QVERIFY(issues.FetchMore());
        QCOMPARE(Ids(issues), expected);
        QVERIFY(!issues.HasMore());
        // Fetching past the end is a success that leaves the list as it is, not an error.
        QVERIFY(issues.FetchMore());
        QCOMPARE(issues.GetSize(), expected.size());
        quint32 count = 0;
        QVERIFY(issues.CountMatches(count));
        QCOMPARE(count, quint32(expected.size()));
        // The reporter is user 1 in each stored row, so the first issue has to show Ada whatever
        // the order.
        QVERIFY(issues.GetAt(0)->GetReporter());
        QCOMPARE(issues.GetAt(0)->GetReporter()->GetFullName(), QStringLiteral("Ada"));
    }

    // An issue stored between two screens moves the later ones down by one: the one read twice is
    // held once, and none is left out.
    void issueStoredBetweenScreens()
    {
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        QCOMPARE(issues.GetSize(), 100);
        QVERIFY(TestDatabase::Execute(QStringLiteral(
            "INSERT INTO `IssueData` VALUES (DEFAULT, 'new', 'P', 'C', '1', 'L', 1, 1, '', 1, 1, 1, '', '', NOW());")));
        // The next screen now begins with an issue the list already holds, the last one of the
        // first screen.
        QVERIFY(issues.FetchMore());
        QVERIFY(issues.FetchMore());
        // The new issue sorts ahead of the screen already read, so the list ends with the original
        // 250 and without it.
        QCOMPARE(Ids(issues), ExpectedIds(IssueSort(), false));
        quint32 count = 0;
        QVERIFY(issues.CountMatches(count));
        // The count comes to 251 because the server counts the new issue too, though the list does
        // not hold it.
        QCOMPARE(count, IssueCount + 1);
    }
};

QTEST_GUILESS_MAIN(TestIssueListOrder)
#include "tst_issuelistorder.moc"
