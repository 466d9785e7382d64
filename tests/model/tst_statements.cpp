/*
 * Runs the client's SQL statements against a test database and reads the results back through
 * recordsets; one data-driven test only compares formatted text. The test database is prepared and
 * the connection opened once, then the tables are reset ahead of each test, so the tests can
 * expect ids that start at 1. The tests write through the shared connector, and the helpers read
 * the id or row just written through that same connection. Column reads go by position, so the
 * lists of forms must follow the column order of the statements.
 */
#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/ContentColumn.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "support/TestDatabase.h"

#include <QTest>

namespace {

// Column values of the current row, each read in the form its column is read by the client.
enum class Form { Number, Text };

// Reads the current row's columns from left to right, one for each entry of forms, and gives them
// as texts so that a whole row can be compared in one step. It does not move the recordset; the
// caller does that.
QStringList ReadRow(CDatabaseRecordset& reader, std::initializer_list<Form> forms)
{
    QStringList row;
    // ODBC counts columns from 1, and each read below moves on by one, so a column cannot be
    // skipped, only left off at the end.
    SQLUSMALLINT column = 1;
    for (const Form form : forms) {
        if (form == Form::Number) {
            quint32 value = 0;
            reader.GetFieldValue(column++, value);
            row.append(QString::number(value));
        } else {
            QString value;
            reader.GetFieldValue(column++, value);
            row.append(value);
        }
    }
    return row;
}

// Declared, not made inside an expression: Clang 14 crashes on such a temporary.
constexpr SqlStatement<SqlKind::Text, SqlKind::Number> TextAndNumber{u"'%s' %u"};
// A statement without placeholders, for the row that calls FormatSQL with no arguments after the
// statement.
constexpr SqlStatement<> SelectOne{u"SELECT 1;"};

// Collects the first column from the current row to the last, keeping the server's order. A result
// without rows gives an empty list, and the recordset is left at its end.
QList<quint32> ReadIds(CDatabaseRecordset& reader)
{
    QList<quint32> ids;
    for (; !reader.IsEOF(); reader.MoveNext()) {
        quint32 id = 0;
        reader.GetFieldValue(1, id);
        ids.append(id);
    }
    return ids;
}

// A content column: the size bytes the server decoded from the stored digits.
QByteArray ReadContent(CDatabaseRecordset& reader, SQLUSMALLINT column, quint32 size)
{
    // Absent content becomes an empty array, so callers cannot tell it from content of no bytes;
    // the test of the size limit compares with an empty array for this reason.
    return ReadContentColumn(reader, column, size).value_or(QByteArray());
}

// The column that gives a content's size in bytes as stored.
quint32 StoredSize(CDatabaseRecordset& reader, SQLUSMALLINT column)
{
    quint32 size = 0;
    reader.GetFieldValue(column, size);
    return size;
}

} // namespace

// The connector is shared because LAST_INSERT_ID() belongs to one connection: an id must be asked
// for on the connection that ran the INSERT.
class StatementsTest : public QObject {
    Q_OBJECT

    CDatabaseConnector m_connector;

    // Gives 0 when the query fails or does not return exactly one row. The tests expect 1 or more,
    // so such a failure shows up in their comparison.
    quint32 LastId(SqlIdentifier table)
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        quint32 id = 0;
        if (reader.Open(FormatSQL(Sql::SelectLastInsertId, table)) && reader.GetRowCount() == 1)
            reader.GetFieldValue(1, id);
        return id;
    }

    // The stamp comes from the server's clock, so its exact value cannot be expected. It starts
    // zeroed, and a year of at least 2000 shows that a real time was stored and read. The chain
    // stops at the first step that fails.
    bool HasModified(SqlIdentifier table, quint32 id)
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        SQL_TIMESTAMP_STRUCT stamp{};
        return reader.Open(FormatSQL(Sql::SelectModified, table, id)) && reader.GetRowCount() == 1 &&
               reader.GetFieldValue(1, stamp) && stamp.year >= 2000;
    }

    // Only the title and the dependencies vary. The other values are fixed, and the guarded update
    // in issues() repeats them as the old values it expects, so a change here must be made there
    // too.
    bool InsertIssue(const QString& title, const QString& dependencies)
    {
        return m_connector.ExecuteSQL(FormatSQL(Sql::InsertIssue, TableName::Data, title, u"Quillet", u"Core", u"1.0",
                                                u"Linux", 2u, 3u, u"M1", 1u, 2u, 3u, dependencies, u"a@example.org"));
    }

    // The ids of the issues whose dependencies name the given id, in ascending order as the
    // statement sorts them.
    QList<quint32> Blocks(quint32 id)
    {
        CDatabaseRecordset reader(m_connector.GetConnectionHandle());
        reader.Open(FormatSQL(Sql::SelectBlocks, TableName::Data, id));
        return ReadIds(reader);
    }

private slots:
    // The database is prepared before the connection is opened; the connection then stays open
    // while init() resets the tables between tests.
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("tst_statements")));
        QVERIFY(m_connector.Connect());
    }

    // Qt Test calls this before each test function and each data row, so the rows of formatting()
    // are reset for as well.
    void init() { QVERIFY(TestDatabase::Reset()); }

    void formatting_data()
    {
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("expected");
        // The table's name is also part of the variable's name: IssueUser gives @IssueUserID.
        QTest::newRow("read-back of an id")
            << FormatSQL(Sql::SelectLastInsertId, TableName::User) << "SELECT @IssueUserID := LAST_INSERT_ID();";
        // The table is passed twice, once for the variable and once for the inner SELECT.
        QTest::newRow("read-back of an id and its time")
            << FormatSQL(Sql::SelectLastInsertIdAndModified, TableName::Note, TableName::Note)
            << "SELECT @IssueNoteID := LAST_INSERT_ID(), (SELECT `modified` FROM `IssueNote` WHERE `id` = "
               "LAST_INSERT_ID());";
        // 4294967295 is the largest 32-bit value; printed as signed it would read -1.
        QTest::newRow("numbers unsigned") << FormatSQL(Sql::SelectModified, TableName::Note, 4294967295u)
                                          << "SELECT `modified` FROM `IssueNote` WHERE `id` = 4294967295;";
        QTest::newRow("zero") << FormatSQL(Sql::DeleteFile, TableName::File, 0u)
                              << "DELETE FROM `IssueFile` WHERE `id` = 0;";
        // The percent signs of the LIKE pattern belong to the statement and must come out single
        // around the number.
        QTest::newRow("percent signs") << FormatSQL(Sql::SelectBlocks, TableName::Data, 12u)
                                       << "SELECT `id` FROM `IssueData` WHERE CONCAT(' ', `dependencies`, ' ') LIKE "
                                          "'% 12 %' ORDER BY `id`;";
        // In a search text, % and _ are data: each gets a backslash so that LIKE matches the
        // character itself. The outer percent signs are the statement's own wildcards.
        QTest::newRow("search fragment") << FormatSQL(Sql::SearchTitle.first, u"a%b_c")
                                         << "WHERE `title` LIKE '%a\\%b\\_c%'";
        // An inserted value is not scanned for placeholders again: its %u stays as text, and 5
        // goes to the statement's own %u.
        QTest::newRow("percent signs in values stay") << FormatSQL(TextAndNumber, u"%s %u %%", 5u) << "'%s %u %%' 5";
        // The length is given because the first byte is zero, which would otherwise end the array
        // at once.
        const QByteArray bytes("\x00\x7F\xFF", 3);
        QTest::newRow("hex digits") << FormatSQL(Sql::InsertNote, TableName::Note, 1u, 2u, 3u, HexDigits{bytes})
                                    << "INSERT INTO `IssueNote` VALUES (DEFAULT, 1, 2, 3, NOW(), COMPRESS('007FFF'));";
        QTest::newRow("no placeholders") << FormatSQL(SelectOne) << "SELECT 1;";
    }

    void formatting()
    {
        QFETCH(QString, formatted);
        QFETCH(QString, expected);
        QCOMPARE(formatted, expected);
    }

    void users()
    {
        // The apostrophe would end the SQL literal if it were not escaped; the reads below show
        // that it is stored unchanged.
        QVERIFY(
            m_connector.ExecuteSQL(FormatSQL(Sql::InsertUser, TableName::User, u"Ann O'Neil", u"ann@example.org", 1u)));
        QCOMPARE(LastId(TableName::User), 1u);
        QVERIFY(m_connector.ExecuteSQL(FormatSQL(Sql::InsertUser, TableName::User, u"Adam", u"", 0u)));
        QCOMPARE(LastId(TableName::User), 2u);
        // The new values come first and the id of the row to change comes last.
        QVERIFY(m_connector.ExecuteSQL(
            FormatSQL(Sql::UpdateUser, TableName::User, u"Adam Smith", u"adam@example.org", 1u, 2u)));
        QCOMPARE(m_connector.m_nRowCount, 1);

        CDatabaseRecordset all(m_connector.GetConnectionHandle());
        QVERIFY(all.Open(FormatSQL(Sql::SelectUsers, TableName::User)));
        // The statement sorts by full name, so Adam Smith with id 2 comes before Ann O'Neil with
        // id 1.
        QCOMPARE(ReadRow(all, {Form::Number, Form::Text, Form::Text, Form::Number}),
                 QStringList({"2", "Adam Smith", "adam@example.org", "1"}));
        all.MoveNext();
        QCOMPARE(ReadRow(all, {Form::Number, Form::Text, Form::Text, Form::Number}),
                 QStringList({"1", "Ann O'Neil", "ann@example.org", "1"}));
        all.Close();

        CDatabaseRecordset one(m_connector.GetConnectionHandle());
        QVERIFY(one.Open(FormatSQL(Sql::SelectUserByName, TableName::User, u"Ann O'Neil")));
        QCOMPARE(one.GetRowCount(), 1);
        // The name is what was searched for and is not among the columns, so three forms are
        // enough.
        QCOMPARE(ReadRow(one, {Form::Number, Form::Text, Form::Number}), QStringList({"1", "ann@example.org", "1"}));
    }

    void issues()
    {
        QVERIFY(InsertIssue(QStringLiteral("First"), QString()));
        QCOMPARE(LastId(TableName::Data), 1u);
        QVERIFY(HasModified(TableName::Data, 1));
        QVERIFY(InsertIssue(QStringLiteral("Second"), QStringLiteral("1")));
        QCOMPARE(LastId(TableName::Data), 2u);
        // The 13 new values come first, then the id 1, then the 13 old values the row must still
        // hold. They repeat what InsertIssue stored with the title First and no dependencies; one
        // difference would leave the row unmatched and the count below at 0.
        QVERIFY(m_connector.ExecuteSQL(FormatSQL(Sql::UpdateIssueUnchanged, TableName::Data, u"First, changed", u"P",
                                                 u"C", u"V", u"W", 6u, 5u, u"M2", 3u, 2u, 1u, u"2",
                                                 u"b@example.org c@example.org", 1u, u"First", u"Quillet", u"Core",
                                                 u"1.0", u"Linux", 2u, 3u, u"M1", 1u, 2u, 3u, u"", u"a@example.org")));
        QCOMPARE(m_connector.m_nRowCount, 1);
        QVERIFY(HasModified(TableName::Data, 1));

        // The 14 columns from the id to the distribution. The time of change is the 15th and is
        // read on its own as a timestamp.
        const std::initializer_list<Form> columns{Form::Number, Form::Text,   Form::Text,   Form::Text, Form::Text,
                                                  Form::Text,   Form::Number, Form::Number, Form::Text, Form::Number,
                                                  Form::Number, Form::Number, Form::Text,   Form::Text};
        CDatabaseRecordset latest(m_connector.GetConnectionHandle());
        // The statement sorts by descending id, so a limit of 1 gives the second issue.
        QVERIFY(latest.Open(FormatSQL(Sql::SelectIssues, TableName::Data, 1u)));
        QCOMPARE(latest.GetRowCount(), 1);
        QCOMPARE(ReadRow(latest, columns), QStringList({"2", "Second", "Quillet", "Core", "1.0", "Linux", "2", "3",
                                                        "M1", "1", "2", "3", "1", "a@example.org"}));
        SQL_TIMESTAMP_STRUCT stamp{};
        QVERIFY(latest.GetFieldValue(15, stamp));
        latest.Close();

        SqlClause clause;
        clause.Append(Sql::SearchTitle.first, u"changed");
        // The first condition brings WHERE and a later one brings AND, so the two forms must be
        // appended in this order. Issue 2 has status 2 and fails both conditions.
        clause.Append(Sql::SearchStatus.further, 6u);
        CDatabaseRecordset found(m_connector.GetConnectionHandle());
        QVERIFY(found.Open(FormatSQL(Sql::SearchIssues, TableName::Data, clause, 100u)));
        QCOMPARE(ReadRow(found, columns), QStringList({"1", "First, changed", "P", "C", "V", "W", "6", "5", "M2", "3",
                                                       "2", "1", "2", "b@example.org c@example.org"}));
        found.MoveNext();
        QVERIFY(found.IsEOF());
    }

    void blocksMatchWholeIds()
    {
        QVERIFY(InsertIssue(QStringLiteral("depends on 12 and 7"), QStringLiteral("12 7")));
        QVERIFY(InsertIssue(QStringLiteral("depends on 7"), QStringLiteral("7")));
        QVERIFY(InsertIssue(QStringLiteral("depends on 127"), QStringLiteral("127")));
        // The stored list and the id are both wrapped in spaces: ' 12 7 ' contains ' 12 ', but '
        // 127 ' does not. For the same reason 1 and 2 find nothing below, though they occur as
        // digits of 12 and 127.
        QCOMPARE(Blocks(12), QList<quint32>({1}));
        QCOMPARE(Blocks(7), QList<quint32>({1, 2}));
        QCOMPARE(Blocks(127), QList<quint32>({3}));
        QCOMPARE(Blocks(1), QList<quint32>());
        QCOMPARE(Blocks(2), QList<quint32>());
    }

    // Contents travel as hex digits through COMPRESS (a file's bytes as the parameter
    // the server turns into them) and come back the same.
    void contents()
    {
        QByteArray file(256 * 64, '\0');
        // The cast keeps the low byte. As 7 is odd, each run of 256 bytes holds every byte value
        // once, zero included.
        for (qsizetype i = 0; i < file.size(); ++i)
            file[i] = static_cast<char>(i * 7);
        const QString noteText = QStringLiteral(u"Note with \u00E9 and \U0001F600");
        // The note's UTF-16 units as raw bytes, two for each unit. The last character takes two
        // units, so the text has 18 units and 36 bytes.
        const QByteArray note(reinterpret_cast<const char*>(noteText.utf16()), noteText.size() * 2);
        const quint32 noteSize = static_cast<quint32>(note.size());
        const quint32 fileSize = static_cast<quint32>(file.size());

        QVERIFY(m_connector.ExecuteSQL(FormatSQL(Sql::InsertNote, TableName::Note, 9u, 1u, noteSize, HexDigits{note})));
        QCOMPARE(LastId(TableName::Note), 1u);
        QVERIFY(HasModified(TableName::Note, 1));
        // The bytes are not part of the statement's text; they are passed beside it for the
        // placeholder of the INSERT.
        QVERIFY(
            m_connector.ExecuteSQL(FormatSQL(Sql::InsertFile, TableName::File, 9u, 1u, u"it's.bin", fileSize), file));
        QCOMPARE(LastId(TableName::File), 1u);
        QVERIFY(HasModified(TableName::File, 1));

        CDatabaseRecordset notes(m_connector.GetConnectionHandle());
        // The first argument is the largest content size to send back, and here it equals the
        // note's size, which still counts as within the limit.
        QVERIFY(notes.Open(FormatSQL(Sql::SelectNotes, noteSize, TableName::Note, 9u)));
        QCOMPARE(ReadRow(notes, {Form::Number, Form::Number, Form::Number}),
                 QStringList({"1", "1", QString::number(noteSize)}));
        // Column 4 is the time of change, which ReadRow did not read; the stored size and the
        // content follow it.
        QCOMPARE(StoredSize(notes, 5), noteSize);
        QCOMPARE(ReadContent(notes, 6, noteSize), note);
        notes.Close();
        // One byte over the limit: the size, and no content.
        QVERIFY(notes.Open(FormatSQL(Sql::SelectNotes, noteSize - 1, TableName::Note, 9u)));
        QCOMPARE(StoredSize(notes, 5), noteSize);
        QCOMPARE(ReadContent(notes, 6, noteSize), QByteArray());
        notes.Close();
        QVERIFY(notes.Open(FormatSQL(Sql::SelectContent, TableName::Note, 1u)));
        // This statement takes no size limit and returns the content as its only column.
        QCOMPARE(ReadContent(notes, 1, noteSize), note);
        notes.Close();

        CDatabaseRecordset files(m_connector.GetConnectionHandle());
        QVERIFY(files.Open(FormatSQL(Sql::SelectFiles, fileSize, TableName::File, 9u)));
        QCOMPARE(ReadRow(files, {Form::Number, Form::Number, Form::Text, Form::Number}),
                 QStringList({"1", "1", "it's.bin", QString::number(fileSize)}));
        // The file name adds a column, so size and content stand one place further right than for
        // notes.
        QCOMPARE(StoredSize(files, 6), fileSize);
        QCOMPARE(ReadContent(files, 7, fileSize), file);
        files.Close();

        QVERIFY(m_connector.ExecuteSQL(FormatSQL(Sql::DeleteFile, TableName::File, 1u)));
        QCOMPARE(m_connector.m_nRowCount, 1);
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueFile`;")), QStringLiteral("0"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_GUILESS_MAIN(StatementsTest)
#include "tst_statements.moc"
