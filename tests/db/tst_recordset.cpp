/*
 * Fixes what CDatabaseRecordset does in its states (never opened, opened, failed, at the end,
 * closed) and how its typed reads treat NULL, long texts and surrogate pairs. The tests share one
 * open connection and create a reader on its handle for their queries, then read columns counted
 * from 1. The database is reset before each test, which is why the expected ids start at 1. Texts
 * come through two ways: GetFieldValue cuts at 255 UTF-16 units, while GetLongText reads up to a
 * length given by the caller.
 */
#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "support/TestDatabase.h"

#include <QTest>

namespace {

// The id the server gave the last INSERT on this connection, when the read-back has one row.
bool ReadBackId(CDatabaseConnector& connector, SqlIdentifier table, quint32& id)
{
    // The reader must use the connection that did the INSERT, since another connection would
    // report its own last id.
    CDatabaseRecordset reader(connector.GetConnectionHandle());
    // A failed query or an unexpected number of rows returns before `id` is touched, so the
    // caller's value stays.
    if (!reader.Open(FormatSQL(Sql::SelectLastInsertId, table)) || reader.GetRowCount() != 1)
        return false;
    return reader.GetFieldValue(1, id);
}

// The name goes into `fullname`; the two remaining columns get an empty text and 0. The id is left
// to the server, which numbers the users in the order of the calls.
bool InsertUser(CDatabaseConnector& connector, const QString& name)
{
    return connector.ExecuteSQL(FormatSQL(Sql::InsertUser, TableName::User, name, u"", 0u));
}

} // namespace

class RecordsetTest : public QObject {
    Q_OBJECT

    CDatabaseConnector m_connector;

    // The start value separates a failure from an empty text: if the query fails or has no row,
    // "unread" comes back, and a test that expects an empty text fails.
    QString ReadText(const QString& query)
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QString text = QStringLiteral("unread");
        if (reader.Open(query) && !reader.IsEOF())
            reader.GetFieldValue(1, text);
        return text;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("tst_recordset")));
        QVERIFY(m_connector.Connect());
    }

    // Qt Test calls this before each test function and again before each of its data rows, so no
    // test sees rows or ids of another.
    void init() { QVERIFY(TestDatabase::Reset()); }

    // A query without rows still counts as opened: the row count is 0 and the reader is at its end
    // at once. The count -1 is kept for a reader without a result.
    void noRows()
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QVERIFY(reader.Open(QStringLiteral("SELECT `id` FROM `IssueUser` WHERE `id` = 1;")));
        QVERIFY(reader.IsOpen());
        QVERIFY(reader.IsEOF());
        QCOMPARE(reader.GetRowCount(), 0);
    }

    // After a failed Open the reader is not open but reports its end, so a loop on IsEOF() does
    // not start. A reader that was closed or never opened reports no end, as other tests here
    // show.
    void missingTable()
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QVERIFY(!reader.Open(QStringLiteral("SELECT `id` FROM `NoSuchTable`;")));
        QVERIFY(!reader.IsOpen());
        QVERIFY(reader.IsEOF());
        QCOMPARE(reader.GetRowCount(), -1);
        reader.MoveNext();
        QVERIFY(reader.IsEOF());
        // The 42 shows that a failed read leaves the target as it was.
        quint32 value = 42;
        QVERIFY(!reader.GetFieldValue(1, value));
        QCOMPARE(value, 42u);
        // A closed reader may be opened again.
        QVERIFY(reader.Open(QStringLiteral("SELECT 7;")));
        QVERIFY(reader.GetFieldValue(1, value));
        QCOMPARE(value, 7u);
    }

    void walksEveryRowInOrder()
    {
        // The names go in out of alphabetical order on purpose of the check below: Carol gets id
        // 1, Alice 2 and Bob 3, so a result sorted by name gives the ids 2, 3, 1.
        for (const QString& name : {QStringLiteral("Carol"), QStringLiteral("Alice"), QStringLiteral("Bob")})
            QVERIFY(InsertUser(m_connector, name));
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QVERIFY(reader.Open(FormatSQL(Sql::SelectUsers, TableName::User)));
        QCOMPARE(reader.GetRowCount(), 3);
        QStringList names;
        QList<quint32> ids;
        while (!reader.IsEOF()) {
            quint32 id = 0;
            QString name;
            QVERIFY(reader.GetFieldValue(1, id));
            QVERIFY(reader.GetFieldValue(2, name));
            ids.append(id);
            names.append(name);
            reader.MoveNext();
        }
        QCOMPARE(names, QStringList({"Alice", "Bob", "Carol"}));
        QCOMPARE(ids, QList<quint32>({2, 3, 1}));
        // Moving on from the end is allowed and stays at the end.
        reader.MoveNext();
        QVERIFY(reader.IsEOF());
        reader.Close();
        QVERIFY(!reader.IsOpen());
        // Closing clears the end mark too. A loop that waits for IsEOF() must therefore run on a
        // reader that was opened, never on a closed one.
        QVERIFY(!reader.IsEOF());
        QCOMPARE(reader.GetRowCount(), -1);
    }

    // A fresh reader answers like a closed one, and closing it without an Open is allowed.
    void rowCountOfANeverOpenedReader()
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QCOMPARE(reader.GetRowCount(), -1);
        QVERIFY(!reader.IsOpen());
        QVERIFY(!reader.IsEOF());
        reader.Close();
    }

    void shortTextsAreCutTo255Units_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        // The two letters make the cut visible: all 255 units kept are `a`, and none of the 45 `b`
        // remains.
        QTest::newRow("300 characters") << "CONCAT(REPEAT('a', 255), REPEAT('b', 45))" << QString(255, u'a');
        QTest::newRow("exactly 255") << "REPEAT('c', 255)" << QString(255, u'c');
        QTest::newRow("empty") << "''" << QString();
        // The limit counts UTF-16 units and not bytes. This character takes two bytes in UTF-8 but
        // one unit, so 255 of the 300 characters come back.
        QTest::newRow("non-ASCII") << "REPEAT(_utf8mb4 x'C3A9', 300)" << QString(255, QChar(0xE9));
        // 255 units would end in the first half of a pair; the half is not kept.
        QTest::newRow("pairs across the limit")
            << "REPEAT(_utf8mb4 x'F09F9880', 200)" << QStringLiteral(u"\U0001F600").repeated(127);
        // The leading `x` shifts the pairs by one: 1 + 127 * 2 = 255 units, so the last pair fits
        // exactly and nothing is dropped beyond the limit.
        QTest::newRow("pairs ending at the limit") << "CONCAT('x', REPEAT(_utf8mb4 x'F09F9880', 200))"
                                                   << QStringLiteral("x") + QStringLiteral(u"\U0001F600").repeated(127);
    }

    void shortTextsAreCutTo255Units()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        QCOMPARE(ReadText(QStringLiteral("SELECT %1;").arg(expression)), expected);
    }

    void storedTextOfFullLengthComesBackWhole()
    {
        // These 255 characters are 255 units but 510 bytes in UTF-8, so a limit counted in bytes
        // anywhere on the way in or out would shorten the text.
        const QString title = QStringLiteral(u"\u00E9").repeated(255);
        QVERIFY(m_connector.ExecuteSQL(
            QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, '%1', '', 0);").arg(title)));
        QCOMPARE(ReadText(QStringLiteral("SELECT `fullname` FROM `IssueUser`;")), title);
    }

    // One variable reused across rows keeps the previous row's value on NULL.
    void nullLeavesTheTargetUnchanged()
    {
        // The first row fills the three variables and the second offers NULL for each, so values
        // still present at the end come from the first row.
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QVERIFY(reader.Open(QStringLiteral("SELECT 5, 'five', TIMESTAMP'2021-03-04 05:06:07' "
                                           "UNION ALL SELECT NULL, NULL, NULL;")));
        quint32 number = 0;
        QString text;
        SQL_TIMESTAMP_STRUCT stamp{};
        QVERIFY(reader.GetFieldValue(1, number));
        QVERIFY(reader.GetFieldValue(2, text));
        QVERIFY(reader.GetFieldValue(3, stamp));
        reader.MoveNext();
        // Without this check the false results below could also come from standing past the last
        // row.
        QVERIFY(!reader.IsEOF());
        // A NULL is reported by the result alone. A caller that ignores it goes on with the
        // previous row's value.
        QVERIFY(!reader.GetFieldValue(1, number));
        QVERIFY(!reader.GetFieldValue(2, text));
        QVERIFY(!reader.GetFieldValue(3, stamp));
        QCOMPARE(number, 5u);
        QCOMPARE(text, QStringLiteral("five"));
        QCOMPARE(stamp.year, SQLSMALLINT(2021));
        QCOMPARE(stamp.month, SQLUSMALLINT(3));
        QCOMPARE(stamp.second, SQLUSMALLINT(7));
    }

    // 4294967295 is 2^32 - 1, the largest value of the type; a read through a signed 32-bit number
    // could not hold it.
    void unsignedNumbersUseTheFull32Bits()
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QVERIFY(reader.Open(QStringLiteral("SELECT 4294967295;")));
        quint32 value = 0;
        QVERIFY(reader.GetFieldValue(1, value));
        QCOMPARE(value, 4294967295u);
    }

    void idReadBackHasOneRow()
    {
        QVERIFY(InsertUser(m_connector, QStringLiteral("first")));
        QVERIFY(InsertUser(m_connector, QStringLiteral("second")));
        quint32 id = 0;
        QVERIFY(ReadBackId(m_connector, TableName::User, id));
        QCOMPARE(id, 2u);
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `fullname` FROM `IssueUser` WHERE `id` = 2;")),
                 QStringLiteral("second"));
    }

    // LAST_INSERT_ID() is kept per connection.
    void interleavedConnectionsReadTheirOwnIds()
    {
        CDatabaseConnector other;
        QVERIFY(other.Connect());
        // Both inserts come before both reads. An id shared by the whole server would then be 2
        // for either connection, while the expected answers are 1 and 2.
        QVERIFY(InsertUser(m_connector, QStringLiteral("mine")));
        QVERIFY(InsertUser(other, QStringLiteral("theirs")));
        quint32 mine = 0;
        quint32 theirs = 0;
        QVERIFY(ReadBackId(m_connector, TableName::User, mine));
        QVERIFY(ReadBackId(other, TableName::User, theirs));
        QCOMPARE(mine, 1u);
        QCOMPARE(theirs, 2u);
    }

    void modifiedReadBack()
    {
        QVERIFY(m_connector.ExecuteSQL(FormatSQL(Sql::InsertIssue, TableName::Data, u"t", u"p", u"c", u"v", u"pl", 1u,
                                                 2u, u"m", 0u, 0u, 0u, u"", u"")));
        quint32 id = 0;
        QVERIFY(ReadBackId(m_connector, TableName::Data, id));
        QCOMPARE(id, 1u);
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QVERIFY(reader.Open(FormatSQL(Sql::SelectModified, TableName::Data, id)));
        QCOMPARE(reader.GetRowCount(), 1);
        SQL_TIMESTAMP_STRUCT stamp{};
        QVERIFY(reader.GetFieldValue(1, stamp));
        // The parts are padded to two digits to match the server's text form: month 3 becomes
        // "03". The year already has four digits and is not padded.
        QCOMPARE(QStringLiteral("%1-%2-%3 %4:%5:%6")
                     .arg(stamp.year)
                     .arg(stamp.month, 2, 10, QChar(u'0'))
                     .arg(stamp.day, 2, 10, QChar(u'0'))
                     .arg(stamp.hour, 2, 10, QChar(u'0'))
                     .arg(stamp.minute, 2, 10, QChar(u'0'))
                     .arg(stamp.second, 2, 10, QChar(u'0')),
                 TestDatabase::QueryValue(QStringLiteral("SELECT `modified` FROM `IssueData` WHERE `id` = 1;")));
    }

    // Long contents are read up to a length the caller knows, never beyond what the column holds.
    void longText_data()
    {
        // The expected length is the smaller of the stored length and the wanted one. The rows
        // with 300 stored characters sit around the 255 units at which short texts are cut: 100
        // stays below, 256 goes one past it, and 0 gives an empty text with a successful read.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << 200000 << 200000 << 200000;
        QTest::newRow("size column smaller") << 200000 << 1000 << 1000;
        QTest::newRow("size column larger") << 2000 << 1000000 << 2000;
        QTest::newRow("short content") << 10 << 10 << 10;
        QTest::newRow("within the first part") << 300 << 100 << 100;
        QTest::newRow("just past the first part") << 300 << 256 << 256;
        QTest::newRow("nothing wanted") << 300 << 0 << 0;
    }

    void longText()
    {
        QFETCH(int, stored);
        QFETCH(int, maxLength);
        QFETCH(int, expected);
        // One extra repetition makes up for the integer division: for 300 units, 300 / 16 + 1 = 19
        // repetitions give 304, cut back to 300. For 10 it is one repetition of 16, cut to 10.
        const QString digits = QStringLiteral("0123456789ABCDEF").repeated(stored / 16 + 1).left(stored);
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        QVERIFY(reader.Open(QStringLiteral("SELECT UNCOMPRESS(COMPRESS('%1'));").arg(digits)));
        QString text;
        QVERIFY(reader.GetLongText(1, maxLength, text));
        // The length is compared separately, so a wrong one is reported with both numbers before
        // the contents are looked at.
        QCOMPARE(text.size(), expected);
        QVERIFY(text == digits.left(expected));
    }

    void longTextKeepsPairsAcrossParts_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("expected");
        const QString smiley = QStringLiteral(u"\U0001F600");
        // The text has 200 characters of two units each, 400 in all. With a limit of 301 the last
        // unit would be the first half of pair 151, so 150 whole pairs, 300 units, are expected.
        QTest::newRow("all") << 400 << smiley.repeated(200);
        QTest::newRow("cut inside a pair") << 301 << smiley.repeated(150);
    }

    void longTextKeepsPairsAcrossParts()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, expected);
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        // The text consists of pairs alone, so a break between parts after an odd number of units
        // falls inside a pair, and the halves must come together again.
        QVERIFY(reader.Open(QStringLiteral("SELECT REPEAT(_utf8mb4 x'F09F9880', 200);")));
        QString text;
        QVERIFY(reader.GetLongText(1, maxLength, text));
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(RecordsetTest)
#include "tst_recordset.moc"
