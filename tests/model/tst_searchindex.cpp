#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/IssueDataList.h"
#include "model/IssueSearchIndex.h"
#include "model/Statements.h"
#include "model/TableNames.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <vector>

// The search through the search index finds what the plain search (every row, newest first) finds,
// on a random corpus whose texts mix what the collation and LIKE treat specially.

namespace {

// Pieces of the random texts: letters in both cases and with accents, letters the collation
// expands (ß, Æ, ǆ) beside what they expand to, a space and a no-break space, LIKE's
// metacharacters and the characters the literal encoding escapes, characters outside the Basic
// Multilingual Plane, one the collation ignores (zero width space), a combining accent and
// letters written with and without one.
const std::array<QString, 34> Pieces{QStringLiteral("a"),
                                     QStringLiteral("b"),
                                     QStringLiteral("A"),
                                     QStringLiteral("B"),
                                     QStringLiteral("e"),
                                     QStringLiteral("\u00e9"),
                                     QStringLiteral("\u00c9"),
                                     QStringLiteral("s"),
                                     QStringLiteral("S"),
                                     QStringLiteral("\u00df"),
                                     QStringLiteral("\u00c6"),
                                     QStringLiteral("\u00e6"),
                                     QStringLiteral("d"),
                                     QStringLiteral("z"),
                                     QStringLiteral("\u01c6"),
                                     QStringLiteral(" "),
                                     QStringLiteral("\u00a0"),
                                     QStringLiteral("%"),
                                     QStringLiteral("_"),
                                     QStringLiteral("\\"),
                                     QStringLiteral("'"),
                                     QStringLiteral("\""),
                                     QStringLiteral("1"),
                                     QStringLiteral("2"),
                                     QStringLiteral("@"),
                                     QStringLiteral("\u200b"),
                                     QStringLiteral("\u0301"),
                                     QStringLiteral("\u0418"),
                                     QStringLiteral("\u0419"),
                                     QStringLiteral("\u00ad"),
                                     QString::fromUcs4(U"\U0001F600"),
                                     QString::fromUcs4(U"\U0001F603"),
                                     QString::fromUcs4(U"\U00020000"),
                                     QStringLiteral("ss")};

constexpr int CorpusSize = 20000;
constexpr int QueryCount = 2000;

void SetText(CIssueDataItem& item, int field, const QString& text)
{
    using Setter = void (CIssueDataItem::*)(QString);
    static constexpr Setter Setters[] = {&CIssueDataItem::SetTitle,        &CIssueDataItem::SetProduct,
                                         &CIssueDataItem::SetComponent,    &CIssueDataItem::SetVersion,
                                         &CIssueDataItem::SetPlatform,     &CIssueDataItem::SetMilestone,
                                         &CIssueDataItem::SetDependencies, &CIssueDataItem::SetDistribution};
    // Taken out first: GCC 12 under the sanitizers warns that the call through the array reads uninitialised memory.
    const Setter setter = Setters[static_cast<size_t>(field)];
    (item.*setter)(text);
}

class Corpus {
public:
    explicit Corpus(quint32 seed) : m_random(seed) {}

    int Below(int bound) { return static_cast<int>(m_random.bounded(static_cast<quint32>(bound))); }

    // Up to most pieces, as pieces.
    QStringList RandomPieces(int fewest, int most)
    {
        QStringList pieces;
        for (int count = fewest + Below(most - fewest + 1); count > 0; --count)
            pieces.append(Pieces[static_cast<size_t>(Below(static_cast<int>(Pieces.size())))]);
        return pieces;
    }

    // The INSERT of rows first to first + count - 1, with random texts (kept for the queries).
    QString InsertStatement(int first, int count)
    {
        QString statement = QStringLiteral("INSERT INTO `IssueData` VALUES ");
        for (int id = first; id < first + count; ++id) {
            std::array<QStringList, 8> texts;
            for (QStringList& text : texts)
                text = RandomPieces(0, 8);
            m_stored.push_back(texts);
            const auto literal = [&](int field) {
                return u'\'' + EscapeSQLString(texts[field].join(QString())) + u'\'';
            };
            const QString status = QString::number(1 + Below(6));
            const QString importance = QString::number(1 + Below(5));
            statement += QStringList{QString::number(id),
                                     literal(0),
                                     literal(1),
                                     literal(2),
                                     literal(3),
                                     literal(4),
                                     status,
                                     importance,
                                     literal(5),
                                     QStringLiteral("1, 1, 1"),
                                     literal(6),
                                     literal(7),
                                     QStringLiteral("NOW()")}
                             .join(QStringLiteral(", "))
                             .prepend(u'(')
                             .append(QStringLiteral("),"));
        }
        statement.chop(1);
        return statement + u';';
    }

    // Random criteria: one or two texts (a part of a stored text, in its case or in capitals, or
    // random pieces of one to six), sometimes with a status.
    void FillRandomCriteria(CIssueDataItem& criteria)
    {
        for (int given = 1 + (Below(4) == 0); given > 0; --given) {
            const int field = Below(8);
            QString text;
            if (Below(2) == 0 && !m_stored.empty()) {
                const QStringList& stored =
                    m_stored[static_cast<size_t>(Below(static_cast<int>(m_stored.size())))][static_cast<size_t>(field)];
                const int start = stored.isEmpty() ? 0 : Below(static_cast<int>(stored.size()));
                text = stored.mid(start, 1 + Below(6)).join(QString());
                if (Below(3) == 0)
                    text = text.toUpper();
            }
            if (text.isEmpty())
                text = RandomPieces(1, Below(2) == 0 ? 2 : 6).join(QString());
            SetText(criteria, field, text);
        }
        if (Below(8) == 0)
            criteria.m_nStatus = 1 + static_cast<quint32>(Below(6));
    }

private:
    QRandomGenerator m_random;
    std::vector<std::array<QStringList, 8>> m_stored;
};

QList<quint32> IdsOf(CDatabaseConnector& db, const QString& statement)
{
    QList<quint32> ids;
    CDatabaseRecordset reader(db.GetConnectionHandle());
    if (!reader.Open(statement)) {
        qWarning() << reader.LastError().Reason() << statement;
        return {quint32(-1)};
    }
    for (; !reader.IsEOF(); reader.MoveNext()) {
        quint32 id = 0;
        reader.GetFieldValue(1, id);
        ids.append(id);
    }
    return ids;
}

bool UsesIndex(const QString& statement)
{
    return statement.contains(QStringLiteral("`IssueSearchGram`"));
}

const QStringList SearchTriggers{
    QStringLiteral("IssueSearch_IssueData_insert"), QStringLiteral("IssueSearch_IssueData_update_remove"),
    QStringLiteral("IssueSearch_IssueData_update_add"), QStringLiteral("IssueSearch_IssueData_delete")};

QStringList DropSearchTriggers()
{
    QStringList statements;
    for (const QString& trigger : SearchTriggers)
        statements.append(QStringLiteral("DROP TRIGGER `%1`;").arg(trigger));
    return statements;
}

QString Checksums()
{
    return TestDatabase::QueryValue(QStringLiteral(
        "SELECT CONCAT_WS(' ', (SELECT GROUP_CONCAT(CRC32(CONCAT_WS(',', `id`, HEX(`title`), HEX(`product`), "
        "HEX(`distribution`), `modified`))) FROM `IssueData`), (SELECT COUNT(*) FROM `IssueUser`));"));
}

} // namespace

class TestSearchIndex : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestSearchIndex")));
        // The triggers as an administrator whose server reads no backslash escapes makes them.
        QStringList statements = DropSearchTriggers();
        statements.append(
            QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',NO_BACKSLASH_ESCAPES');"));
        statements += TestDatabase::StatementsOfFile(TestDatabase::SchemaStatementsFile());
        QVERIFY(TestDatabase::Execute(statements));
    }

    // Stored, changed and deleted through the triggers, then searched both ways on one connection.
    void sameIssuesAsThePlainSearch()
    {
        QVERIFY(TestDatabase::Reset());
        Corpus corpus(20261231);
        CDatabaseConnector db;
        QVERIFY(db.Connect());
        constexpr int Batch = 1000;
        for (int first = 1; first <= CorpusSize; first += Batch)
            QVERIFY2(db.ExecuteSQL(corpus.InsertStatement(first, Batch)), qPrintable(db.LastError().Reason()));
        // Changes in the texts, one in letter case only, and deletions go through the other triggers.
        QVERIFY(db.ExecuteSQL(QStringLiteral(
            "UPDATE `IssueData` SET `title` = REVERSE(`title`), `distribution` = CONCAT(`distribution`, 'x%_') "
            "WHERE `id` % 5 = 0;")));
        QVERIFY(db.ExecuteSQL(QStringLiteral(
            "UPDATE `IssueData` SET `product` = UPPER(`product`), `dependencies` = LEFT(`dependencies`, 2) "
            "WHERE `id` % 3 = 0;")));
        QVERIFY(db.ExecuteSQL(QStringLiteral("DELETE FROM `IssueData` WHERE `id` % 97 = 0;")));

        int indexed = 0;
        for (int query = 0; query < QueryCount; ++query) {
            CIssueDataItem criteria;
            corpus.FillRandomCriteria(criteria);
            const SqlClause clause = CIssueDataList::BuildSearchClause(criteria);
            // Every tenth query is compared in full, beyond the first screen.
            const quint32 limit = query % 10 ? CIssueDataList::RowLimit : CorpusSize;
            const QString statement = BuildSearchStatement(db, criteria, clause, limit);
            const QString plain = FormatSQL(Sql::SearchIssues, TableName::Data, clause, limit);
            indexed += UsesIndex(statement);
            QCOMPARE_EQ(IdsOf(db, statement), IdsOf(db, plain));
        }
        // Most searches went through the index (those of one or two common characters do not).
        QCOMPARE_GT(indexed, QueryCount / 2);
    }

    // A database made before the index: running the schema again adds it, fills it with the issues
    // already stored and changes none of their rows; a third run adds nothing.
    void schemaAgainOnAnExistingDatabase()
    {
        QVERIFY(TestDatabase::Reset());
        QStringList dropIndex = DropSearchTriggers();
        dropIndex +=
            {QStringLiteral("DROP TABLE `IssueSearchGram`;"), QStringLiteral("DROP TABLE `IssueSearchPosition`;"),
             QStringLiteral("DROP TABLE `IssueSearchState`;")};
        QVERIFY(TestDatabase::Execute(dropIndex));
        QVERIFY(TestDatabase::Execute(
            {QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, 'Ada', '', 0);"),
             QStringLiteral(
                 "INSERT INTO `IssueData` SELECT `seq`, CONCAT('Stored before ', `seq`), 'Quillet', 'C', '1', "
                 "'L', 1, 1, '', 1, 1, 1, '', CONCAT('cc', `seq`, '@example.org'), NOW() FROM "
                 "`seq_1_to_300`;")}));
        const QString before = Checksums();
        const QStringList schema = TestDatabase::StatementsOfFile(TestDatabase::SchemaStatementsFile());
        QVERIFY(TestDatabase::Execute(schema));
        QCOMPARE(Checksums(), before);
        const QString grams = TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueSearchGram`;"));
        QVERIFY(TestDatabase::Execute(schema));
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueSearchGram`;")), grams);
        QCOMPARE(Checksums(), before);

        CIssueDataItem criteria;
        criteria.SetDistribution(QStringLiteral("CC27"));
        CDatabaseConnector db;
        QVERIFY(db.Connect());
        const QString statement = BuildSearchStatement(db, criteria, CIssueDataList::BuildSearchClause(criteria), 100);
        QVERIFY(UsesIndex(statement));
        QCOMPARE(IdsOf(db, statement), (QList<quint32>{279, 278, 277, 276, 275, 274, 273, 272, 271, 270, 27}));
        // An issue stored now is found through the triggers made by the second run.
        QVERIFY(db.ExecuteSQL(QStringLiteral("INSERT INTO `IssueData` VALUES (DEFAULT, 't', 'p', 'c', 'v', 'l', 1, 1, "
                                             "'', 1, 1, 1, '', 'cc27@x', NOW());")));
        QCOMPARE(
            IdsOf(db, BuildSearchStatement(db, criteria, CIssueDataList::BuildSearchClause(criteria), 100)).first(),
            301u);
    }
};

QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
