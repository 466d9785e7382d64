/*
 * Tests how CIssueFileList stores, loads, reloads and deletes the files attached to an issue,
 * against a database server. Files go in either through InsertIssueFile or as rows written with
 * plain SQL, which gives control over times, names and ids. In the table a file's content is a
 * compressed text of hex digits, two for each byte, and both the round trip and the size limit
 * rest on that. init() resets the tables and stores one author; m_users is then needed by the
 * loads to turn author ids into users.
 */
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"

#include "model/IssueFileList.h"
#include "model/IssueUserList.h"
#include "model/Timestamp.h"

#include <QRegularExpression>
#include <QTest>

using ModelFixtures::RowValue;

namespace {

// Takes ints so that values such as 0xFF can be written without a cast; a char may be signed. A
// plain string literal would end at the first 0x00.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// Gives 256 bytes, 0x00 to 0xFF, including those that end a C string, quote or escape in SQL, or
// are invalid in UTF-8.
QByteArray AllByteValues()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

} // namespace

// NewFile builds files as the program would insert them, while StoreRow goes around the list.
// Tests use StoreRow where the insert could not produce the wanted row, such as one with a chosen
// or broken date.
class TestIssueFileList : public QObject {
    Q_OBJECT

    CIssueUserItem m_author;
    // The author stored by init() is looked up here when files are loaded; the checks for "Ada"
    // depend on it.
    CIssueUserList m_users;

    // The id stays 0 until InsertIssueFile stores the file. The size is set apart from the
    // content, so both have to be given. SetContent receives a pointer to an array that is often a
    // temporary of the caller; the item must therefore not depend on that array after the call.
    CIssueFileItem NewFile(const QString& name, const QByteArray& content, quint32 issueId = 7) const
    {
        CIssueFileItem file;
        file.m_nIssueID = issueId;
        file.SetAuthor(&m_author);
        file.SetFileName(name);
        file.m_nSize = static_cast<quint32>(content.size());
        file.SetContent(&content);
        return file;
    }

    // A row written the way another tool might: explicit size, content expression and time.
    static void StoreRow(quint32 issueId, const QString& name, quint32 size, const QString& content,
                         const QString& modified = QStringLiteral("NOW()"))
    {
        // The name goes between the quotes unescaped, so it may hold no apostrophe or backslash,
        // and no % followed by a digit, which a later arg() would replace. The time and the
        // content are SQL expressions and are filled in by one call, so neither is searched for
        // place markers. The author is fixed to id 1.
        QVERIFY(
            TestDatabase::Execute(QStringLiteral("INSERT INTO `IssueFile` VALUES (DEFAULT, %1, 1, '%2', %3, %4, %5);")
                                      .arg(issueId)
                                      .arg(name)
                                      .arg(size)
                                      .arg(modified, content)));
    }

    static QStringList Names(const CIssueFileList& list)
    {
        QStringList names;
        for (int i = 0; i < list.GetSize(); ++i)
            names.append(list.GetAt(i)->GetFileName());
        return names;
    }

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestFiles"))); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        // Stores the author and returns the item that NewFile puts into its files. An id of 0
        // would mean that no row was stored.
        m_author = ModelFixtures::StoreAuthor(m_users);
        QVERIFY(m_author.GetID() != 0);
    }

    void storesAndReloads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The expected stored text, in upper case: "ok" is 0x6F 0x6B and so "6F6B".
        QTest::addColumn<QString>("digits");
        QTest::newRow("three bytes") << "a.bin" << Bytes({0x00, 0xFF, 0x41}) << "00FF41";
        QTest::newRow("apostrophes in the name") << "it's Bob's.txt" << QByteArray("x") << "78";
        QTest::newRow("backslash and quotes in the name") << "a\\b \"c\".txt" << QByteArray("ok") << "6F6B";
        QTest::newRow("name ending in a backslash") << "odd\\" << QByteArray("ok") << "6F6B";
        // The content has % and _, the wildcards of LIKE, and must come out as the plain bytes
        // 0x25 and 0x5F.
        QTest::newRow("non-ASCII name") << QStringLiteral("Übersicht – 名前.pdf") << QByteArray("%_") << "255F";
        QTest::newRow("every byte value")
            << "all.bin" << AllByteValues() << QString::fromLatin1(AllByteValues().toHex().toUpper());
    }

    void storesAndReloads()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, digits);

        CIssueFileList list;
        CIssueFileItem file = NewFile(name, content);
        // The insert writes the new id and the server's time into the passed file; the checks
        // below find the row by that id.
        QVERIFY(list.InsertIssueFile(file));
        QVERIFY(file.m_nID != 0);
        const QString table = QStringLiteral("IssueFile");
        // The comparison runs on the server and gives 1 when the unpacked text equals the digits.
        // This checks the stored form itself, which a round trip would not: an error made alike in
        // writing and reading would cancel out there.
        QCOMPARE(RowValue(table, QStringLiteral("UNCOMPRESS(`content`) = '%1'").arg(digits), file.m_nID),
                 QStringLiteral("1"));
        // The size counts the bytes of the file, not the digits: 3 for "00FF41".
        QCOMPARE(RowValue(table, QStringLiteral("`filesize`"), file.m_nID).toInt(), content.size());
        QCOMPARE(RowValue(table, QStringLiteral("UNIX_TIMESTAMP(`modified`)"), file.m_nID).toLongLong(),
                 file.m_timeModified);
        QCOMPARE(list.GetSize(), 1);
        QCOMPARE(list.GetAt(0)->m_nID, file.m_nID);

        // A new list, so that nothing kept by the insert can stand in for the loaded values. Issue
        // 7 is the default of NewFile.
        CIssueFileList loaded;
        QVERIFY(loaded.LoadIssueFiles(7, &m_users));
        QCOMPARE(loaded.GetSize(), 1);
        const CIssueFileItem& back = *loaded.GetAt(0);
        QCOMPARE(back.m_nID, file.m_nID);
        QCOMPARE(back.m_nIssueID, 7u);
        QCOMPARE(back.GetFileName(), name);
        QCOMPARE(back.m_nSize, static_cast<quint32>(content.size()));
        QCOMPARE(back.m_timeModified, file.m_timeModified);
        QVERIFY(back.GetContent());
        QCOMPARE(*back.GetContent(), content);
        QVERIFY(back.GetAuthor());
        QCOMPARE(back.GetAuthor()->GetFullName(), QStringLiteral("Ada"));
    }

    void loadsOldestFirstAndOnlyTheIssuesFiles()
    {
        // The newest file is stored first and gets the lowest id. Ordering by id would thus give
        // newest, oldest, middle, and only ordering by time gives the expected names.
        StoreRow(4, QStringLiteral("newest"), 1, QStringLiteral("COMPRESS('41')"),
                 QStringLiteral("'2024-03-01 00:00:00'"));
        StoreRow(4, QStringLiteral("oldest"), 1, QStringLiteral("COMPRESS('41')"),
                 QStringLiteral("'2024-01-01 00:00:00'"));
        StoreRow(5, QStringLiteral("other issue"), 1, QStringLiteral("COMPRESS('41')"));
        StoreRow(4, QStringLiteral("middle"), 1, QStringLiteral("COMPRESS('41')"),
                 QStringLiteral("'2024-02-01 00:00:00'"));
        CIssueFileList list;
        QVERIFY(list.LoadIssueFiles(4, &m_users));
        QCOMPARE(Names(list),
                 QStringList({QStringLiteral("oldest"), QStringLiteral("middle"), QStringLiteral("newest")}));
    }

    void filesStoredInOneSecondKeepTheirOrder()
    {
        CIssueFileList list;
        // Four inserts in a row usually share one second, so the time alone cannot order them; the
        // load has to settle such ties in the order of storing.
        for (const char* name : {"one", "two", "three", "four"}) {
            CIssueFileItem file = NewFile(QString::fromLatin1(name), QByteArray(name));
            QVERIFY(list.InsertIssueFile(file));
        }
        CIssueFileList loaded;
        QVERIFY(loaded.LoadIssueFiles(7, &m_users));
        QCOMPARE(Names(loaded), Names(list));
    }

    void reloadReplacesTheContentsWithAFinishedLoad()
    {
        StoreRow(6, QStringLiteral("stored"), 1, QStringLiteral("COMPRESS('41')"));
        CIssueFileList list;
        // This file is only in memory. A reload that added to the list instead of replacing it
        // would show both names.
        list.Append(NewFile(QStringLiteral("in memory"), QByteArray("m"), 6));
        QVERIFY(list.ReloadIssueFiles(6, &m_users));
        QCOMPARE(Names(list), QStringList({QStringLiteral("stored")}));
        QVERIFY(list.GetAt(0)->GetAuthor());
        QCOMPARE(list.GetAt(0)->GetAuthor()->GetFullName(), QStringLiteral("Ada"));
    }

    // Dates that sort between valid ones but cannot be converted (month and day 0).
    void reloadThatDoesNotFinishKeepsTheList()
    {
        // The row from 2023 sorts before the broken one, so the load has read a good file by the
        // time it fails. That file must not appear in the list either.
        StoreRow(6, QStringLiteral("stored"), 1, QStringLiteral("COMPRESS('41')"),
                 QStringLiteral("'2023-06-01 00:00:00'"));
        StoreRow(6, QStringLiteral("broken"), 1, QStringLiteral("COMPRESS('41')"),
                 QStringLiteral("'2024-00-00 00:00:00'"));
        CIssueFileList list;
        list.Append(NewFile(QStringLiteral("in memory"), QByteArray("m"), 6));
        // The date is reported through the result, with the value that could not be read, and not
        // as an exception.
        const Result<> reloaded = list.ReloadIssueFiles(6, &m_users);
        QVERIFY(!reloaded);
        QVERIFY(!reloaded.UnreadableValue().isEmpty());
        QCOMPARE(Names(list), QStringList({QStringLiteral("in memory")}));
        {
            // The same rule with another cause: without a connection the list must keep its file
            // too. The attempt count shows that the server was really tried.
            UnreachableServer server;
            QVERIFY(!list.ReloadIssueFiles(6, &m_users));
            QVERIFY(server.Attempts() > 0);
        }
        QCOMPARE(Names(list), QStringList({QStringLiteral("in memory")}));
    }

    void longNameIsCutTo255Characters()
    {
        // The column normally ends at 255 characters, so it is widened to let a name of 300 reach
        // the load.
        QVERIFY(TestDatabase::Execute(QStringLiteral("ALTER TABLE `IssueFile` MODIFY `filename` VARCHAR(400);")));
        const QString name = QString(300, u'n');
        StoreRow(8, name, 1, QStringLiteral("COMPRESS('41')"));
        CIssueFileList list;
        // The result is only kept here and checked further down. A failing check would leave the
        // function at once, with the widened column still in place for the next tests.
        const bool loaded = bool(list.LoadIssueFiles(8, &m_users));
        // The row with 300 characters has to go before the column is made 255 wide again.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(TestDatabase::Execute(QStringLiteral("ALTER TABLE `IssueFile` MODIFY `filename` VARCHAR(255);")));
        QVERIFY(loaded);
        QCOMPARE(list.GetSize(), 1);
        QCOMPARE(list.GetAt(0)->GetFileName(), name.left(255));
    }

    void deleteRemovesRowAndItem()
    {
        CIssueFileList list;
        CIssueFileItem first = NewFile(QStringLiteral("first"), QByteArray("1"));
        CIssueFileItem second = NewFile(QStringLiteral("second"), QByteArray("2"));
        QVERIFY(list.InsertIssueFile(first));
        QVERIFY(list.InsertIssueFile(second));
        QCOMPARE(list.GetSize(), 2);
        // The argument is the list's own element, which the call removes. The reference is dead
        // afterwards, and DeleteIssueFile must not read it after the removal.
        QVERIFY(list.DeleteIssueFile(*list.GetAt(0)));
        QCOMPARE(Names(list), QStringList({QStringLiteral("second")}));
        QCOMPARE(RowValue(QStringLiteral("IssueFile"), QStringLiteral("COUNT(*)"), first.m_nID), QStringLiteral("0"));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueFile")), 1);
    }

    void deleteOfAnIdNotInTheListStillDeletesTheRow()
    {
        // The first row after a reset has id 1, the one given to the stranger below; the kept file
        // gets the next.
        StoreRow(7, QStringLiteral("elsewhere"), 1, QStringLiteral("COMPRESS('41')"));
        CIssueFileList list;
        CIssueFileItem kept = NewFile(QStringLiteral("kept"), QByteArray("k"));
        QVERIFY(list.InsertIssueFile(kept));
        CIssueFileItem stranger;
        stranger.m_nID = 1;
        // False means here that the list had no such item. The row is deleted nevertheless, as the
        // count of 0 shows, so the result does not tell whether the database changed.
        QVERIFY(!list.DeleteIssueFile(stranger));
        QCOMPARE(Names(list), QStringList({QStringLiteral("kept")}));
        QCOMPARE(RowValue(QStringLiteral("IssueFile"), QStringLiteral("COUNT(*)"), 1), QStringLiteral("0"));
    }

    void deleteRemovesOnlyTheFirstItemWithTheId()
    {
        CIssueFileList list;
        // Neither file is stored, so both have id 0, like the unsaved one used for the deletion.
        // No row has that id, and deleting none still counts as success; just the first match
        // leaves the list.
        for (const char* name : {"first", "second"})
            list.Append(NewFile(QString::fromLatin1(name), QByteArray(name)));
        CIssueFileItem unsaved;
        QVERIFY(list.DeleteIssueFile(unsaved));
        QCOMPARE(Names(list), QStringList({QStringLiteral("second")}));
    }

    void failedStatementChangesNothing_data() { ModelFixtures::AddFailureRows({"INSERT", "DELETE"}); }

    void failedStatementChangesNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        CIssueFileList list;
        CIssueFileItem stored = NewFile(QStringLiteral("stored"), QByteArray("s"));
        QVERIFY(list.InsertIssueFile(stored));
        QCOMPARE(list.GetSize(), 1);
        CIssueFileItem file = NewFile(QStringLiteral("new"), QByteArray("n"));
        // Values that the server would not give. They must survive the failed insert, so that the
        // caller's file does not look stored.
        file.m_nID = 41;
        file.m_timeModified = 1234;
        {
            // Lives only in this block, so the fault is over before the rows are counted.
            ServerFault failure(fault, QStringLiteral("IssueFile"), operation);
            QVERIFY(failure.IsActive());
            const Result<> result =
                operation == u"INSERT" ? list.InsertIssueFile(file) : list.DeleteIssueFile(*list.GetAt(0));
            QVERIFY(!result);
            // A reason is given when the list itself refuses a file, as for its size. A failed
            // statement must leave it empty, so callers can tell the two apart.
            QVERIFY(result.RefusedReason().isEmpty());
        }
        QCOMPARE(file.m_nID, 41u);
        QCOMPARE(file.m_timeModified, 1234);
        QCOMPARE(Names(list), QStringList({QStringLiteral("stored")}));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueFile")), 1);
    }

    // The limit is the server's max_allowed_packet: the server writes the file's
    // bytes as hex digits, two per byte, and keeps no longer text. A file whose
    // digits just fit is stored; a byte more is refused before anything is sent,
    // with the file's size and the size of the largest file that fits, which is
    // then stored while one byte more is refused.
    void fileBeyondTheServersLimitIsRefused_data()
    {
        QTest::addColumn<qint64>("excess");
        QTest::newRow("exactly at the limit") << qint64(0);
        QTest::newRow("one byte beyond") << qint64(1);
        QTest::newRow("far beyond") << qint64(1000001);
    }

    void fileBeyondTheServersLimitIsRefused()
    {
        QFETCH(qint64, excess);
        // Read from the server, so the test fits whatever limit is set there.
        const qint64 limit = TestDatabase::QueryValue(QStringLiteral("SELECT @@max_allowed_packet;")).toLongLong();
        QVERIFY(limit > 0);
        // A limit of 16777216 gives 8388608 bytes at excess 0, whose digits fill it exactly. One
        // byte more makes 16777218 digits, two too many.
        const qint64 size = limit / 2 + excess;
        const qint64 wanted = 2 * size;
        const QString name = QStringLiteral("Größe – 大.bin");

        CIssueFileList list;
        CIssueFileItem file = NewFile(name, QByteArray(size, '\0'));
        const Result<> stored = list.InsertIssueFile(file);
        const QString reason = stored.RefusedReason();
        if (excess == 0) {
            QVERIFY(stored);
            QVERIFY(reason.isEmpty());
            QCOMPARE(RowValue(QStringLiteral("IssueFile"), QStringLiteral("`filesize`"), file.m_nID).toLongLong(),
                     size);
            // Every digit is stored: a text beyond the limit would have become NULL.
            QCOMPARE(RowValue(QStringLiteral("IssueFile"), QStringLiteral("LENGTH(UNCOMPRESS(`content`))"), file.m_nID)
                         .toLongLong(),
                     wanted);
            QCOMPARE(list.GetSize(), 1);
        } else {
            QVERIFY(!stored);
            // The pattern is anchored at both ends, so the whole wording is fixed. The first
            // number is the size of the refused file, the second the largest size that fits.
            const QRegularExpressionMatch figures =
                QRegularExpression(QStringLiteral("^too large for the server: the file has (\\d+) bytes, "
                                                  "the largest file it accepts has (\\d+) bytes$"))
                    .match(reason);
            QVERIFY2(figures.hasMatch(), qPrintable(reason));
            QCOMPARE(figures.captured(1).toLongLong(), size);
            QCOMPARE(file.m_nID, 0u);
            QCOMPARE(list.GetSize(), 0);
            QCOMPARE(IssueRows::Count(QStringLiteral("IssueFile")), 0);

            // The size named in the message is put to the test: one byte more must be refused
            // again, and exactly that size must be stored. A rough estimate would fail one of the
            // two.
            const qint64 largest = figures.captured(2).toLongLong();
            QVERIFY(largest < size);
            CIssueFileItem oneMore = NewFile(name, QByteArray(largest + 1, '\0'));
            QVERIFY(!list.InsertIssueFile(oneMore).RefusedReason().isEmpty());
            CIssueFileItem fitting = NewFile(name, QByteArray(largest, '\0'));
            QVERIFY(list.InsertIssueFile(fitting));
            QCOMPARE(list.GetSize(), 1);
        }
    }
};

// File lists need no window, so the tests run with a QCoreApplication and work without a display.
QTEST_GUILESS_MAIN(TestIssueFileList)
#include "tst_issuefilelist.moc"
