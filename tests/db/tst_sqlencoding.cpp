/*
 * Checks how texts and bytes are made fit for SQL: the escaping for string literals and LIKE
 * patterns, the conversion between byte blocks and hexadecimal digits held as UTF-16 units, and
 * the trip of difficult texts to a real server and back. The pure conversions come first, tested
 * against fixed tables and by converting there and back. The database tests then write through the
 * client's own statements, read through its recordsets and compare with what the server itself
 * reports. There the row ids follow the order of insertion, so text i is expected under id i + 1.
 */
#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/ReadRows.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "support/TestDatabase.h"

#include <QTest>

#include <cstring>

namespace {

// Gives the text's UTF-16 units as raw bytes in the machine's order, without the closing zero
// unit: "7E12" becomes 8 bytes. The bytes are copied, so the block may outlive the text.
QByteArray Utf16Block(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QString TextOf(const QByteArray& block)
{
    return QString(reinterpret_cast<const QChar*>(block.constData()), block.size() / 2);
}

// The server-wide mode that would let a quote end a literal; removed again when done.
class GlobalNoBackslashEscapes {
public:
    // A session takes over the global mode when it connects, so the object must exist before the
    // connection that is to meet the mode.
    explicit GlobalNoBackslashEscapes(bool active) : m_active(active)
    {
        if (m_active)
            m_set = TestDatabase::Execute(
                QStringLiteral("SET GLOBAL sql_mode = CONCAT(@@GLOBAL.sql_mode, ',NO_BACKSLASH_ESCAPES');"));
    }
    // Runs on an early return from a failed check too, so the mode does not stay behind for later
    // tests. The list is wrapped in commas so that the name matches as a whole entry wherever it
    // stands: "A,NO_BACKSLASH_ESCAPES" becomes ",A,NO_BACKSLASH_ESCAPES,", then ",A,", and TRIM
    // leaves "A".
    ~GlobalNoBackslashEscapes()
    {
        if (m_active)
            TestDatabase::Execute(
                QStringLiteral("SET GLOBAL sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@GLOBAL.sql_mode, ','), "
                               "',NO_BACKSLASH_ESCAPES,', ','));"));
    }
    GlobalNoBackslashEscapes(const GlobalNoBackslashEscapes&) = delete;
    GlobalNoBackslashEscapes& operator=(const GlobalNoBackslashEscapes&) = delete;

    bool Ok() const { return !m_active || m_set; }

private:
    bool m_active;
    bool m_set = false;
};

// The position of a text matters: hostileTextsRoundTrip expects text i in the row with id i + 1.
// It also looks users up by name and wants one row, so no two texts may compare equal on the
// server.
QStringList HostileTexts()
{
    return {
        QStringLiteral("O'Brien"),
        QStringLiteral("say \"cheese\""),
        QStringLiteral("ends in a backslash\\"),
        QStringLiteral("\\'"),
        QStringLiteral("'; DELETE FROM `IssueUser`; -- "),
        QStringLiteral("C:\\new\\table\\0\\Z\\b"),
        QStringLiteral("100% _sure_"),
        QStringLiteral("\\%\\_ already escaped"),
        QStringLiteral("tab\tline\nreturn\rctrl-z\x1A"
                       "bell\x07"
                       "del\x7F"),
        QStringLiteral(u"astral \U0001F600\U0001D11E mixed \u00E9\u20AC"),
        QStringLiteral("''\"\"\\\\"),
        QStringLiteral("n") + QChar(0),
        QStringLiteral("%s%s%s%s") + QChar(0),
        QStringLiteral("%n%n") + QChar(0) + QStringLiteral("after"),
        QStringLiteral("%% 100%% %d"),
        QString(QChar(0)) + QStringLiteral("\\0") + QChar(0),
    };
}

} // namespace

class SqlEncodingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("tst_sqlencoding"))); }

    void escaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("apostrophe") << "O'Brien"
                                    << "O\\'Brien"
                                    << "O\\'Brien";
        // LIKE unescapes once more: a backslash in a pattern becomes four.
        QTest::newRow("trailing backslash") << "dir\\"
                                            << "dir\\\\"
                                            << "dir\\\\\\\\";
        // In the literal the backslash doubles and the apostrophe gets its own, three backslashes
        // in a row. In the pattern the first becomes four, so five stand before the apostrophe.
        QTest::newRow("backslash then apostrophe") << "\\'"
                                                   << "\\\\\\'"
                                                   << "\\\\\\\\\\'";
        QTest::newRow("double quote") << "\""
                                      << "\\\""
                                      << "\\\"";
        // A percent sign is ordinary in a literal but a wildcard in LIKE. The server's string
        // parser leaves \% as it is, so a single backslash reaches LIKE and is enough.
        QTest::newRow("percent") << "100%"
                                 << "100%"
                                 << "100\\%";
        QTest::newRow("underscore") << "a_b"
                                    << "a_b"
                                    << "a\\_b";
        QTest::newRow("escaped percent") << "\\%"
                                         << "\\\\%"
                                         << "\\\\\\\\\\%";
        // U+0000 becomes a backslash and the digit 0. The zero is added as a QChar, since a plain
        // char string would end at it.
        QTest::newRow("NUL") << QStringLiteral("n") + QChar(0) + QStringLiteral("%s") << QStringLiteral("n\\0%s")
                             << QStringLiteral("n\\0\\%s");
        QTest::newRow("backslash then NUL")
            << QStringLiteral("\\") + QChar(0) << QStringLiteral("\\\\\\0") << QStringLiteral("\\\\\\\\\\0");
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("nothing to escape")
            << QStringLiteral(u"plain \U0001F600\t") << QStringLiteral(u"plain \U0001F600\t")
            << QStringLiteral(u"plain \U0001F600\t");
    }

    void escaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QFETCH(QString, pattern);
        QCOMPARE(EscapeSQLString(text), literal);
        QCOMPARE(EscapeSQLLike(text), pattern);
    }

    void binaryToHex_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("digits");
        QTest::newRow("three bytes") << QByteArray("\x00\xAF\x10", 3) << "00AF10";
        // 0xFF and 0x80 are negative where char is signed, so a table index taken from the char
        // without a cast to unsigned would go wrong here.
        QTest::newRow("extremes") << QByteArray("\xFF\x01\x7F\x80", 4) << "FF017F80";
    }

    void binaryToHex()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, digits);
        QByteArray text;
        QVERIFY(BinaryToHex(&bytes, &text));
        QCOMPARE(text.size(), 4 * bytes.size());
        QCOMPARE(TextOf(text), digits);
        // The text is followed by a zero unit.
        QCOMPARE(text.constData()[text.size()], '\0');
        // QByteArray itself promises one zero byte behind its data; the second half of the zero
        // unit has to come from BinaryToHex.
        QCOMPARE(text.constData()[text.size() + 1], '\0');
        QByteArray back;
        QVERIFY(HexToBinary(&text, &back));
        QCOMPARE(back, bytes);
    }

    void everyByteValueRoundTrips()
    {
        QByteArray bytes(256, '\0');
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        QByteArray text;
        QVERIFY(BinaryToHex(&bytes, &text));
        QCOMPARE(TextOf(text).left(8), QStringLiteral("00010203"));
        QCOMPARE(TextOf(text).right(4), QStringLiteral("FEFF"));
        QByteArray back;
        QVERIFY(HexToBinary(&text, &back));
        QCOMPARE(back, bytes);
    }

    // Units outside the table count as 255, a zero unit as 16, modulo 256.
    void hexToBinary_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("digits") << "00AF10" << QByteArray("\x00\xAF\x10", 3);
        QTest::newRow("not a digit") << "0g" << QByteArray("\xFF", 1);
        // Small letters are outside the table: 255 * 16 + 255 = 4335, which is 239 or 0xEF modulo
        // 256.
        QTest::newRow("lower case") << "af" << QByteArray("\xEF", 1);
        QTest::newRow("beyond ASCII") << QStringLiteral(u"1\u00E9") << QByteArray("\x0F", 1);
        // The low bytes are those of '0' and 'A'. Cutting the units down to a byte would give
        // 0x0A; taken whole, both count as 255.
        QTest::newRow("same low byte as a digit") << QStringLiteral(u"\u0130\u0141") << QByteArray("\xEF", 1);
        QTest::newRow("zero units") << QString(2, QChar(0)) << QByteArray("\x10", 1);
        QTest::newRow("zero unit low") << QStringLiteral("1") + QChar(0) << QByteArray("\x20", 1);
        QTest::newRow("odd digit ignored") << "ABC" << QByteArray("\xAB", 1);
    }

    void hexToBinary()
    {
        QFETCH(QString, digits);
        QFETCH(QByteArray, bytes);
        const QByteArray text = Utf16Block(digits);
        QByteArray decoded;
        QVERIFY(HexToBinary(&text, &decoded));
        QCOMPARE(decoded.toHex(), bytes.toHex());
        QCOMPARE(decoded.constData()[decoded.size()], '\0');
    }

    void trailingPartialUnitsAreIgnored_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("1 byte") << 1;
        QTest::newRow("2 bytes") << 2;
        QTest::newRow("3 bytes") << 3;
    }

    void trailingPartialUnitsAreIgnored()
    {
        QFETCH(int, extra);
        // Four bytes hold the digits 7 and E. The extra 1 to 3 bytes are half a unit, the unit 1,
        // or that unit and half of the next, none enough for a second byte.
        const QByteArray text = Utf16Block(QStringLiteral("7E12")).left(4 + extra);
        QByteArray decoded;
        QVERIFY(HexToBinary(&text, &decoded));
        QCOMPARE(decoded, QByteArray("\x7E", 1));
        // Fewer than four bytes hold no pair of digits: the call succeeds and empties the output,
        // which still held 0x7E.
        const QByteArray partOnly = text.left(extra);
        QVERIFY(HexToBinary(&partOnly, &decoded));
        QCOMPARE(decoded.size(), 0);
    }

    // A block need not start on an even address.
    void unalignedInput()
    {
        QByteArray storage(1, 'x');
        storage += Utf16Block(QStringLiteral("C0FFEE"));
        // fromRawData does not copy, so the block really begins one byte into storage; storage
        // must stay alive and unchanged while text is used.
        const QByteArray text = QByteArray::fromRawData(storage.constData() + 1, storage.size() - 1);
        QByteArray decoded;
        QVERIFY(HexToBinary(&text, &decoded));
        QCOMPARE(decoded, QByteArray("\xC0\xFF\xEE", 3));
    }

    // Long inputs go through the wide path: every unit value, as high and as low digit.
    void everyUnitDecodesByTheRule()
    {
        const QString table = QStringLiteral("0123456789ABCDEF");
        // The decoding rule written out plainly, as the measure for HexToBinary. Zero is tested
        // first because it is not in the table either and would otherwise count as 255.
        const auto valueOf = [&](char16_t unit) {
            return unit == 0 ? 16 : table.indexOf(QChar(unit)) < 0 ? 255 : table.indexOf(QChar(unit));
        };
        QString digits;
        QByteArray expected;
        for (int i = 0; i < 0x10000; ++i) {
            const char16_t high = static_cast<char16_t>(i);
            // 7 is odd, so i * 7 modulo 65536 takes each value once, and the low digit also runs
            // through all units, in another order than the high one.
            const char16_t low = static_cast<char16_t>(0xFFFF - i * 7);
            digits.append(QChar(high));
            digits.append(QChar(low));
            expected.append(static_cast<char>((valueOf(high) * 16 + valueOf(low)) % 256));
        }
        for (const int offset : {0, 1, 3}) {
            QByteArray storage(offset, 'x');
            storage += Utf16Block(digits);
            const QByteArray text = QByteArray::fromRawData(storage.constData() + offset, storage.size() - offset);
            QByteArray decoded;
            QVERIFY(HexToBinary(&text, &decoded));
            QVERIFY2(decoded == expected, qPrintable(QString::number(offset)));
        }
    }

    void longBlocksOfEveryLengthRoundTrip()
    {
        QByteArray bytes;
        // The byte is added at the end of the pass, so the lengths run from 0 to 99, and the first
        // pass converts an empty block.
        for (int i = 0; i < 100; ++i) {
            const QString expected = QString::fromLatin1(bytes.toHex().toUpper());
            QByteArray text;
            QVERIFY(BinaryToHex(&bytes, &text));
            QCOMPARE(TextOf(text), expected);
            QByteArray back;
            QVERIFY(HexToBinary(&text, &back));
            QCOMPARE(back, bytes);
            bytes.append(static_cast<char>(i * 37 + 11));
        }
    }

    // The output block's memory may be reused; the result is the same.
    void outputBlockIsReplaced()
    {
        const QByteArray bytes("\x01\x23\x45", 3);
        QByteArray text(1000, 'z');
        // Shares its memory with text until one of them is changed; writing into that memory
        // without detaching would show up here as changed 'z' bytes.
        const QByteArray shared = text;
        QVERIFY(BinaryToHex(&bytes, &text));
        QCOMPARE(TextOf(text), QStringLiteral("012345"));
        // Six digits take 12 bytes, so the zero unit lies at 12 and 13, where the old content had
        // 'z'.
        QCOMPARE(text.constData()[12], '\0');
        QCOMPARE(text.constData()[13], '\0');
        QCOMPARE(shared, QByteArray(1000, 'z'));

        QByteArray big(4000, 'q');
        QVERIFY(BinaryToHex(&bytes, &big));
        QCOMPARE(big.size(), 12);
        QCOMPARE(TextOf(big), QStringLiteral("012345"));
        QVERIFY(HexToBinary(&text, &big));
        QCOMPARE(big, bytes);
    }

    void oneBlockAsInputAndOutput()
    {
        QByteArray block("\xAB\xCD", 2);
        // With room for 100 bytes, the 8 bytes of digits fit without new memory. Written straight
        // over the input, the first digit would destroy 0xCD before it is read.
        block.reserve(100);
        QVERIFY(BinaryToHex(&block, &block));
        QCOMPARE(TextOf(block), QStringLiteral("ABCD"));
        QVERIFY(HexToBinary(&block, &block));
        QCOMPARE(block, QByteArray("\xAB\xCD", 2));
    }

    // Nothing in gives nothing out: the call succeeds and the output becomes a null block, which
    // is stricter than an empty one.
    void emptyBlocksHoldNoMemory()
    {
        const QByteArray empty;
        QByteArray out("left over");
        QVERIFY(BinaryToHex(&empty, &out));
        QVERIFY(out.isNull());
        out = "left over";
        QVERIFY(HexToBinary(&empty, &out));
        QVERIFY(out.isNull());
    }

    void missingBlocksFail()
    {
        const QByteArray some("ab");
        QByteArray out("kept");
        QVERIFY(!BinaryToHex(nullptr, &out));
        QVERIFY(!BinaryToHex(&some, nullptr));
        QVERIFY(!HexToBinary(nullptr, &out));
        QVERIFY(!HexToBinary(&some, nullptr));
        QCOMPARE(out, QByteArray("kept"));
    }

    // Inserted through the client's statements and read back unchanged, also when
    // the server has been configured to treat backslashes as ordinary characters.
    void hostileTextsRoundTrip_data()
    {
        QTest::addColumn<bool>("noBackslashEscapes");
        QTest::newRow("default server") << false;
        QTest::newRow("server with NO_BACKSLASH_ESCAPES") << true;
    }

    void hostileTextsRoundTrip()
    {
        QFETCH(bool, noBackslashEscapes);
        QVERIFY(TestDatabase::Reset());
        // Declared before the connections, so they start under the mode and it is taken away after
        // they are gone.
        const GlobalNoBackslashEscapes mode(noBackslashEscapes);
        QVERIFY(mode.Ok());
        const QStringList texts = HostileTexts();

        CDatabaseConnector writer;
        QVERIFY(writer.Connect());
        if (noBackslashEscapes) {
            // The global mode must be set and the session's must lack it. This shows that the
            // client's connection has a mode of its own, without which a backslash would not
            // escape a quote.
            CDatabaseRecordset modes(writer.GetConnectionHandle());
            QVERIFY(modes.Open(QStringLiteral("SELECT @@GLOBAL.sql_mode, @@SESSION.sql_mode;")));
            QString global;
            QString session;
            QVERIFY(modes.GetFieldValue(1, global));
            QVERIFY(modes.GetFieldValue(2, session));
            QVERIFY2(global.contains(QStringLiteral("NO_BACKSLASH_ESCAPES")), qPrintable(global));
            QVERIFY2(!session.contains(QStringLiteral("NO_BACKSLASH_ESCAPES")), qPrintable(session));
            // In strict mode the server reports a value that does not fit instead of cutting it
            // short.
            QVERIFY(session.contains(QStringLiteral("STRICT_TRANS_TABLES")));
        }
        for (const QString& text : texts) {
            QVERIFY2(writer.ExecuteSQL(FormatSQL(Sql::InsertUser, TableName::User, text, text, 0u)), qPrintable(text));
            QVERIFY(writer.ExecuteSQL(FormatSQL(Sql::InsertIssue, TableName::Data, text, u"", u"", u"", u"", 1u, 1u,
                                                u"", 0u, 0u, 0u, u"", text)));
        }
        writer.Close();

        CDatabaseConnector reader;
        QVERIFY(reader.Connect());
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const QString& text = texts[i];
            CDatabaseRecordset user(reader.GetConnectionHandle());
            QVERIFY(user.Open(FormatSQL(Sql::SelectUserByName, TableName::User, text)));
            QCOMPARE(user.GetRowCount(), 1);
            quint32 id = 0;
            QString email;
            QVERIFY(user.GetFieldValue(1, id));
            QVERIFY(user.GetFieldValue(2, email));
            QCOMPARE(id, quint32(i + 1));
            // The stored bytes are the text's, U+0000 included, and both reads give it back.
            QCOMPARE(TestDatabase::QueryValue(
                         QStringLiteral("SELECT HEX(`emailaddr`) FROM `IssueUser` WHERE `id` = %1;").arg(id)),
                     QString::fromLatin1(text.toUtf8().toHex().toUpper()));
            QCOMPARE(email, text);
            {
                // A second way to read the column; it too must go past an embedded U+0000, where a
                // C string would end.
                CDatabaseRecordset whole(reader.GetConnectionHandle());
                QVERIFY(whole.Open(FormatSQL(Sql::SelectUserByName, TableName::User, text)));
                QCOMPARE(ReadWholeText(whole, 2), text);
            }
        }

        // Each text as a search pattern matches its characters literally (issue i + 1 has text i).
        for (const QString& text : texts) {
            SqlClause clause;
            clause.Append(Sql::SearchTitle.first, text);
            CDatabaseRecordset search(reader.GetConnectionHandle());
            QVERIFY(search.Open(FormatSQL(Sql::SearchIssues, TableName::Data, clause, 100u)));
            QList<quint32> found;
            while (!search.IsEOF()) {
                quint32 id = 0;
                QVERIFY(search.GetFieldValue(1, id));
                found.append(id);
                search.MoveNext();
            }
            QList<quint32> expected;
            // Counts down because the rows are expected with the highest id first and the lists
            // are compared in order. The text "n" with U+0000 occurs in texts 11 and 13, so the
            // expected ids are 14 and 12.
            for (qsizetype i = texts.size() - 1; i >= 0; --i) {
                if (texts[i].contains(text, Qt::CaseInsensitive))
                    expected.append(quint32(i + 1));
            }
            QVERIFY2(found == expected, qPrintable(text));
        }
    }

    // Any text of 255 characters is kept, and distinct characters stay distinct.
    void columnsHoldAnyUnicodeText()
    {
        QVERIFY(TestDatabase::Reset());
        // 255 characters of three UTF-8 bytes are 765 bytes; 127 emoji are 254 UTF-16 units but
        // 508 bytes. The two smileys differ in the last character alone, so a comparison that took
        // them as equal would find two rows below.
        const QStringList names{QString(255, QChar(0x4E2D)), QStringLiteral(u"\U0001F600").repeated(127),
                                QStringLiteral(u"Smiley \U0001F600"), QStringLiteral(u"Smiley \U0001F60E")};
        CDatabaseConnector connector;
        QVERIFY(connector.Connect());
        for (const QString& name : names)
            QVERIFY(connector.ExecuteSQL(FormatSQL(Sql::InsertUser, TableName::User, name, u"", 0u)));
        for (qsizetype i = 0; i < names.size(); ++i) {
            CDatabaseRecordset reader(connector.GetConnectionHandle());
            QVERIFY(reader.Open(FormatSQL(Sql::SelectUserByName, TableName::User, names[i])));
            QCOMPARE(reader.GetRowCount(), 1);
            quint32 id = 0;
            QVERIFY(reader.GetFieldValue(1, id));
            QCOMPARE(id, quint32(i + 1));
        }
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `fullname` FROM `IssueUser` WHERE `id` = 1;")),
                 names[0]);
    }
};

QTEST_GUILESS_MAIN(SqlEncodingTest)
#include "tst_sqlencoding.moc"
