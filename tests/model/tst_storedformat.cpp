// The bytes a note and an attachment leave in `content` are exactly the stored
// format, COMPRESS of the upper-case hex digits of the content (for a note its
// UTF-16LE text with the terminating zero unit), on a server whose own default
// character set is latin1, for texts outside the Basic Multilingual Plane too.
// The expected digits are made here with Qt's own hex conversion, apart from the
// client's codec. The server's settings are changed for the run, so the test
// runs alone (RUN_SERIAL).
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include "model/IssueFileList.h"
#include "model/IssueNoteList.h"
#include "model/IssueUserList.h"

#include <QTest>

using ModelFixtures::RowValue;

namespace {

const QStringList ServerCharacterSets{
    QStringLiteral("character_set_server"),  QStringLiteral("collation_server"),
    QStringLiteral("character_set_client"),  QStringLiteral("character_set_connection"),
    QStringLiteral("character_set_results"), QStringLiteral("collation_connection")};

QByteArray NoteContent(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
}

QString Digits(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

class TestStoredFormat : public QObject {
    Q_OBJECT

    CIssueUserItem m_author;
    CIssueUserList m_users;
    QStringList m_previousSettings;

    // The stored `content` equals the server's COMPRESS of the digits, byte for
    // byte (a binary comparison of the whole column; a text read would be cut short).
    static void VerifyStoredContent(const QString& table, quint32 id, const QString& digits)
    {
        QCOMPARE(RowValue(table, QStringLiteral("UNCOMPRESS(`content`) = BINARY '%1'").arg(digits), id),
                 QStringLiteral("1"));
        QCOMPARE(RowValue(table, QStringLiteral("`content` = COMPRESS('%1')").arg(digits), id), QStringLiteral("1"));
        QCOMPARE(RowValue(table, QStringLiteral("LENGTH(UNCOMPRESS(`content`))"), id).toInt(), digits.size());
    }

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("QuilletTestStoredFormat"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        QStringList latin1;
        for (const QString& variable : ServerCharacterSets) {
            m_previousSettings.append(
                QStringLiteral("SET GLOBAL %1 = '%2';")
                    .arg(variable, TestDatabase::QueryValue(QStringLiteral("SELECT @@GLOBAL.%1;").arg(variable))));
            latin1.append(QStringLiteral("SET GLOBAL %1 = '%2';")
                              .arg(variable, variable.startsWith(u"collation") ? QStringLiteral("latin1_swedish_ci")
                                                                               : QStringLiteral("latin1")));
        }
        QVERIFY(TestDatabase::Execute(latin1));
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT @@GLOBAL.character_set_server;")),
                 QStringLiteral("latin1"));
    }

    void cleanupTestCase() { QVERIFY(TestDatabase::Execute(m_previousSettings)); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        m_author = ModelFixtures::StoreAuthor(m_users);
        QVERIFY(m_author.GetID() != 0);
    }

    void noteContentIsTheStoredFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QStringLiteral("Hi");
        QTest::newRow("Latin-1 and CJK") << QStringLiteral("Grüße, 名前");
        QTest::newRow("outside the BMP") << QStringLiteral(u"😀 𝄞 \U0010FFFD end");
        QTest::newRow("empty") << QString();
    }

    void noteContentIsTheStoredFormat()
    {
        QFETCH(QString, text);
        const QByteArray content = NoteContent(text);
        CIssueNoteItem note;
        note.m_nIssueID = 7;
        note.SetAuthor(&m_author);
        note.m_nSize = static_cast<quint32>(content.size());
        note.SetContent(&content);
        CIssueNoteList list;
        QVERIFY(list.InsertIssueNote(note));
        QVERIFY(note.m_nID != 0);
        VerifyStoredContent(QStringLiteral("IssueNote"), note.m_nID, Digits(content));

        CIssueNoteList loaded;
        QVERIFY(loaded.LoadIssueNotes(7, &m_users));
        QCOMPARE(loaded.GetSize(), 1);
        QVERIFY(loaded.GetAt(0)->GetContent());
        QCOMPARE(*loaded.GetAt(0)->GetContent(), content);
        QCOMPARE(loaded.GetAt(0)->GetAuthor()->GetFullName(), m_author.GetFullName());
    }

    void fileContentIsTheStoredFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray every(512, '\0');
        for (int i = 0; i < every.size(); ++i)
            every[i] = static_cast<char>(i * 7);
        QTest::newRow("every byte value") << QStringLiteral("all.bin") << every;
        QTest::newRow("name outside the BMP") << QStringLiteral(u"😀 файл 𝄞.txt") << QByteArray("\xF0\x9F\x98\x80", 4);
        QTest::newRow("one byte") << QStringLiteral("it's.bin") << QByteArray("\x00", 1);
        QTest::newRow("empty") << QStringLiteral("empty") << QByteArray();
    }

    void fileContentIsTheStoredFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        CIssueFileItem file;
        file.m_nIssueID = 7;
        file.SetAuthor(&m_author);
        file.SetFileName(name);
        file.m_nSize = static_cast<quint32>(bytes.size());
        file.SetContent(&bytes);
        CIssueFileList list;
        QVERIFY(list.InsertIssueFile(file));
        QVERIFY(file.m_nID != 0);
        const QString table = QStringLiteral("IssueFile");
        VerifyStoredContent(table, file.m_nID, Digits(bytes));
        QCOMPARE(RowValue(table, QStringLiteral("HEX(`filename`)"), file.m_nID), Digits(name.toUtf8()));

        CIssueFileList loaded;
        QVERIFY(loaded.LoadIssueFiles(7, &m_users));
        QCOMPARE(loaded.GetSize(), 1);
        QCOMPARE(loaded.GetAt(0)->GetFileName(), name);
        QCOMPARE(loaded.GetAt(0)->GetContent() ? *loaded.GetAt(0)->GetContent() : QByteArray(), bytes);
    }
};

QTEST_GUILESS_MAIN(TestStoredFormat)
#include "tst_storedformat.moc"
