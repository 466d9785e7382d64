// Issue numbers open that issue: a number in Depends on or Blocks, "#123" in a note; by a
// double-click where the field is read-only, a Ctrl+click also while editing (after asking about
// what was typed). An issue not listed is read alone into the list; an unknown number says so.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"

#include "ui/QuilletDlg.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

namespace {

using Button = QMessageBox::StandardButton;

// Where the character at index of the field's text is shown, in the field's own coordinates.
QPoint PointInField(QLineEdit* field, int index)
{
    const int before = field->cursorPosition();
    field->setCursorPosition(index);
    const QPoint point = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(2, 0);
    field->setCursorPosition(before);
    return point;
}

// The same in the notes box, in its viewport's coordinates.
QPoint PointInNotes(QPlainTextEdit* notes, int index)
{
    QTextCursor cursor(notes->document());
    cursor.setPosition(index);
    return notes->cursorRect(cursor).center() + QPoint(2, 0);
}

void DoubleClickAt(QLineEdit* field, const QString& text)
{
    QTest::mouseDClick(field, Qt::LeftButton, {}, PointInField(field, static_cast<int>(field->text().indexOf(text))));
}

void DoubleClickInNotes(QPlainTextEdit* notes, const QString& text)
{
    QTest::mouseDClick(notes->viewport(), Qt::LeftButton, {},
                       PointInNotes(notes, static_cast<int>(notes->toPlainText().indexOf(text)) + 1));
}

} // namespace

class TestMainWindowLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowLinks"))); }

    // Issue 2 depends on 1 and 4 (so 1 and 4 show "Blocks: 2"); a note of issue 5 names #4 and #999.
    void init()
    {
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau")}));
        QVERIFY(IssueRows::AddIssue({.title = "Crash on start", .reporter = 1, .resolver = 1, .confirmer = 1}));
        QVERIFY(IssueRows::AddIssue(
            {.title = "Slow search", .reporter = 1, .resolver = 1, .confirmer = 1, .dependencies = "1 4"}));
        QVERIFY(IssueRows::AddIssue({.title = "Wrong port", .reporter = 1, .resolver = 1, .confirmer = 1}));
        QVERIFY(
            IssueRows::AddIssue({.title = "Typo", .product = "Docs", .reporter = 1, .resolver = 1, .confirmer = 1}));
        QVERIFY(IssueRows::AddIssue(
            {.title = "Broken link", .product = "Web", .reporter = 1, .resolver = 1, .confirmer = 1}));
        QVERIFY(IssueRows::AddNote(5, 1, QStringLiteral("2026-01-02 10:00:00"),
                                   QStringLiteral("Same cause as #4, see also #999.")));
    }

    void aNumberInAFieldOpensItsIssue_data()
    {
        QTest::addColumn<QString>("shownFirst");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("number");
        QTest::newRow("Depends on, first") << "2"
                                           << "DependsOn"
                                           << "1";
        QTest::newRow("Depends on, second") << "2"
                                            << "DependsOn"
                                            << "4";
        QTest::newRow("Blocks") << "4"
                                << "Blocks"
                                << "2";
    }

    void aNumberInAFieldOpensItsIssue()
    {
        QFETCH(QString, shownFirst);
        QFETCH(QString, field);
        QFETCH(QString, number);
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(window.ListedIds().indexOf(shownFirst));
        QCOMPARE(window.IssueIdText(), shownFirst);
        DoubleClickAt(window.Edit(field.toLatin1().constData()), number);
        QCOMPARE(window.IssueIdText(), number);
        QCOMPARE(window.SelectedRow(), window.ListedIds().indexOf(number));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(hooks.messages.isEmpty());
    }

    // "#4" opens issue 4; a word that is no "#number" is only text.
    void aHashNumberInANoteOpensItsIssue_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("title");
        QTest::newRow("#4") << "#4"
                            << "4"
                            << "Typo";
        QTest::newRow("a word") << "cause"
                                << "5"
                                << "Broken link";
    }

    void aHashNumberInANoteOpensItsIssue()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, shown);
        QFETCH(QString, title);
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(window.ListedIds().indexOf(QStringLiteral("5")));
        DoubleClickInNotes(window.Notes(), clicked);
        QCOMPARE(window.IssueIdText(), shown);
        QCOMPARE(window.Edit("Title")->text(), title);
        QVERIFY(hooks.messages.isEmpty());
    }

    void anUnknownNumberSaysSo()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.ClickRow(window.ListedIds().indexOf(QStringLiteral("5")));
        const QStringList before = window.FormTexts();
        DoubleClickInNotes(window.Notes(), QStringLiteral("#999"));
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.constFirst().text, QStringLiteral("There is no issue 999."));
        QCOMPARE(window.FormTexts(), before);
        QCOMPARE(window.ListedIds(), (QStringList{"5", "4", "3", "2", "1"}));
    }

    // After a search that lists issue 5 only, its note's #4 reads issue 4 into the list.
    void anIssueNotListedIsReadIntoTheList()
    {
        UiHooks hooks;
        MainWindowDriver window;
        window.Type("Product", QStringLiteral("Web"));
        window.Press("Search");
        QCOMPARE(window.ListedIds(), QStringList{"5"});
        window.ClickRow(0);
        DoubleClickInNotes(window.Notes(), QStringLiteral("#4"));
        QCOMPARE(window.ListedIds(), QStringList{"4"});
        QCOMPARE(window.SelectedRow(), 0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("4"));
        QCOMPARE(window.Edit("Blocks")->text(), QStringLiteral("2"));
        QVERIFY(hooks.messages.isEmpty());
    }

    // While the issue is being changed a double-click edits as in any field; Ctrl+click opens the
    // issue after the question about what was typed, whose Cancel keeps the edit as it is.
    void ctrlClickWhileEditingAsksFirst_data()
    {
        QTest::addColumn<Button>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Cancel keeps the edit") << Button::Cancel << "2";
        QTest::newRow("Discard opens the issue") << Button::Discard << "4";
    }

    void ctrlClickWhileEditingAsksFirst()
    {
        QFETCH(Button, answer);
        QFETCH(QString, shown);
        UiHooks hooks;
        MainWindowDriver window;
        window.ChangeWithTypedTitle(static_cast<int>(window.ListedIds().indexOf(QStringLiteral("2"))),
                                    QStringLiteral("Typed over"));
        QLineEdit* dependsOn = window.Edit("DependsOn");
        DoubleClickAt(dependsOn, QStringLiteral("4"));
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(window.IssueIdText(), QStringLiteral("2"));
        hooks.answers = {answer};
        QTest::mouseClick(dependsOn, Qt::LeftButton, Qt::ControlModifier,
                          PointInField(dependsOn, static_cast<int>(dependsOn->text().indexOf(u'4'))));
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages.constFirst().icon, QMessageBox::Question);
        QCOMPARE(window.IssueIdText(), shown);
        if (answer == Button::Cancel) {
            QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Typed over"));
            QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        } else {
            QCOMPARE(window.Edit("Title")->text(), QStringLiteral("Typo"));
            QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        }
    }
};

QTEST_MAIN(TestMainWindowLinks)

#include "tst_mainwindow_links.moc"
