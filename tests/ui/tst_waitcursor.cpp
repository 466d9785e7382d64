/*
 * Checks through the application's override cursor that WaitCursor shows the wait shape during its
 * lifetime, gives way to the arrow while a modal window is open, and leaves no override behind.
 */
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {
Qt::CursorShape Shown()
{
    // Null when no override is set; BitmapCursor then stands for "none", a shape no test expects.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BitmapCursor;
}
} // namespace

class TestWaitCursor : public QObject {
    Q_OBJECT

private slots:
    void waitCursorLastsAsLongAsTheObject()
    {
        {
            WaitCursor wait;
            QCOMPARE(Shown(), Qt::WaitCursor);
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void modalWindowShowsTheArrowWhileItIsOpen()
    {
        // Declared outside the block so that it is still open when wait is destroyed.
        QDialog question;
        question.setModal(true);
        {
            WaitCursor wait;
            question.show();
            QCOMPARE(Shown(), Qt::ArrowCursor);
            question.hide();
            QCOMPARE(Shown(), Qt::WaitCursor);
            question.show();
            QCOMPARE(Shown(), Qt::ArrowCursor);
        }
        // Ending while the window is still open restores everything it set.
        QVERIFY(!QApplication::overrideCursor());
    }

    void windowsThatAreNotModalKeepTheWaitCursor()
    {
        QDialog other;
        WaitCursor wait;
        other.show();
        QCOMPARE(Shown(), Qt::WaitCursor);
    }
};

QTEST_MAIN(TestWaitCursor)
#include "tst_waitcursor.moc"
