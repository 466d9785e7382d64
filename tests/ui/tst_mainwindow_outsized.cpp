// A click on an issue whose stored notes and attachments would fill the memory
// when read: the window shows their sizes and reads a note when asked to.
#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "platform/PeakMemory.h"
#include "ui/QuilletDlgTexts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Six rows of 16 MiB are 96 MiB for the notes alone; the test also expects six attachments named
// big.bin on the same issue.
constexpr int OutsizedRows = 6;
constexpr quint32 OutsizedBytes = 16 * 1024 * 1024;
// Bounds what the click adds to the peak, not the size of the whole process.
constexpr qint64 MemoryLimit = 200 * 1024 * 1024;
// Over the read limit of 1 MiB, small enough to be shown.
const QString LongNote = QStringLiteral("A line of a long note.\n").repeated(30 * 1000);

// The date is that of the note stored for issue 2, in the window's wording, and the name is user
// 1's.
const QString LongNoteHeading = QStringLiteral("On March 08, 2026 at 14:20:05 Alice Moreau wrote:\n\n");

} // namespace

class TestMainWindowOutsized : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowOutsized")));
        // Emptied first because the rows below name their issues by id: 1 gets the outsized rows,
        // 2 the long note.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        QVERIFY(IssueRows::AddIssue({.title = "Six big notes and files", .reporter = 1}));
        QVERIFY(IssueRows::AddIssue({.title = "One long note", .reporter = 1}));
        QVERIFY(IssueRows::AddOutsizedRows(1, 1, OutsizedRows, OutsizedBytes));
        QVERIFY(IssueRows::AddNote(2, 1, QStringLiteral("2026-03-08 14:20:05"), LongNote));
    }

    void clickStaysSmallAndShowsTheSizes()
    {
        UiHooks hooks;
        MainWindowDriver window;
        QVERIFY(window.Started());
        // Reset only once the window has started, so that the memory its start took does not count
        // as the click's.
        PeakMemory::Reset();
        const qint64 before = PeakMemory::Current();
        // The newest issue is listed first, so row 1 is issue 1 and row 0 is issue 2.
        window.ClickRow(1);
        const qint64 growth = PeakMemory::Peak() - before;
        QCOMPARE(window.IssueIdText(), QStringLiteral("1"));
        // A reading of 0 fails too, or a platform without a measurement would pass as no growth.
        QVERIFY2(before > 0 && growth < MemoryLimit, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
        const QString withheld = QuilletDlgTexts::NoteWithheld.arg(QStringLiteral("16.00 MiB"));
        QCOMPARE(window.Notes()->toPlainText().count(withheld), OutsizedRows);
        QCOMPARE(window.Edit("AttachmentNames")->text(),
                 QStringList(OutsizedRows, QStringLiteral("big.bin")).join(u' '));
        QVERIFY(hooks.messages.isEmpty());
    }

    void loadAnywayShowsTheNote()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("2"));
        // The note has 23 characters times 30,000, or 690,000; at two bytes each that is 1,380,000
        // bytes, shown as 1.32 MiB.
        const QString withheld = QuilletDlgTexts::NoteWithheld.arg(QStringLiteral("1.32 MiB"));
        QCOMPARE(window.Notes()->toPlainText(), LongNoteHeading + withheld + QStringLiteral("\n\n"));
        window.Notes()->setFocus();
        QTest::keyClick(window.Notes(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(window.Notes()->toPlainText(), LongNoteHeading + LongNote + QStringLiteral("\n\n"));
        QVERIFY(hooks.messages.isEmpty());
        // Read once: another Ctrl+L leaves the thread as it is.
        QTest::keyClick(window.Notes(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(window.Notes()->toPlainText(), LongNoteHeading + LongNote + QStringLiteral("\n\n"));
    }
};

QTEST_MAIN(TestMainWindowOutsized)
#include "tst_mainwindow_outsized.moc"
