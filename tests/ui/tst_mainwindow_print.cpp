// Print and its preview put the issue on paper as its exported page shows it; Save as says where
// it saved the page.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The text of a PDF file as pdftotext reads it (with the lines of the page joined by spaces), or
// what went wrong.
QString PdfText(const QString& path)
{
    // The failure texts are returned in place of the page's text: the caller's search for a phrase
    // then fails and prints them as the reason.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        return QStringLiteral("(pdftotext is not installed: scripts/install-deps installs it)");
    QProcess process;
    // The last argument, a dash, makes pdftotext write to standard output instead of to a file
    // beside the PDF.
    process.start(reader, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started or still runs after 10
    // seconds; the exit code counts only after a normal wait, hence the order.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QStringLiteral("(pdftotext failed on %1: %2)")
            .arg(path, QString::fromLocal8Bit(process.readAllStandardError()));
    // The -layout option pads columns with runs of spaces. simplified() makes each run, line
    // breaks included, one space, so that "Component: Print dialog" is found however far apart
    // label and value stand.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Empty when the status bar shows no message, which is what the cancelled print expects.
QString Status(const MainWindowDriver& window)
{
    return window.Window().findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage();
}

} // namespace

// One temporary folder serves all tests and goes with the test object. Files of an earlier test or
// data row are therefore still there, and a test that checks for a file under a shared name
// removes it first.
class TestMainWindowPrint : public QObject {
    Q_OBJECT

    QTemporaryDir m_Folder;

    QString PdfPath(const char* name) const { return m_Folder.filePath(QLatin1StringView(name)); }

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowPrint")));
        QVERIFY(m_Folder.isValid());
    }

    // Runs before each test function and each data row, so a note added by one row, such as the
    // long one for the preview, is gone for the next. The issue is number 1 each time, as the
    // status texts and the notes expect.
    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        QVERIFY(IssueRows::AddIssue({.title = "Printer jams on the second page",
                                     .product = "Quillet",
                                     .component = "Print dialog",
                                     .milestone = "2.0",
                                     .reporter = 1,
                                     .resolver = 1,
                                     .confirmer = 1}));
        // The ampersand and the angle brackets test the escaping: put into a page as markup,
        // <legal> would be taken for a tag and be missing from the printed text.
        QVERIFY(IssueRows::AddNote(1, 1, QStringLiteral("2026-03-04 05:06:07"),
                                   QStringLiteral("Seen with the front printer & the <legal> tray.")));
    }

    // The page holds what the exported page shows: the fields with their labels and the thread.
    void printPutsTheIssueOnPaper()
    {
        UiHooks hooks;
        // Set before the button is pressed, because the hook answers the print dialog while Press
        // is still running.
        hooks.printFiles = {PdfPath("printed.pdf")};
        MainWindowDriver window;
        window.ClickRow(0);
        window.Press("Print");
        QCOMPARE(hooks.printDialogsShown, 1);
        const QString text = PdfText(PdfPath("printed.pdf"));
        // Labels are checked together with their values, so a value printed under the wrong label
        // fails as well.
        for (const char* part :
             {"Printer jams on the second page", "Component: Print dialog", "Milestone: 2.0",
              "Reported By: Alice Moreau", "Alice Moreau wrote:", "Seen with the front printer & the <legal> tray."})
            QVERIFY2(text.contains(QLatin1StringView(part)), qPrintable(QStringLiteral("%1 in: %2").arg(part, text)));
        QCOMPARE(Status(window), QStringLiteral("Issue 1 sent to the printer"));
        // Printing leaves the window viewing the issue, with the same buttons as before.
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(hooks.messages.isEmpty());
    }

    // Ctrl+P and the File menu's entry print as the button does; a cancelled dialog prints nothing.
    void printFromKeyOrMenu_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("Ctrl+P") << false << false;
        QTest::newRow("File menu") << true << false;
        QTest::newRow("Ctrl+P, cancelled") << false << true;
    }

    void printFromKeyOrMenu()
    {
        QFETCH(bool, byMenu);
        QFETCH(bool, cancelled);
        const QString path = PdfPath("menu.pdf");
        // The data rows share this path: without the removal, the cancelled row would find the
        // file printed by the row before it and fail.
        QFile::remove(path);
        UiHooks hooks;
        // With no file given, the hook treats the dialog as cancelled; it still counts as shown.
        if (!cancelled)
            hooks.printFiles = {path};
        MainWindowDriver window;
        window.ClickRow(0);
        if (byMenu)
            window.ChooseMenuEntry("FileMenu", "PrintAction");
        else
            QTest::keyClick(window.List(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(hooks.printDialogsShown, 1);
        QCOMPARE(QFile::exists(path), !cancelled);
        // A cancelled print must not claim in the status bar that anything was sent.
        QCOMPARE(Status(window), cancelled ? QString() : QStringLiteral("Issue 1 sent to the printer"));
    }

    // Print works only where the mode lets the Print button work.
    void noPrintWithoutAnIssueShown()
    {
        UiHooks hooks;
        MainWindowDriver window;
        // No row has been clicked, so no issue is shown. Ctrl+P stands for Print and Ctrl+Shift+P
        // for the preview; neither may open its dialog.
        QTest::keyClick(window.List(), Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(window.List(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(hooks.printDialogsShown, 0);
        QCOMPARE(hooks.previewsShown, 0);
    }

    // The preview shows the issue's pages (a long thread runs on over several) and prints them.
    void previewShowsThePages_data()
    {
        QTest::addColumn<int>("noteLines");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("short thread") << 0 << false;
        // 300 lines are more than one page holds, and the last one is looked for in the printed
        // text.
        QTest::newRow("long thread") << 300 << true;
    }

    void previewShowsThePages()
    {
        QFETCH(int, noteLines);
        QFETCH(bool, severalPages);
        QStringList lines;
        for (int line = 1; line <= noteLines; ++line)
            lines.append(QStringLiteral("Line %1 of the long note.").arg(line));
        // The short thread adds nothing and keeps just the note stored by init.
        if (noteLines > 0)
            QVERIFY(IssueRows::AddNote(1, 1, QStringLiteral("2026-03-05 05:06:07"), lines.join(u'\n')));
        const QString path = PdfPath("preview.pdf");
        QFile::remove(path);
        UiHooks hooks;
        int pages = 0;
        // Called while the preview dialog is open; it takes the locals by reference, so they must
        // outlive the call. A QVERIFY in here leaves only the lambda, but pages then stays 0 and
        // the check after the menu entry fails too.
        hooks.onPreview = [&](QPrintPreviewDialog& preview) {
            auto* pagesShown = preview.findChild<QPrintPreviewWidget*>();
            QVERIFY(pagesShown);
            // Lays out the pages now; the count read next would otherwise depend on whether the
            // widget had already done so.
            pagesShown->updatePreview();
            pages = pagesShown->pageCount();
            // Turns the preview's own printer into a PDF writer before print(), so that no real
            // printer is needed and the pages can be read back.
            preview.printer()->setOutputFormat(QPrinter::PdfFormat);
            preview.printer()->setOutputFileName(path);
            pagesShown->print();
        };
        MainWindowDriver window;
        window.ClickRow(0);
        window.ChooseMenuEntry("FileMenu", "PrintPreviewAction");
        QCOMPARE(hooks.previewsShown, 1);
        QVERIFY(pages >= 1);
        QCOMPARE(pages > 1, severalPages);
        const QString text = PdfText(path);
        QVERIFY2(text.contains(u"Printer jams on the second page"), qPrintable(text));
        // The last line shows that the thread runs on to its end and is not cut off after the
        // first page.
        if (severalPages)
            QVERIFY2(text.contains(u"Line 300 of the long note."), qPrintable(text));
        QVERIFY(hooks.messages.isEmpty());
    }

    void saveAsSaysWhereItSaved()
    {
        UiHooks hooks;
        const QString path = m_Folder.filePath(QStringLiteral("Issue000001.html"));
        // The answer to the file dialog, which must be there before the menu entry opens it.
        hooks.saveFileAnswers = {path};
        MainWindowDriver window;
        window.ClickRow(0);
        window.ChooseMenuEntry("FileMenu", "SaveAsAction");
        QVERIFY(QFile::exists(path));
        // Qt builds the path with forward slashes, while the message shows the platform's own
        // separators, backslashes on Windows.
        QCOMPARE(Status(window), QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(path)));
    }
};

QTEST_MAIN(TestMainWindowPrint)
#include "tst_mainwindow_print.moc"
