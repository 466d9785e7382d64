/*
 * Checks what the collision dialog lists and which choice each way of closing it returns. The
 * listing test only shows the dialog and reads its widgets. The choice test is run once per data
 * row and calls exec, which blocks, so a WindowAnswer made beforehand finds the open dialog and
 * presses the button or key. Both tests build the dialog from the same constant rows.
 */
#include "support/WindowAnswer.h"

#include "ui/CollisionDlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Each row holds field, shown and stored, in the order of the table's columns. The empty stored
// value in the second row covers a field that has been cleared.
const QList<CCollisionDlg::Row> kRows{{"Status", "Assigned", "Opened"}, {"CC List", "a@example.com", ""}};

// Gives null while no modal window is open or when the active one is of another type, so the
// answer goes to a collision dialog only.
QWidget* ActiveCollisionDialog()
{
    return qobject_cast<CCollisionDlg*>(QApplication::activeModalWidget());
}

} // namespace

class TestCollisionDlg : public QObject {
    Q_OBJECT

private slots:
    void listsEveryChangedField()
    {
        CCollisionDlg dialog(8, kRows, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillet"));
        // The label is found by the start of its text, not by object name; the 8 in it is the
        // number passed to the constructor.
        bool named = false;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            named = named || label->text().startsWith(QStringLiteral("Issue 8 was changed by someone else"));
        QVERIFY(named);
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("fieldList"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* header = table->horizontalHeaderItem(column);
            QVERIFY(header);
            headers << header->text();
        }
        QCOMPARE(headers, (QStringList{"Field", "Shown to you", "Stored now"}));
        for (int row = 0; row < 2; ++row) {
            QStringList cells;
            for (int column = 0; column < 3; ++column) {
                const QTableWidgetItem* cell = table->item(row, column);
                // An empty value still needs an item in its cell, since the text is read through
                // this pointer.
                QVERIFY(cell);
                cells << cell->text();
            }
            QCOMPARE(cells, (QStringList{kRows[row].field, kRows[row].shown, kRows[row].stored}));
        }
    }

    // The button column holds an object name, except in two rows: an empty value means the Esc
    // key, and Return means the Enter key.
    void eachButtonGivesItsChoice_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("choice");
        QTest::newRow("keep my changes") << QByteArray("keepMineButton") << int(CCollisionDlg::KeepMine);
        QTest::newRow("take theirs") << QByteArray("takeTheirsButton") << int(CCollisionDlg::TakeTheirs);
        QTest::newRow("back to editing") << QByteArray("backButton") << int(CCollisionDlg::BackToEditing);
        QTest::newRow("Esc") << QByteArray() << int(CCollisionDlg::BackToEditing);
        QTest::newRow("Enter") << QByteArray("Return") << int(CCollisionDlg::BackToEditing);
    }

    void eachButtonGivesItsChoice()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, choice);
        CCollisionDlg dialog(8, kRows, nullptr);
        // Must be set up before exec, which does not return until the dialog is closed.
        const WindowAnswer answer(QStringLiteral("collision dialog"), ActiveCollisionDialog, [&](QWidget& window) {
            if (button.isEmpty()) {
                QTest::keyClick(&window, Qt::Key_Escape);
            } else if (button == "Return") {
                // Only the active window has a focus widget; activation comes late on a busy machine.
                QVERIFY(QTest::qWaitForWindowActive(&window));
                QVERIFY(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                auto* pressed = window.findChild<QPushButton*>(QString::fromLatin1(button));
                QVERIFY(pressed);
                QTest::mouseClick(pressed, Qt::LeftButton);
            }
        });
        const int result = dialog.exec();
        // Comes before the result, so that a window not found or not answered is reported as such
        // and not as a wrong choice.
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        // exec returns the choice itself, so Esc and Enter must both end with the value of
        // BackToEditing, the choice that neither keeps nor takes anything.
        QCOMPARE(result, choice);
    }
};

QTEST_MAIN(TestCollisionDlg)
#include "tst_collisiondlg.moc"
