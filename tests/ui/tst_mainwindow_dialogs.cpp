#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ModalDialogCloser.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Users 1 and 2; issue 1 without attachments, issue 2 with two and a note.
void StoreSampleRows()
{
    // Resetting restarts the ids, so the two issues become 1 and 2 and the files and the note
    // below attach to the second.
    QVERIFY(TestDatabase::Reset());
    QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller")}));
    for (const char* title : {"Plain issue", "Issue with files"})
        QVERIFY(IssueRows::AddIssue({.title = title, .reporter = 1, .resolver = 2, .confirmer = 1}));
    QVERIFY(IssueRows::AddFile(2, 1, QStringLiteral("trace.log"), "stack trace"));
    QVERIFY(IssueRows::AddFile(2, 2, QStringLiteral("notes.txt"), "more"));
    QVERIFY(IssueRows::AddNote(2, 2, QStringLiteral("2026-05-05 10:00:00"), QStringLiteral("See the trace.")));
}

// Runs the first entry whose text matches in full, including the ampersand and the dots. If none
// matches, the test is marked as failed, but the caller goes on with its next line.
void TriggerMenuEntry(const MainWindowDriver& window, const QString& text)
{
    const QMenu* menu = window.Window().findChild<QToolButton*>(QStringLiteral("WindowMenu"))->menu();
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
}

} // namespace

class TestMainWindowDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowDialogs")));
    }

    void init() { StoreSampleRows(); }

    void windowMenuRunsAboutAndSettings()
    {
        MainWindowDriver window;
        // Without it the first dialog would wait for a user and the second entry would not be
        // reached.
        ModalDialogCloser dialogs;
        TriggerMenuEntry(window, QStringLiteral("&About ..."));
        TriggerMenuEntry(window, QStringLiteral("&Settings ..."));
        // The order matters here: the names are recorded as the dialogs close.
        QCOMPARE(dialogs.Closed(), (QStringList{"CAboutDlg", "CUserConfigurationDlg"}));
        QVERIFY(window.Window().isVisible());
    }

    void attachmentsRunsTheDialogOnTheSelectedIssueAndTemporaryFilesGoWithTheWindow()
    {
        UiHooks hooks;
        int listedFiles = -1;
        auto window = std::make_unique<MainWindowDriver>();
        window->ClickRow(0);
        QCOMPARE(window->AttachmentNames(), (QStringList{"trace.log", "notes.txt"}));
        {
            // Opens the first file from the dialog, as the user would.
            ModalDialogCloser dialogs([&listedFiles](QDialog& dialog) {
                auto* files = dialog.findChild<QTableWidget*>(QStringLiteral("fileList"));
                auto* open = dialog.findChild<QPushButton*>(QStringLiteral("openButton"));
                QVERIFY(files && open);
                listedFiles = files->rowCount();
                QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                                  files->visualItemRect(files->item(0, 0)).center());
                QTest::mouseClick(open, Qt::LeftButton);
            });
            window->Press("Attachments");
            QCOMPARE(dialogs.Closed(), QStringList{"CFileAttachmentsDlg"});
        }
        QCOMPARE(listedFiles, 2);
        QCOMPARE(hooks.openedPaths.size(), 1);
        const QString temporary = hooks.openedPaths.first();
        QVERIFY(QFile::exists(temporary));
        QCOMPARE(window->AttachmentNames(), (QStringList{"trace.log", "notes.txt"}));
        window.reset();
        QVERIFY(!QFile::exists(temporary));
    }

    void saveAsWritesThePageOfTheShownIssue()
    {
        UiHooks hooks;
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("issue.html"));
        // Queued before the press, because the window asks for the file name while the press is
        // handled.
        hooks.saveFileAnswers.append(page);
        MainWindowDriver window;
        window.ClickRow(0);
        window.Press("SaveAs");
        QCOMPARE(hooks.saveFileRequests.size(), 1);
        // The proposed name pads the id with zeros to six digits, so 2 becomes 000002.
        QVERIFY(hooks.saveFileRequests.first().initialPath.endsWith(QStringLiteral("Issue000002.html")));
        QFile written(page);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray html = written.readAll();
        // The title and the note are both looked for, so a page with just the form's fields would
        // fail.
        QVERIFY(html.contains("Issue with files"));
        QVERIFY(html.contains("See the trace."));
        QVERIFY(hooks.messages.isEmpty());
    }
};

QTEST_MAIN(TestMainWindowDialogs)
#include "tst_mainwindow_dialogs.moc"
