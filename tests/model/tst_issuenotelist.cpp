/*
 * Stores notes through the list or as raw rows, loads them into a fresh or reused list, and
 * compares texts, sizes, times and authors. A note travels as text, then as UTF-16 bytes with a
 * closing zero, then as compressed hex digits in the table, and the tests look at it at each of
 * these stages. init resets the tables and stores one author, whom NewNote sets on the notes it
 * builds and whose list the loads here are given.
 */
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"

#include "model/IssueNoteList.h"
#include "model/IssueUserList.h"
#include "model/NoteContent.h"
#include "model/Timestamp.h"

#include <QTest>

using ModelFixtures::RowValue;

class TestIssueNoteList : public QObject {
    Q_OBJECT

    CIssueUserItem m_author;
    // Lets a load turn the author id of a row into a user; it has to hold the stored author before
    // notes are loaded.
    CIssueUserList m_users;

    CIssueNoteItem NewNote(const QString& text, quint32 issueId = 7) const
    {
        CIssueNoteItem note;
        note.m_nIssueID = issueId;
        note.SetAuthor(&m_author);
        const QByteArray content = NoteContentFromText(text);
        // The size counts the bytes before they are written as hex digits: "Hi" gives 6, though
        // its row holds 12 digits.
        note.m_nSize = static_cast<quint32>(content.size());
        note.SetContent(&content);
        return note;
    }

    // Content and time are SQL expressions that bring their own quotes, so a test can pass a
    // COMPRESS call or a date no client would write. The time comes before the content in the
    // table, the reverse of the parameters.
    static void StoreRow(quint32 issueId, quint32 authorId, quint32 size, const QString& content,
                         const QString& modified)
    {
        QVERIFY(TestDatabase::Execute(QStringLiteral("INSERT INTO `IssueNote` VALUES (DEFAULT, %1, %2, %3, %4, %5);")
                                          .arg(issueId)
                                          .arg(authorId)
                                          .arg(size)
                                          .arg(modified, content)));
    }

    static QStringList Texts(const CIssueNoteList& list)
    {
        QStringList texts;
        for (int i = 0; i < list.GetSize(); ++i) {
            const CIssueNoteItem& note = *list.GetAt(i);
            // "(none)" keeps a note without content apart from one whose text is empty.
            texts.append(note.GetContent() ? NoteTextFromContent(*note.GetContent()) : QStringLiteral("(none)"));
        }
        return texts;
    }

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestNotes"))); }

    void init()
    {
        QVERIFY(TestDatabase::Reset());
        m_author = ModelFixtures::StoreAuthor(m_users);
        QVERIFY(m_author.GetID() != 0);
    }

    void hiIsStoredAsDigits()
    {
        CIssueNoteList list;
        CIssueNoteItem note = NewNote(QStringLiteral("Hi"));
        QCOMPARE(note.m_nSize, 6u);
        QVERIFY(list.InsertIssueNote(note));
        QVERIFY(note.m_nID != 0);
        const QString table = QStringLiteral("IssueNote");
        QCOMPARE(RowValue(table, QStringLiteral("`notesize`"), note.m_nID), QStringLiteral("6"));
        // Two bytes for each character, low byte first: 4800 is H, 6900 is i, and 0000 closes the
        // text.
        QCOMPARE(RowValue(table, QStringLiteral("UNCOMPRESS(`content`)"), note.m_nID), QStringLiteral("480069000000"));
        // The insert must leave in the item the time the row really has, in seconds since 1970.
        QCOMPARE(RowValue(table, QStringLiteral("UNIX_TIMESTAMP(`modified`)"), note.m_nID).toLongLong(),
                 note.m_timeModified);

        CIssueNoteList loaded;
        QVERIFY(loaded.LoadIssueNotes(7, &m_users));
        QCOMPARE(loaded.GetSize(), 1);
        const CIssueNoteItem& back = *loaded.GetAt(0);
        QCOMPARE(back.m_nID, note.m_nID);
        QCOMPARE(back.m_nIssueID, 7u);
        QCOMPARE(back.m_nSize, 6u);
        QCOMPARE(back.m_timeModified, note.m_timeModified);
        QVERIFY(back.GetContent() && back.GetAuthor());
        // The length is given because the zero bytes would otherwise end the array after "H".
        QCOMPARE(*back.GetContent(), QByteArray("H\0i\0\0\0", 6));
        QCOMPARE(back.GetAuthor()->GetID(), m_author.GetID());
    }

    void textsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        // Must come back as content that is present but holds no text, not as missing content.
        QTest::newRow("empty text") << QString();
        QTest::newRow("characters SQL escapes") << QStringLiteral("it's \"quoted\" \\ 100% a_b");
        // The last character lies outside the 16-bit range and takes two UTF-16 units, which must
        // survive together.
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße, 名前 😀");
        QTest::newRow("long") << QString(100000, u'w');
    }

    void textsRoundTrip()
    {
        QFETCH(QString, text);
        CIssueNoteList list;
        CIssueNoteItem note = NewNote(text);
        QVERIFY(list.InsertIssueNote(note));
        CIssueNoteList loaded;
        QVERIFY(loaded.LoadIssueNotes(7, &m_users));
        QCOMPARE(loaded.GetSize(), 1);
        QCOMPARE(loaded.GetAt(0)->m_nSize, note.m_nSize);
        QVERIFY(loaded.GetAt(0)->GetContent());
        QCOMPARE(NoteTextFromContent(*loaded.GetAt(0)->GetContent()), text);
    }

    void oldestFirstAndInsertedAppended()
    {
        // The newer note is stored first and so has the lower id; only an order by time puts "old"
        // in front. The row of issue 4 must not appear at all.
        StoreRow(3, 1, 8, QStringLiteral("COMPRESS('6E0065007700000000')"), QStringLiteral("'2024-03-01 00:00:00'"));
        StoreRow(3, 1, 8, QStringLiteral("COMPRESS('6F006C0064000000')"), QStringLiteral("'2024-01-01 00:00:00'"));
        StoreRow(4, 1, 8, QStringLiteral("COMPRESS('6F006C0064000000')"), QStringLiteral("'2023-01-01 00:00:00'"));
        CIssueNoteList list;
        QVERIFY(list.LoadIssueNotes(3, &m_users));
        QCOMPARE(Texts(list), QStringList({QStringLiteral("old"), QStringLiteral("new")}));
        CIssueNoteItem note = NewNote(QStringLiteral("added"), 3);
        QVERIFY(list.InsertIssueNote(note));
        QCOMPARE(Texts(list), QStringList({QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("added")}));
    }

    void failedInsertChangesNothing_data() { ModelFixtures::AddFailureRows({"INSERT"}); }

    void failedInsertChangesNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        CIssueNoteList list;
        CIssueNoteItem stored = NewNote(QStringLiteral("stored"));
        QVERIFY(list.InsertIssueNote(stored));
        CIssueNoteItem note = NewNote(QStringLiteral("new"));
        // Values no insert in this test would give, so that any write to the item by the failing
        // insert shows.
        note.m_nID = 41;
        note.m_timeModified = 1234;
        {
            // The fault lasts until the closing brace. It has to be gone before the rows are
            // counted below.
            ServerFault failure(fault, QStringLiteral("IssueNote"), operation);
            QVERIFY(failure.IsActive());
            QVERIFY(!list.InsertIssueNote(note));
        }
        QCOMPARE(note.m_nID, 41u);
        QCOMPARE(note.m_timeModified, 1234);
        QCOMPARE(Texts(list), QStringList({QStringLiteral("stored")}));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
    }

    // Dates that sort between valid ones but cannot be converted (month and day 0).
    void unconvertibleTimeStopsTheLoadAtThatRow()
    {
        StoreRow(6, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2023-06-01 00:00:00'"));
        // Sorts between the other two, so the load has one good row behind it and one ahead when
        // it fails.
        StoreRow(6, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2024-00-00 00:00:00'"));
        StoreRow(6, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2024-06-01 00:00:00'"));
        CIssueNoteList list;
        const Result<> loaded = list.LoadIssueNotes(6, &m_users);
        QVERIFY(!loaded);
        // Tells a value that could not be read apart from other failures, such as a lost
        // connection.
        QVERIFY(!loaded.UnreadableValue().isEmpty());
        // The row before the bad one stays in the list, and the good one after it is not reached.
        QCOMPARE(Texts(list), QStringList({QStringLiteral("Hi")}));
        // The failed load must not spoil the list: a later load succeeds, here for an issue that
        // has no notes.
        QVERIFY(list.LoadIssueNotes(7, &m_users));
    }
};

QTEST_GUILESS_MAIN(TestIssueNoteList)
#include "tst_issuenotelist.moc"
