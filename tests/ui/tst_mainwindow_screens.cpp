// The window fits a small screen (the form scrolls to the field that takes the focus), and a place
// kept from a run on another screen or at another scale factor is moved back onto the screens.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"

#include "controls/DesktopSettings.h"
#include "db/ProfileStore.h"
#include "ui/QuilletDlg.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

QRect AvailableArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

} // namespace

class TestMainWindowScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowScreens")));
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        QVERIFY(IssueRows::AddIssue({.title = "Crash on start", .reporter = 1, .resolver = 1, .confirmer = 1}));
    }

    void init()
    {
        QVERIFY(WriteProfileBinary(DesktopSettings::Section, DesktopSettings::WindowGeometry, QByteArray()));
    }

    // At its smallest the window lies on the screen, and Tab from the list through the form
    // brings each field into view, down to the notes box.
    void theSmallestWindowFitsTheScreenAndScrollsToTheFocus()
    {
        MainWindowDriver window;
        QDialog& dialog = window.Window();
        const QRect area = AvailableArea(dialog);
        QVERIFY2(area.contains(dialog.frameGeometry()), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                                       .arg(dialog.width())
                                                                       .arg(dialog.height())
                                                                       .arg(dialog.x())
                                                                       .arg(dialog.y())));
        dialog.resize(1, 1);
        QTRY_COMPARE(dialog.size(), dialog.minimumSize());
        QVERIFY(dialog.width() <= area.width() && dialog.height() <= area.height());

        // Only the active window has a focus widget; activation comes late on a busy machine.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        window.ClickRow(0);
        QVERIFY(QApplication::focusWidget());
        const auto* scroller = dialog.findChild<QScrollArea*>(QStringLiteral("FormScrollArea"));
        QVERIFY(scroller);
        QWidget* viewport = scroller->viewport();
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != window.Notes(); ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.Notes());
        const QPoint notesTop = window.Notes()->mapTo(viewport, QPoint(0, 0));
        QVERIFY2(viewport->rect().contains(notesTop),
                 qPrintable(QStringLiteral("notes at %1,%2").arg(notesTop.x()).arg(notesTop.y())));
        QVERIFY(scroller->verticalScrollBar()->value() > 0);
    }

    void aKeptPlaceOffTheScreensComesBack_data()
    {
        QTest::addColumn<QRect>("kept");
        QTest::newRow("right of and below the screen") << QRect(5000, 4000, 700, 400);
        QTest::newRow("left of and above the screen") << QRect(-3000, -2000, 700, 400);
        // The first size of the old window at scale factor 2.
        QTest::newRow("larger than the screen") << QRect(0, 0, 2280, 1310);
    }

    void aKeptPlaceOffTheScreensComesBack()
    {
        QFETCH(QRect, kept);
        {
            QWidget placed;
            placed.setGeometry(kept);
            QVERIFY(
                WriteProfileBinary(DesktopSettings::Section, DesktopSettings::WindowGeometry, placed.saveGeometry()));
        }
        MainWindowDriver window;
        const QRect frame = window.Window().frameGeometry();
        QVERIFY2(
            AvailableArea(window.Window()).contains(frame),
            qPrintable(
                QStringLiteral("%1x%2 at %3,%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())));
    }
};

QTEST_MAIN(TestMainWindowScreens)
#include "tst_mainwindow_screens.moc"
