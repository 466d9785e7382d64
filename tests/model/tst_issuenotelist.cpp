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
    CIssueUserList m_users;

    CIssueNoteItem NewNote(const QString& text, quint32 issueId = 7) const
    {
        CIssueNoteItem note;
        note.m_nIssueID = issueId;
        note.SetAuthor(&m_author);
        const QByteArray content = NoteContentFromText(text);
        note.m_nSize = static_cast<quint32>(content.size());
        note.SetContent(&content);
        return note;
    }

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
            texts.append(note.GetContent() ? NoteTextFromContent(*note.GetContent()) : QStringLiteral("(none)"));
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("QuilletTestNotes"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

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
        QCOMPARE(RowValue(table, QStringLiteral("UNCOMPRESS(`content`)"), note.m_nID), QStringLiteral("480069000000"));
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
        QCOMPARE(*back.GetContent(), QByteArray("H\0i\0\0\0", 6));
        QCOMPARE(back.GetAuthor()->GetID(), m_author.GetID());
    }

    void textsRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty text") << QString();
        QTest::newRow("characters SQL escapes") << QStringLiteral("it's \"quoted\" \\ 100% a_b");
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
        QCOMPARE(NoteTextFromContent(*loaded.GetAt(0)->GetContent()), text);
    }

    void noteWithoutContentIsStoredEmpty()
    {
        CIssueNoteList list;
        CIssueNoteItem note = NewNote(QString());
        note.SetContent(nullptr);
        note.m_nSize = 0;
        QVERIFY(list.InsertIssueNote(note));
        QCOMPARE(RowValue(QStringLiteral("IssueNote"), QStringLiteral("UNCOMPRESS(`content`) = ''"), note.m_nID),
                 QStringLiteral("1"));
        CIssueNoteList loaded;
        QVERIFY(loaded.LoadIssueNotes(7, &m_users));
        QCOMPARE(loaded.GetSize(), 1);
        QVERIFY(!loaded.GetAt(0)->GetContent());
    }

    void oldestFirstAndInsertedAppended()
    {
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

    void zeroSizeAfterContentHasNoContent()
    {
        StoreRow(3, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2024-01-01 00:00:00'"));
        StoreRow(3, 1, 0, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2024-01-02 00:00:00'"));
        CIssueNoteList list;
        QVERIFY(list.LoadIssueNotes(3, &m_users));
        QCOMPARE(Texts(list), QStringList({QStringLiteral("Hi"), QStringLiteral("(none)")}));
        QCOMPARE(list.GetAt(1)->m_nSize, 0u);
    }

    void sizeColumnDisagreeingWithContent_data()
    {
        QTest::addColumn<quint32>("size");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("size claims 4294967295") << 4294967295u << "COMPRESS('480069000000')" << QStringList{"Hi"};
        QTest::newRow("size smaller than content") << 2u << "COMPRESS('480069000000')" << QStringList{"H"};
        QTest::newRow("NULL content") << 6u << "NULL" << QStringList{"(none)"};
    }

    void sizeColumnDisagreeingWithContent()
    {
        QFETCH(quint32, size);
        QFETCH(QString, content);
        QFETCH(QStringList, texts);
        StoreRow(5, 1, size, content, QStringLiteral("'2024-01-01 00:00:00'"));
        CIssueNoteList list;
        QVERIFY(list.LoadIssueNotes(5, &m_users));
        // A cut block lacks the terminating unit, so it is read by its size here.
        QCOMPARE(list.GetSize(), 1);
        const CIssueNoteItem& note = *list.GetAt(0);
        const QString text =
            note.GetContent() ? QString::fromUtf16(reinterpret_cast<const char16_t*>(note.GetContent()->constData()),
                                                 note.GetContent()->size() / 2)
                                  .section(QChar(u'\0'), 0, 0)
                            : QStringLiteral("(none)");
        QCOMPARE(QStringList{text}, texts);
        QCOMPARE(note.m_nSize, note.GetContent() ? static_cast<quint32>(note.GetContent()->size()) : 0u);
    }

    void authorsResolveThroughTheUsersGiven()
    {
        StoreRow(2, 1, 0, QStringLiteral("COMPRESS('')"), QStringLiteral("'2024-01-01 00:00:00'"));
        StoreRow(2, 99, 0, QStringLiteral("COMPRESS('')"), QStringLiteral("'2024-01-02 00:00:00'"));
        CIssueNoteList list;
        QVERIFY(list.LoadIssueNotes(2, &m_users));
        QCOMPARE(list.GetSize(), 2);
        QCOMPARE(list.GetAt(0)->GetAuthor()->GetFullName(), QStringLiteral("Ada"));
        QVERIFY(!list.GetAt(1)->GetAuthor());
        QVERIFY(list.LoadIssueNotes(2, nullptr));
        QCOMPARE(list.GetSize(), 2);
        QVERIFY(!list.GetAt(0)->GetAuthor());
        QVERIFY(!list.GetAt(1)->GetAuthor());
    }

    void loadingTwiceKeepsOneCopyOfEachNote()
    {
        StoreRow(2, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2024-01-01 00:00:00'"));
        CIssueNoteList list;
        QVERIFY(list.LoadIssueNotes(2, &m_users));
        QVERIFY(list.LoadIssueNotes(2, &m_users));
        QCOMPARE(Texts(list), QStringList({QStringLiteral("Hi")}));
    }

    void insertedCopyIsIndependent()
    {
        CIssueNoteList list;
        {
            CIssueNoteItem note = NewNote(QStringLiteral("kept"));
            QVERIFY(list.InsertIssueNote(note));
            QCOMPARE(list.GetAt(0)->m_nID, note.m_nID);
            QCOMPARE(list.GetAt(0)->m_timeModified, note.m_timeModified);
            const QByteArray other = NoteContentFromText(QStringLiteral("changed"));
            note.SetContent(&other);
            note.GetAuthor()->SetFullName(QStringLiteral("Someone else"));
        }
        QCOMPARE(Texts(list), QStringList({QStringLiteral("kept")}));
        QCOMPARE(list.GetAt(0)->GetAuthor()->GetFullName(), QStringLiteral("Ada"));
    }

    void noteWithoutAuthorSendsNothing()
    {
        CIssueNoteList list;
        CIssueNoteItem note = NewNote(QStringLiteral("x"));
        note.SetAuthor(nullptr);
        UnreachableServer server;
        QVERIFY(!list.InsertIssueNote(note));
        QCOMPARE(server.Attempts(), 0);
        QCOMPARE(list.GetSize(), 0);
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
        note.m_nID = 41;
        note.m_timeModified = 1234;
        {
            ServerFault failure(fault, QStringLiteral("IssueNote"), operation);
            QVERIFY(failure.IsActive());
            QVERIFY(!list.InsertIssueNote(note));
        }
        QCOMPARE(note.m_nID, 41u);
        QCOMPARE(note.m_timeModified, 1234);
        QCOMPARE(Texts(list), QStringList({QStringLiteral("stored")}));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
    }

    void withoutConnectionTheLoadLeavesTheListEmpty()
    {
        CIssueNoteList list;
        CIssueNoteItem stored = NewNote(QStringLiteral("stored"));
        QVERIFY(list.InsertIssueNote(stored));
        UnreachableServer server;
        QVERIFY(!list.LoadIssueNotes(7, &m_users));
        QCOMPARE(list.GetSize(), 0);
        QVERIFY(server.Attempts() > 0);
    }

    // Dates that sort between valid ones but cannot be converted (month and day 0).
    void unconvertibleTimeStopsTheLoadAtThatRow()
    {
        StoreRow(6, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2023-06-01 00:00:00'"));
        StoreRow(6, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2024-00-00 00:00:00'"));
        StoreRow(6, 1, 6, QStringLiteral("COMPRESS('480069000000')"), QStringLiteral("'2024-06-01 00:00:00'"));
        CIssueNoteList list;
        QVERIFY_THROWS_EXCEPTION(TimeConversionError, list.LoadIssueNotes(6, &m_users));
        QCOMPARE(Texts(list), QStringList({QStringLiteral("Hi")}));
        QVERIFY(list.LoadIssueNotes(7, &m_users));
    }
};

QTEST_GUILESS_MAIN(TestIssueNoteList)
#include "tst_issuenotelist.moc"
