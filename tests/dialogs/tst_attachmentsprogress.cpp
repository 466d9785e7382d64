/*
 * Drives the attachments dialog and RunWithProgress against a test database, with hooks answering
 * the file chooser and the message boxes. The database is prepared once and reset before each
 * test, so the stored-file counts start from zero. A click on the add button returns only when the
 * store is over, so whatever a test does in the middle of it runs from a Ticker, on the event loop
 * that turns meanwhile. Afterwards the tests compare the rows in the database with the lists in
 * memory or on screen.
 */
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "model/IssueDataList.h"
#include "ui/FileAttachmentsDlg.h"
#include "ui/ProgressRunner.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace {

// Counts the rows of the whole table, not those of one issue, so the expected numbers hold only
// after the reset in init.
int StoredFileCount()
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `IssueFile`;")).toInt();
}

// The tests hold no pointer to the progress dialog, so it is looked up among the top-level
// windows. One that exists but is still hidden counts as none, and callers must be ready for null.
QProgressDialog* VisibleProgress()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// Counts the paint events of a window that a test keeps asking to repaint.
class PaintCounter : public QWidget {
public:
    // Only ever grows; a test takes the difference from an earlier reading.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Calls action every 10 ms while it lives, from the event loop.
class Ticker {
public:
    explicit Ticker(std::function<void()> action)
    {
        m_Timer.setInterval(10);
        // The connection ends with m_Timer, so action is not called once the Ticker is gone.
        // Locals that action captures by reference must be declared before the Ticker, so that
        // they outlive it.
        QObject::connect(&m_Timer, &QTimer::timeout, std::move(action));
        m_Timer.start();
    }

private:
    QTimer m_Timer;
};

// Plays a drag by hand: the enter event must be accepted before the drop is sent. sendEvent
// delivers synchronously, so data can live on the stack for both events. A failed QVERIFY leaves
// only this helper, but the running test is still marked as failed.
void Drop(QWidget& target, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint centre = target.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QVERIFY(drop.isAccepted());
}

} // namespace

// Long work in the attachments dialog: a store of several MiB runs off the
// user-interface thread with a progress dialog, the windows keep painting and
// take no second command, and Cancel leaves no row; files dropped onto the
// dialog are added as Add adds them.
class TestAttachmentsProgress : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    CIssueDataList m_issues;
    CIssueDataItem m_issue;
    QStringList m_temporaryFiles;

    // Fills the file with size bytes of one letter; the content does not matter to the tests, only
    // the name and the length. The file goes away with m_files when the test object is destroyed.
    QString BigFile(const QString& name, qint64 size)
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(size, 'b'));
        return path;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletAttachmentsProgress")));
        UiServices::InstallNoticeHandler();
    }

    // Qt Test calls this before each test function. The user list is emptied and loaded again
    // after the reset, so it keeps nobody from the previous test. m_issue is shared by the tests
    // too, so its file list is emptied to match the table.
    void init()
    {
        QVERIFY(TestDatabase::Reset());
        m_issues.GetUserList().RemoveAll();
        QVERIFY(m_issues.GetUserList().IdentifyCurrentUser());
        QVERIFY(m_issues.GetUserList().LoadAll());
        m_issue.m_nID = 7;
        m_issue.GetFileList().RemoveAll();
    }

    void storeOfSeveralMiBShowsProgressWhileTheWindowsPaint()
    {
        UiHooks hooks;
        // 6 * 1024 * 1024 bytes is what the label must show as 6.00 MiB. The second answer is
        // there to expose a second command: if a click during the store were taken, the chooser
        // would be asked twice and second.bin could be stored as well.
        hooks.openFileAnswers << BigFile(QStringLiteral("big.bin"), 6 * 1024 * 1024)
                              << BigFile(QStringLiteral("second.bin"), 10);
        PaintCounter other;
        other.resize(200, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        CFileAttachmentsDlg dialog(m_issues, m_issue, m_temporaryFiles, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* add = dialog.findChild<QPushButton*>(QStringLiteral("addButton"));
        QVERIFY(add);

        QString label;
        int paintsWhileShown = 0;
        int lastCount = other.paints;
        // Each tick that finds the progress dialog adds the paints since the last reading and asks
        // for one more. With lastCount 1 and paints 1 a tick adds 0; if the repaint arrives, the
        // next tick sees 2 and adds 1. The sum stays at 0 if no paint event gets through.
        const Ticker ticker([&] {
            QProgressDialog* progress = VisibleProgress();
            if (!progress)
                return;
            label = progress->labelText();
            paintsWhileShown += other.paints - lastCount;
            lastCount = other.paints;
            other.update();
            // A second command meanwhile is not taken.
            QTest::mouseClick(add, Qt::LeftButton);
        });
        // The ticks above run inside this call, so the Ticker has to exist before the click.
        QTest::mouseClick(add, Qt::LeftButton);

        QVERIFY2(label.contains(QStringLiteral("big.bin")) && label.contains(QStringLiteral("6.00 MiB")) &&
                     label.contains(QStringLiteral("Time elapsed")),
                 qPrintable(label));
        QVERIFY(paintsWhileShown > 0);
        QCOMPARE(hooks.openFileRequests.size(), 1);
        QCOMPARE(StoredFileCount(), 1);
        QCOMPARE(m_issue.GetFileList().GetSize(), 1);
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(!VisibleProgress());
    }

    void cancelledStoreLeavesNoRow()
    {
        UiHooks hooks;
        // 24 MiB gives the store time to bring up the progress dialog and to be cancelled before
        // it is done.
        hooks.openFileAnswers << BigFile(QStringLiteral("huge.bin"), 24 * 1024 * 1024);
        CFileAttachmentsDlg dialog(m_issues, m_issue, m_temporaryFiles, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        bool cancelled = false;
        const Ticker ticker([&] {
            QProgressDialog* progress = VisibleProgress();
            // Takes the first push button found, which relies on Cancel being the only one in the
            // progress dialog.
            auto* cancel = progress ? progress->findChild<QPushButton*>() : nullptr;
            if (!cancel || cancelled)
                return;
            // Set before the click, so no later tick clicks again, even if one arrives before
            // mouseClick returns.
            cancelled = true;
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
        // Checked first, to tell a progress dialog that never appeared from a cancel that left a
        // row behind.
        QVERIFY(cancelled);
        QCOMPARE(StoredFileCount(), 0);
        QCOMPARE(m_issue.GetFileList().GetSize(), 0);
        QCOMPARE(dialog.findChild<QTableWidget*>(QStringLiteral("fileList"))->rowCount(), 0);
        QVERIFY(hooks.messages.isEmpty());
    }

    // What the work asks of the windows is shown on the user-interface thread,
    // and what it throws reaches the caller.
    void theWorkMessagesAndFailuresReachTheGuiThread()
    {
        UiHooks hooks;
        QThread* messageThread = nullptr;
        // Stands in for the message box: it notes the thread it is called on and answers Ok at
        // once, so nothing waits for a user.
        UiServices::SetMessageHook([&](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                       QMessageBox::StandardButtons, const QString&) {
            messageThread = QThread::currentThread();
            hooks.messages.append({QMessageBox::Warning, QString(), text, QString()});
            return QMessageBox::Ok;
        });
        QThread* workThread = nullptr;
        // The work notes its own thread and asks for a message from there. The checks below expect
        // two different threads: another one for the work, this one for the hook.
        QVERIFY(RunWithProgress(nullptr, WorkShown{QStringLiteral("Testing"), QString()}, ProgressDelayMs, [&] {
            workThread = QThread::currentThread();
            UiServices::ShowMessage(nullptr, QMessageBox::Warning, QStringLiteral("Quillet"),
                                    QStringLiteral("from the work"));
        }));
        QVERIFY(workThread && workThread != QThread::currentThread());
        QCOMPARE(messageThread, QThread::currentThread());
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages[0].text, QStringLiteral("from the work"));

        bool thrown = false;
        try {
            RunWithProgress(nullptr, WorkShown{QStringLiteral("Testing"), QString()}, ProgressDelayMs,
                            [] { throw std::runtime_error("stopped"); });
        } catch (const std::runtime_error& error) {
            // Both the type and the text must survive the change of thread; an exception of
            // another type would not be caught here.
            thrown = QByteArray(error.what()) == "stopped";
        }
        QVERIFY(thrown);
    }

    // Two files and a folder dropped at once: both files are added, the folder
    // is refused with its reason.
    void dropAddsEveryFileAndNamesEachRefusal()
    {
        UiHooks hooks;
        const QString folder = m_files.filePath(QStringLiteral("a folder"));
        // The folder must exist, so that it is refused for being a folder and not for a missing
        // path.
        QVERIFY(QDir().mkpath(folder));
        CFileAttachmentsDlg dialog(m_issues, m_issue, m_temporaryFiles, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("fileList"));
        QVERIFY(list);
        // The list takes no drops, so a drop over it reaches the dialog.
        QVERIFY(!list->acceptDrops() && !list->viewport()->acceptDrops());
        // The folder stands between the two files, so the row for two.txt shows that a refusal
        // does not stop the rest. Three paths give two rows, two stored files and one message.
        Drop(dialog, {BigFile(QStringLiteral("one.txt"), 3), folder, BigFile(QStringLiteral("two.txt"), 5)});
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("one.txt"));
        QCOMPARE(list->item(1, 0)->text(), QStringLiteral("two.txt"));
        QCOMPARE(StoredFileCount(), 2);
        QCOMPARE(hooks.messages.size(), 1);
        QVERIFY2(hooks.messages[0].text.contains(QStringLiteral("a folder")), qPrintable(hooks.messages[0].text));
    }
};

// Creates the QApplication, which widgets need, before the test object is built and its slots run.
QTEST_MAIN(TestAttachmentsProgress)

#include "tst_attachmentsprogress.moc"
