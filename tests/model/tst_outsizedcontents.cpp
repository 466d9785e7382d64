// Rows any member can store that would fill a client's memory when their issue is
// shown: compressed contents of a few kilobytes that decode to megabytes.
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include "platform/PeakMemory.h"

#include "db/ProfileStore.h"
#include "model/ContentColumn.h"
#include "model/IssueFileList.h"
#include "model/IssueNoteList.h"
#include "model/IssueUserList.h"
#include "model/TableNames.h"

#include <QTest>

namespace {

constexpr quint32 IssueId = 5;
// The issue gets this many notes and this many attachments. Held as digits all at once, the twelve
// contents would take 12 × 32 MiB = 384 MiB, far above MemoryLimit.
constexpr int OutsizedRows = 6;
// Each decodes to 16 MiB of bytes: 32 MiB of digits, stored in about 32 KB.
constexpr quint32 OutsizedBytes = 16 * 1024 * 1024;
constexpr qint64 MemoryLimit = 200 * 1024 * 1024;

} // namespace

// The outsized rows are stored once in initTestCase, and the tests only read them. Each test loads
// lists of its own, so content that one test fetches on request does not show up in another.
class TestOutsizedContents : public QObject {
    Q_OBJECT

    CIssueUserList m_users;

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestOutsizedContents")));
        QVERIFY(TestDatabase::Reset());
        ModelFixtures::StoreAuthor(m_users);
        QVERIFY(IssueRows::AddOutsizedRows(IssueId, 1, OutsizedRows, OutsizedBytes));
        // A small note after them is read as always.
        QVERIFY(TestDatabase::Execute(QStringLiteral("INSERT INTO `IssueNote` VALUES (DEFAULT, %1, 1, 6, "
                                                     "NOW() + INTERVAL 1 SECOND, COMPRESS('480069000000'));")
                                          .arg(IssueId)));
    }

    // What a click on the issue reads: its attachments, then its notes.
    void loadingTheIssueStaysSmall()
    {
        // The peak is reset before the baseline is taken, so memory used while preparing the rows
        // does not count as growth.
        PeakMemory::Reset();
        const qint64 before = PeakMemory::Current();
        CIssueFileList files;
        CIssueNoteList notes;
        QVERIFY(files.LoadIssueFiles(IssueId, &m_users));
        QVERIFY(notes.LoadIssueNotes(IssueId, &m_users));
        const qint64 growth = PeakMemory::Peak() - before;
        // A baseline of zero fails the test too, because growth measured from it would say
        // nothing.
        QVERIFY2(before > 0 && growth < MemoryLimit, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
        QCOMPARE(files.GetSize(), OutsizedRows);
        QCOMPARE(notes.GetSize(), OutsizedRows + 1);
        for (int index = 0; index < OutsizedRows; ++index) {
            const CIssueNoteList& constNotes = notes;
            for (const CIssueContentItem* item : {static_cast<const CIssueContentItem*>(files.GetAt(index)),
                                                  static_cast<const CIssueContentItem*>(constNotes.GetAt(index))}) {
                // A withheld item has no content and a size of 0; its real size stands in
                // m_nWithheldSize alone.
                QVERIFY(!item->GetContent());
                QCOMPARE(item->m_nSize, 0u);
                QCOMPARE(item->m_nWithheldSize, OutsizedBytes);
            }
        }
        QVERIFY(notes.GetAt(OutsizedRows)->GetContent());
        // These are the stored digits 48 00 69 00 00 00. The length 6 has to be given, since
        // QByteArray would otherwise end at the first zero byte.
        QCOMPARE(*notes.GetAt(OutsizedRows)->GetContent(), QByteArray("H\0i\0\0\0", 6));
        QCOMPARE(notes.GetAt(OutsizedRows)->m_nWithheldSize, 0u);
    }

    void withheldContentLoadsOnRequest_data()
    {
        QTest::addColumn<bool>("note");
        QTest::newRow("note") << true;
        QTest::newRow("attachment") << false;
    }

    void withheldContentLoadsOnRequest()
    {
        QFETCH(bool, note);
        CIssueFileList files;
        CIssueNoteList notes;
        QVERIFY(files.LoadIssueFiles(IssueId, &m_users));
        QVERIFY(notes.LoadIssueNotes(IssueId, &m_users));
        // The cast gives both branches one base type, so item refers to the element inside its
        // list and not to a copy.
        CIssueContentItem& item = note ? static_cast<CIssueContentItem&>(*notes.GetAt(1)) : *files.GetAt(1);
        DatabaseError error;
        QVERIFY(LoadWithheldContent(item, note ? TableName::Note : TableName::File, &error));
        QVERIFY(error.IsEmpty());
        QVERIFY(item.GetContent());
        QCOMPARE(item.GetContent()->size(), qsizetype(OutsizedBytes));
        // Every byte must be 'A': digits left undecoded would already fail the size check with
        // twice the length.
        QCOMPARE(item.GetContent()->count('A'), qsizetype(OutsizedBytes));
        QCOMPARE(item.m_nSize, OutsizedBytes);
        QCOMPARE(item.m_nWithheldSize, 0u);
    }

    // The limit is the user's to raise.
    void raisedLimitReadsTheContent()
    {
        // The limit equals the size of one content exactly, so a content as large as the limit
        // must still be read.
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("contentlimit"), QString::number(OutsizedBytes)));
        CIssueNoteList notes;
        // The result is kept until the setting is cleared again, because a failing QVERIFY leaves
        // the function and the raised limit would stay for later tests.
        const bool loaded = bool(notes.LoadIssueNotes(IssueId, &m_users));
        QVERIFY(WriteProfileString(Profile::Section, QStringLiteral("contentlimit"), QString()));
        QVERIFY(loaded);
        QVERIFY(notes.GetAt(0)->GetContent());
        QCOMPARE(notes.GetAt(0)->m_nSize, OutsizedBytes);
        QCOMPARE(notes.GetAt(0)->m_nWithheldSize, 0u);
    }
};

QTEST_GUILESS_MAIN(TestOutsizedContents)
#include "tst_outsizedcontents.moc"
