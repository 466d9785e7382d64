// Which changes the filtered edit lets through, on every way a text can change.

#include "controls/BaseEdit.h"
#include "controls/BaseEditTexts.h"
#include "controls/ControlsFixture.h"
#include "controls/UiServices.h"
#include "controls/ValidationPatterns.h"
#include "support/KeySteps.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <boost/regex/icu.hpp>

using FilterEdit::CBaseEdit;

namespace {

// Put on the clipboard before an action, so that a test can tell whether the action wrote to it.
const QString kSentinel = QStringLiteral("clipboard before");

// Refuses every text longer than three characters, to show where the extra check applies.
class CShortTextEdit : public CBaseEdit {
public:
    using CBaseEdit::CBaseEdit;
    // Independent of the pattern: "1234" is a fine id list but too long here, so a refusal of it
    // can only come from this check.
    bool CheckText(const QString& text) override { return text.size() <= 3; }
};

// A length of zero places the cursor only; otherwise the cursor ends up behind the selected range.
void SelectRange(QLineEdit* edit, int start, int length)
{
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
}

enum class Action { Cut, Delete, Backspace };

} // namespace

// Lets an Action travel through a QTest data column and QFETCH. It has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestBaseEdit : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs a slot with the one of the same name ending in _data and runs it once per row.
    // Each run builds its own window, but the clipboard belongs to the whole process, so a test
    // sets it before relying on it.
    void typedKeyByKey_data();
    void typedKeyByKey();
    void focusLossMarksUntilAnyKey_data();
    void focusLossMarksUntilAnyKey();
    void emptyTextAtFocusLoss_data();
    void emptyTextAtFocusLoss();
    void assignment_data();
    void assignment();
    void editsAfterUncheckedAssignment_data();
    void editsAfterUncheckedAssignment();
    void paste_data();
    void paste();
    void removal_data();
    void removal();
    void inputMethodCommit_data();
    void inputMethodCommit();
    void drop_data();
    void drop();
    void undoRedoOfCheckedEdits();
    void undoRedoToUncheckedTextRefused();
    void contextMenuActionsChecked_data();
    void contextMenuActionsChecked();
    void contextMenuIsNoFocusLoss();
    void contextMenuUndoFollowsTheHistory();
    void extraCheckOnInsertedTextsOnly();
    void badPatternTellsUser();
    void undoAndRedoAfterReplacingASelection_data();
    void undoAndRedoAfterReplacingASelection();
    void randomEditsKeepPartialMatch_data();
    void randomEditsKeepPartialMatch();
    void backwardSelectionKeepsItsAnchor_data();
    void backwardSelectionKeepsItsAnchor();
};

void TestBaseEdit::backwardSelectionKeepsItsAnchor_data()
{
    QTest::addColumn<QStringList>("steps");
    // Over the selected "34", "x" is no digit, while a space or the pasted two spaces would leave
    // "12" followed by more than one space. The "5" of the last row is accepted and gives "12 5",
    // which the undo takes back.
    QTest::newRow("refused character") << QStringList{"x"};
    QTest::newRow("refused space") << QStringList{" "};
    QTest::newRow("refused paste") << QStringList{"<Ctrl+V>"};
    QTest::newRow("undo of the replaced selection") << QStringList{"5", "<Ctrl+Z>"};
}

// "34" selected from its end backwards: after a refused change, or the undo of one that took
// the selection's place, the selection is there as it was, so Shift+Left goes on growing it.
void TestBaseEdit::backwardSelectionKeepsItsAnchor()
{
    QFETCH(QStringList, steps);
    CEditWindow form(IdListPattern);
    QVERIFY(form.Enter());
    QTest::keyClicks(form.edit, QStringLiteral("12 34"));
    QGuiApplication::clipboard()->setText(QStringLiteral("  "));
    // The cursor goes from 5 to 3 while the anchor stays at 5, which selects "34" backwards.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(form.edit, Qt::Key_Left, Qt::ShiftModifier);
    PressKeySteps(form.edit, steps);
    QCOMPARE(form.edit->text(), QStringLiteral("12 34"));
    QCOMPARE(form.edit->selectedText(), QStringLiteral("34"));
    // Position 3 tells the direction: the same selection rebuilt forwards would have its cursor at
    // 5.
    QCOMPARE(form.edit->cursorPosition(), 3);
    // Moves the cursor from 3 to 2 and takes in the space. With anchor and cursor swapped, the
    // same key would shrink the selection to "3".
    QTest::keyClick(form.edit, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(form.edit->selectedText(), QStringLiteral(" 34"));
}

void TestBaseEdit::typedKeyByKey_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("texts");

    // One expected text per key, refused keys included. The "0" cannot start an id and leaves the
    // field empty, and the second space leaves "12 " as it was.
    QTest::newRow("Depends on") << IdListPattern << QStringLiteral("012  3")
                                << QStringList{"", "1", "12", "12 ", "12 ", "12 3"};
    QTest::newRow("Depends on: leading zero after a space")
        << IdListPattern << QStringLiteral("7 05") << QStringList{"7", "7 ", "7 ", "7 5"};
    QTest::newRow("CC List: space first") << EmailListPattern << QStringLiteral(" a") << QStringList{"", "a"};
    QTest::newRow("CC List: at sign first") << EmailListPattern << QStringLiteral("@a") << QStringList{"", "a"};

    const QString list = QStringLiteral("ann@example.com bob.x@test-1.org");
    QStringList prefixes;
    // Each beginning of a valid list must be let through, or the list could not be typed at all.
    // After key n the field holds the first n characters, so the prefixes start at length 1.
    for (int length = 1; length <= list.size(); ++length)
        prefixes << list.left(length);
    QTest::newRow("CC List: two addresses") << EmailListPattern << list << prefixes;
    QTest::newRow("CC List: second space refused")
        << EmailListPattern << QStringLiteral("ab@cd.ef  x")
        << QStringList{"a",       "ab",       "ab@",       "ab@c",      "ab@cd",     "ab@cd.",
                       "ab@cd.e", "ab@cd.ef", "ab@cd.ef ", "ab@cd.ef ", "ab@cd.ef x"};
}

void TestBaseEdit::typedKeyByKey()
{
    QFETCH(QString, pattern);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);

    CEditWindow form(pattern);
    QVERIFY(form.Enter());
    QSignalSpy changes(form.edit, &QLineEdit::textChanged);
    int accepted = 0;
    for (int i = 0; i < keys.size(); ++i) {
        const QString before = form.edit->text();
        QTest::keyClick(form.edit, keys.at(i).toLatin1());
        QCOMPARE(form.edit->text(), texts.at(i));
        // Adds 1 when the key changed the text. For "012  3" that makes 4 of 6 keys: "1", "2", the
        // first space and "3".
        accepted += form.edit->text() != before;
    }
    // Each accepted key changed the text once; refused keys sent nothing.
    QCOMPARE(changes.count(), accepted);
}

void TestBaseEdit::focusLossMarksUntilAnyKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("arrow") << int(Qt::Key_Left);
    QTest::newRow("shift") << int(Qt::Key_Shift);
    // After "12 " a zero would start an id and is refused, yet pressing it must still clear the
    // mark.
    QTest::newRow("refused character") << int(Qt::Key_0);
}

void TestBaseEdit::focusLossMarksUntilAnyKey()
{
    QFETCH(int, key);

    CEditWindow form(IdListPattern);
    QVERIFY(form.Enter());
    // The trailing space makes this a text that may become a list but is none yet. It counts as
    // valid while the user types and as invalid once the focus has gone.
    QTest::keyClicks(form.edit, "12 ");
    QVERIFY(form.edit->IsValid());
    QVERIFY(form.Leave());
    QVERIFY(!form.edit->IsValid());
    QVERIFY(form.Enter());
    // Coming back does not clear the mark by itself; the key press below does, even when it leaves
    // the text alone.
    QVERIFY(!form.edit->IsValid());
    QTest::keyClick(form.edit, Qt::Key(key));
    QVERIFY(form.edit->IsValid());
    QCOMPARE(form.edit->text(), QStringLiteral("12 "));
}

void TestBaseEdit::emptyTextAtFocusLoss_data()
{
    QTest::addColumn<bool>("allowEmpty");
    QTest::newRow("empty allowed") << true;
    QTest::newRow("empty not allowed") << false;
}

void TestBaseEdit::emptyTextAtFocusLoss()
{
    QFETCH(bool, allowEmpty);

    CEditWindow form(IdListPattern, allowEmpty);
    QVERIFY(form.Enter());
    // Typing and deleting a character makes the field empty through the user's own edits. Whether
    // that is valid on leaving then depends on AllowEmpty alone.
    QTest::keyClicks(form.edit, "1");
    QTest::keyClick(form.edit, Qt::Key_Backspace);
    QCOMPARE(form.edit->text(), QString());
    QVERIFY(form.Leave());
    QCOMPARE(form.edit->IsValid(), allowEmpty);
}

void TestBaseEdit::assignment_data()
{
    QTest::addColumn<bool>("filterEnabled");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("assigned");
    // What SetWindowText returns. When it is false, the "7" assigned beforehand must still be
    // there.
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");

    QTest::newRow("full match") << true << 255 << "12 3" << true << "12 3";
    // Stricter than typing: "12 " may be typed on the way to a list, but an assigned text has to
    // match in full.
    QTest::newRow("partial match only") << true << 255 << "12 " << false << "7";
    // Refused although the window is built with empty text allowed; that setting does not reach
    // assignments.
    QTest::newRow("empty text") << true << 255 << "" << false << "7";
    QTest::newRow("impossible text") << true << 255 << "1 x" << false << "7";
    // The cut comes before the check. With a limit of 4, "12 345" becomes "12 3", a full match;
    // with a limit of 3 the next row's "12 3" becomes "12 ", a partial one, and is refused.
    QTest::newRow("full match once cut to the limit") << true << 4 << "12 345" << true << "12 3";
    QTest::newRow("partial once cut to the limit") << true << 3 << "12 3" << false << "7";
    QTest::newRow("filter off: empty text") << false << 255 << "" << true << "";
    QTest::newRow("filter off: any text") << false << 255 << "x  y" << true << "x  y";
}

void TestBaseEdit::assignment()
{
    QFETCH(bool, filterEnabled);
    QFETCH(int, limit);
    QFETCH(QString, assigned);
    QFETCH(bool, accepted);
    QFETCH(QString, text);

    CEditWindow form(IdListPattern);
    form.edit->setMaxLength(limit);
    QVERIFY(form.edit->SetWindowText("7"));
    form.edit->FilterEnabled = filterEnabled;
    // Created after the "7" is in place, so it counts the tested assignment alone.
    QSignalSpy changes(form.edit, &QLineEdit::textChanged);
    QCOMPARE(form.edit->SetWindowText(assigned), accepted);
    QCOMPARE(form.edit->text(), text);
    QCOMPARE(changes.count(), accepted ? 1 : 0);
}

void TestBaseEdit::editsAfterUncheckedAssignment_data()
{
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    // What decides is the text a change would lead to, not the one it starts from. "1 xy" and " x"
    // are still impossible and refused, while deleting the lone "x" in the last row leaves an
    // empty field and is accepted.
    QTest::newRow("typing onto an impossible text") << "1 x" << 3 << int(Qt::Key_Y) << "1 x";
    QTest::newRow("deleting from an impossible text") << "1 x" << 0 << int(Qt::Key_Delete) << "1 x";
    QTest::newRow("impossible character after a possible text") << "12" << 2 << int(Qt::Key_Y) << "12";
    QTest::newRow("possible character after an impossible text") << "x" << 0 << int(Qt::Key_Delete) << "";
}

// An assignment through QLineEdit itself is not checked, but the user's changes after it are.
void TestBaseEdit::editsAfterUncheckedAssignment()
{
    QFETCH(QString, assigned);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(QString, text);

    CEditWindow form(IdListPattern);
    QVERIFY(form.Enter());
    // The cast picks QLineEdit's own setText, which puts in the text without asking the filter.
    static_cast<QLineEdit*>(form.edit)->setText(assigned);
    QCOMPARE(form.edit->text(), assigned);
    form.edit->setCursorPosition(cursor);
    QTest::keyClick(form.edit, Qt::Key(key));
    QCOMPARE(form.edit->text(), text);
    // No row's text can take a "y", so this shows that the filter still works after the first
    // change, accepted or not.
    QTest::keyClick(form.edit, Qt::Key_Y);
    QCOMPARE(form.edit->text(), text);
}

void TestBaseEdit::paste_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("text");

    // The paste lands behind the "3" and is judged with it as "34 5".
    QTest::newRow("possible text") << "3" << 1 << 0 << "4 5" << 255 << "34 5";
    QTest::newRow("impossible text refused whole") << "3" << 1 << 0 << "4 x5" << 255 << "3";
    QTest::newRow("over the selection") << "12 3" << 0 << 2 << "7" << 255 << "7 3";
    // "0" in place of "12" would give "0 3", where an id starts with a zero.
    QTest::newRow("over the selection, impossible") << "12 3" << 0 << 2 << "0" << 255 << "12 3";
    // Whole, the text would end in an id "0" and be refused. Cut to 10 characters it is a single
    // number, so passing shows that the cut text is the one judged.
    QTest::newRow("longer than the limit, judged cut") << "" << 0 << 0 << "1234567890 0" << 10 << "1234567890";
    // Behind "5" a limit of 3 leaves room for two characters, " 0", and "5 0" is impossible.
    QTest::newRow("longer than the limit, cut text impossible") << "5" << 1 << 0 << " 0123" << 3 << "5";
    // Pasting nothing must not delete what is selected.
    QTest::newRow("empty clipboard keeps the selection") << "12" << 0 << 2 << "" << 255 << "12";
}

void TestBaseEdit::paste()
{
    QFETCH(QString, initial);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(int, limit);
    QFETCH(QString, text);

    CEditWindow form(IdListPattern);
    form.edit->setMaxLength(limit);
    // Set with the filter off, so the starting text does not depend on the checks under test.
    form.Assign(initial);
    QVERIFY(form.Enter());
    // Comes after Enter, whose click into the edit moves the cursor and drops a selection.
    SelectRange(form.edit, start, length);
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy changes(form.edit, &QLineEdit::textChanged);
    PressStandardKey(form.edit, QKeySequence::Paste);
    QCOMPARE(form.edit->text(), text);
    // Replacing a selection must send one signal, not one for the removal and another for the
    // insertion.
    QCOMPARE(changes.count(), text != initial ? 1 : 0);
    // A refused paste also has to leave the selection in place.
    if (text == initial)
        QCOMPARE(form.edit->selectionLength(), length);
}

void TestBaseEdit::removal_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    // Positions 4 and 5 hold " 4", which goes to the clipboard and leaves "12 3".
    QTest::newRow("cut") << "12 3 4" << 4 << 2 << Action::Cut << "12 3"
                         << " 4";
    // Without the "3" two spaces would meet in "12  4". The clipboard must stay as it was, or a
    // refused cut would still overwrite what the user had copied.
    QTest::newRow("cut refused leaves the clipboard") << "12 3 4" << 3 << 1 << Action::Cut << "12 3 4" << kSentinel;
    QTest::newRow("delete") << "12 3" << 0 << 0 << Action::Delete << "2 3" << kSentinel;
    // Removing the "1" would leave a space in front; the next row fails the same way with " 3".
    QTest::newRow("delete refused") << "1 2" << 0 << 0 << Action::Delete << "1 2" << kSentinel;
    QTest::newRow("delete selection refused") << "12 3" << 0 << 2 << Action::Delete << "12 3" << kSentinel;
    // Accepted although "12 " is no complete list, because a removal needs only a partial match.
    QTest::newRow("backspace") << "12 3" << 4 << 0 << Action::Backspace << "12 " << kSentinel;
    // Removing the "1" would leave "0", which cannot start an id.
    QTest::newRow("backspace refused") << "10" << 1 << 0 << Action::Backspace << "10" << kSentinel;
}

void TestBaseEdit::removal()
{
    QFETCH(QString, initial);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(Action, action);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);

    CEditWindow form(IdListPattern);
    form.Assign(initial);
    QVERIFY(form.Enter());
    SelectRange(form.edit, start, length);
    // Set right before the action, so any other text found afterwards came from the action itself.
    QGuiApplication::clipboard()->setText(kSentinel);
    switch (action) {
    case Action::Cut: PressStandardKey(form.edit, QKeySequence::Cut); break;
    case Action::Delete: QTest::keyClick(form.edit, Qt::Key_Delete); break;
    case Action::Backspace: QTest::keyClick(form.edit, Qt::Key_Backspace); break;
    }
    QCOMPARE(form.edit->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void TestBaseEdit::inputMethodCommit_data()
{
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");

    // Committed behind the "1", the text gives "12 3". In the next row "0" goes in front of it,
    // and "01" is refused.
    QTest::newRow("accepted") << 1 << "2 3"
                              << "12 3";
    QTest::newRow("refused") << 0 << "0"
                             << "1";
}

void TestBaseEdit::inputMethodCommit()
{
    QFETCH(int, cursor);
    QFETCH(QString, commit);
    QFETCH(QString, text);

    CEditWindow form(IdListPattern);
    form.Assign("1");
    QVERIFY(form.Enter());
    form.edit->setCursorPosition(cursor);
    // An input method delivers its text in an event of its own, without a key press, so a filter
    // on keys alone would miss it.
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(form.edit, &event);
    QCOMPARE(form.edit->text(), text);
}

void TestBaseEdit::drop_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("text");

    // Behind "12" this gives "12 45", while the next row's two spaces would give "12  4".
    QTest::newRow("accepted") << " 45"
                              << "12 45";
    QTest::newRow("refused") << "  4"
                             << "12";
}

void TestBaseEdit::drop()
{
    QFETCH(QString, dropped);
    QFETCH(QString, text);

    CEditWindow form(IdListPattern);
    form.Assign("12");
    QVERIFY(ShowActive(form.window));
    QMimeData data;
    data.setText(dropped);
    // Dropped behind the text.
    const QPointF at(form.edit->width() - 8, form.edit->height() / 2);
    // Qt sends a drag enter before a drop, so the edit gets both here in that order.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.edit, &enter);
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.edit, &event);
    QCOMPARE(form.edit->text(), text);
    // A refused drop is not taken, so a source offering a move keeps its text.
    QCOMPARE(event.isAccepted(), text != "12");
}

void TestBaseEdit::undoRedoOfCheckedEdits()
{
    CEditWindow form(IdListPattern);
    QVERIFY(form.Enter());
    QTest::keyClicks(form.edit, "12");
    // QLineEdit joins characters typed in a row into one undo step, so a single undo takes back
    // both digits.
    PressStandardKey(form.edit, QKeySequence::Undo);
    QCOMPARE(form.edit->text(), QString());
    PressStandardKey(form.edit, QKeySequence::Redo);
    QCOMPARE(form.edit->text(), QStringLiteral("12"));
}

void TestBaseEdit::undoRedoToUncheckedTextRefused()
{
    CEditWindow form(IdListPattern);
    QVERIFY(form.Enter());
    // Typing with the filter off is how an impossible text gets into the history, which then runs
    // from empty over "x" to "1".
    form.edit->FilterEnabled = false;
    QTest::keyClicks(form.edit, "x");
    form.edit->selectAll();
    QTest::keyClicks(form.edit, "1");
    form.edit->FilterEnabled = true;

    QSignalSpy changes(form.edit, &QLineEdit::textChanged);
    // The step back would lead to "x", so it is refused without a signal.
    PressStandardKey(form.edit, QKeySequence::Undo);
    QCOMPARE(form.edit->text(), QStringLiteral("1"));
    QCOMPARE(changes.count(), 0);

    // The refused step left the history as it was.
    form.edit->FilterEnabled = false;
    PressStandardKey(form.edit, QKeySequence::Undo);
    QCOMPARE(form.edit->text(), QStringLiteral("x"));
    form.edit->FilterEnabled = true;
    // With the filter on again this passes, because the text it leads to, "1", is possible.
    PressStandardKey(form.edit, QKeySequence::Redo);
    QCOMPARE(form.edit->text(), QStringLiteral("1"));

    form.edit->FilterEnabled = false;
    // Back at "x", which is then deleted with the filter on. That is accepted, as an empty field
    // is possible, but undoing it would bring the "x" back and is refused.
    PressStandardKey(form.edit, QKeySequence::Undo);
    form.edit->FilterEnabled = true;
    form.edit->selectAll();
    QTest::keyClick(form.edit, Qt::Key_Delete);
    QCOMPARE(form.edit->text(), QString());
    PressStandardKey(form.edit, QKeySequence::Undo);
    QCOMPARE(form.edit->text(), QString());
}

void TestBaseEdit::contextMenuActionsChecked_data()
{
    // Qt's untranslated label with its "&", since the test looks up the translation from it.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboardAfter");

    QTest::newRow("paste") << "&Paste"
                           << "3" << 1 << 0 << "4"
                           << "34"
                           << "4";
    QTest::newRow("paste refused") << "&Paste"
                                   << "3" << 1 << 0 << "x"
                                   << "3"
                                   << "x";
    // Takes " 3" from position 2 on. The refused cut in the next row would leave "12  4" and must
    // not touch the clipboard.
    QTest::newRow("cut") << "Cu&t"
                         << "12 3" << 2 << 2 << kSentinel << "12"
                         << " 3";
    QTest::newRow("cut refused") << "Cu&t"
                                 << "12 3 4" << 3 << 1 << kSentinel << "12 3 4" << kSentinel;
    QTest::newRow("delete") << "Delete"
                            << "12 3" << 1 << 1 << kSentinel << "1 3" << kSentinel;
    // Without "12" the text would start with a space.
    QTest::newRow("delete refused") << "Delete"
                                    << "12 3" << 0 << 2 << kSentinel << "12 3" << kSentinel;
}

void TestBaseEdit::contextMenuActionsChecked()
{
    QFETCH(QString, action);
    QFETCH(QString, initial);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, clipboardAfter);

    CEditWindow form(IdListPattern);
    form.Assign(initial);
    QVERIFY(form.Enter());
    SelectRange(form.edit, start, length);
    QGuiApplication::clipboard()->setText(clipboard);

    const QPoint at = form.edit->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, form.edit->mapToGlobal(at));
    // Returns with the menu still open, which the search for the active popup below relies on.
    QApplication::sendEvent(form.edit, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* item = nullptr;
    for (QAction* candidate : menu->actions()) {
        // A tab separates the label from the shortcut shown next to it, so only the part before
        // the tab is compared.
        if (candidate->text().section(u'\t', 0, 0) == QLineEdit::tr(qPrintable(action)))
            item = candidate;
    }
    QVERIFY(item);
    // Holds for the refused rows too: the action is on offer, and the check comes when it is
    // triggered.
    QVERIFY(item->isEnabled());
    item->trigger();
    menu->close();

    QCOMPARE(form.edit->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
}

void TestBaseEdit::contextMenuIsNoFocusLoss()
{
    CEditWindow form(IdListPattern);
    QVERIFY(form.Enter());
    // Only a partial match, so a real loss of focus would mark it invalid. It stays valid while
    // the menu is open and is marked once Tab leaves the edit.
    QTest::keyClicks(form.edit, "12 ");
    const QPoint at = form.edit->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, form.edit->mapToGlobal(at));
    QApplication::sendEvent(form.edit, &request);
    QWidget* menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QVERIFY(form.edit->IsValid());
    menu->close();
    QVERIFY(form.Leave());
    QVERIFY(!form.edit->IsValid());
}

namespace {

// Opens the edit's context menu and triggers the action of that label; false when it is disabled.
bool TriggerMenuAction(CBaseEdit* edit, const char* label)
{
    // Also returns false when no menu opens or no action has the label, so a mistyped label looks
    // like a disabled action. The label is Qt's untranslated one, as in "&Undo".
    const QPoint at = edit->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    bool triggered = false;
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr(label) && action->isEnabled()) {
            action->trigger();
            triggered = true;
        }
    }
    menu->close();
    return triggered;
}

} // namespace

// The menu's Undo and Redo are those of the edit's own history.
void TestBaseEdit::contextMenuUndoFollowsTheHistory()
{
    CEditWindow form(IdListPattern);
    QVERIFY(form.Enter());
    // A fresh edit has nothing to undo, so the action must be disabled.
    QVERIFY(!TriggerMenuAction(form.edit, "&Undo"));
    QTest::keyClicks(form.edit, "12");
    // Nothing has been undone yet, so there is nothing to redo.
    QVERIFY(!TriggerMenuAction(form.edit, "&Redo"));
    QVERIFY(TriggerMenuAction(form.edit, "&Undo"));
    QCOMPARE(form.edit->text(), QString());
    // The two digits were one step and it is used up.
    QVERIFY(!TriggerMenuAction(form.edit, "&Undo"));
    QVERIFY(TriggerMenuAction(form.edit, "&Redo"));
    QCOMPARE(form.edit->text(), QStringLiteral("12"));
    // An assignment ends the history.
    QVERIFY(form.edit->SetWindowText(QStringLiteral("7")));
    QVERIFY(!TriggerMenuAction(form.edit, "&Undo"));
    QCOMPARE(form.edit->text(), QStringLiteral("7"));
}

void TestBaseEdit::extraCheckOnInsertedTextsOnly()
{
    CEditWindow<CShortTextEdit> form(IdListPattern);
    QVERIFY(form.Enter());

    // Four characters go in, one more than CheckText allows, which shows that typed keys are not
    // put to it.
    QTest::keyClicks(form.edit, "1234");
    QCOMPARE(form.edit->text(), QStringLiteral("1234"));

    form.Assign("12");
    // Puts the cursor behind "12" without selecting, so the pasted "34" would make "1234". That
    // fits the pattern and is refused for its length alone.
    form.edit->end(false);
    QGuiApplication::clipboard()->setText("34");
    PressStandardKey(form.edit, QKeySequence::Paste);
    QCOMPARE(form.edit->text(), QStringLiteral("12"));
    // Inserting from code is checked as a paste is: "123" has three characters and passes, a
    // fourth is refused.
    form.edit->insert("3");
    QCOMPARE(form.edit->text(), QStringLiteral("123"));
    form.edit->insert("4");
    QCOMPARE(form.edit->text(), QStringLiteral("123"));

    // An assignment has to pass both checks; "1234" matches the pattern in full but is too long.
    QVERIFY(!form.edit->SetWindowText("1234"));
    QVERIFY(form.edit->SetWindowText("321"));
    QCOMPARE(form.edit->text(), QStringLiteral("321"));
}

void TestBaseEdit::badPatternTellsUser()
{
    // The arguments of one message as the hook received them, kept for the comparisons below.
    struct Shown {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    QList<Shown> shown;
    // The hook answers Ok in the user's place. It refers to the local list, so it has to be
    // removed before this function ends.
    UiServices::SetMessageHook([&shown](QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons, const QString&) {
        shown.append({icon, caption, text, buttons});
        return QMessageBox::Ok;
    });

    CEditWindow form(IdListPattern);
    QVERIFY(shown.isEmpty());
    // Group and character set are both left open, so the expression cannot be compiled. The call
    // must return false and report it once.
    QVERIFY(!form.edit->SetRegEx("([1-"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QCoreApplication::applicationName());
    QVERIFY(shown[0].text.startsWith(QStringLiteral("SetRegEx failed:\r\n")));
    // Something has to follow the fixed first line, so that the user learns more than that it
    // failed.
    QVERIFY(shown[0].text.size() > QStringLiteral("SetRegEx failed:\r\n").size());
    QCOMPARE(shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(shown[0].icon, QMessageBox::NoIcon);

    // No expression is left over: nothing matches any more.
    QVERIFY(!form.edit->MatchText("1"));
    QVERIFY(form.Enter());
    QTest::keyClicks(form.edit, "1");
    QCOMPARE(form.edit->text(), QString());

    // A valid expression works again after the failure and adds no message.
    QVERIFY(form.edit->SetRegEx(IdListPattern));
    QCOMPARE(shown.size(), 1);
    UiServices::SetMessageHook(nullptr);
}

void TestBaseEdit::undoAndRedoAfterReplacingASelection_data()
{
    // Steps and texts run in parallel: texts[i] is what the field holds after steps[i], so both
    // lists need the same length.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("texts");

    // "ck" replaces the selected "i", and a single undo takes back both letters and restores "ni".
    // The final space is refused, since "nck" is no complete address yet.
    QTest::newRow("CC List") << EmailListPattern
                             << QStringList{"ni", "<Shift+Left>", "ck", "<Ctrl+Z>", "<Ctrl+Shift+Z>", " "}
                             << QStringList{"ni", "ni", "nck", "ni", "nck", "nck"};
    QTest::newRow("Depends on") << IdListPattern
                                << QStringList{"12", "<Shift+Left>", "34", "<Ctrl+Z>", "<Ctrl+Shift+Z>", "x"}
                                << QStringList{"12", "12", "134", "12", "134", "134"};
    QTest::newRow("Depends on, with spaces")
        << IdListPattern << QStringList{"1 2", "<Shift+Left>", "3 4", "<Ctrl+Z>", "<Ctrl+Shift+Z>", "x"}
        << QStringList{"1 2", "1 2", "1 3 4", "1 2", "1 3 4", "1 3 4"};
    // Undo gives back the selection that was typed over, so the space replaces it.
    QTest::newRow("Depends on, undo twice") << IdListPattern << QStringList{"12",
                                                                            "<Shift+Left>",
                                                                            "34",
                                                                            "<Ctrl+Z>",
                                                                            "<Ctrl+Z>",
                                                                            "<Ctrl+Shift+Z>",
                                                                            "<Ctrl+Shift+Z>",
                                                                            "<Ctrl+Z>",
                                                                            " "}
                                            << QStringList{"12", "12", "134", "12", "", "12", "134", "12", "1 "};
}

// Undo and redo after typing over a selection once made QLineEdit's own rollback of a refused
// key leave a U+0000 in the field; every text on the way is one the filter lets through.
void TestBaseEdit::undoAndRedoAfterReplacingASelection()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, texts);

    CEditWindow form(pattern);
    QVERIFY(form.Enter());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // Steps are pressed one at a time, so a wrong text is noticed at the step that caused it
        // and not only at the end.
        PressKeySteps(form.edit, {steps[i]});
        QCOMPARE(form.edit->text(), texts[i]);
    }
    QVERIFY(!form.edit->text().contains(QChar(0)));
}

void TestBaseEdit::randomEditsKeepPartialMatch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<QStringList>("snippets");

    // A character is picked by position, so the doubled space comes up twice as often as each
    // digit. The "x" fits no id list, and the snippets mix possible and impossible texts to
    // exercise both outcomes.
    QTest::newRow("Depends on") << IdListPattern << QStringLiteral("0123456789  x")
                                << QStringList{"12 34", " 5", "0", "9 ", "77 8 ", " ", "1x"};
    QTest::newRow("CC List")
        << EmailListPattern << QStringLiteral("abzAZ09@.-_  é")
        << QStringList{"ann@example.com",    " bob@test.org", "@", ".org", " ", "x.y@mail.co.uk", "a@b", "-",
                       "ann@example.com bob"};
}

void TestBaseEdit::randomEditsKeepPartialMatch()
{
    QFETCH(QString, pattern);
    QFETCH(QString, alphabet);
    QFETCH(QStringList, snippets);

    // The test compiles the pattern itself instead of asking the edit, so a mistake in the edit's
    // matching cannot hide itself.
    const auto* patternBegin = reinterpret_cast<const UChar*>(pattern.utf16());
    const boost::u32regex expression =
        boost::make_u32regex(patternBegin, patternBegin + pattern.size(), boost::regex_constants::perl);
    const auto isPartialMatch = [&expression](const QString& text) {
        const auto* begin = reinterpret_cast<const UChar*>(text.utf16());
        boost::match_results<const UChar*> what;
        // match_partial accepts a full match as well as a text that could still become one, such
        // as "12 ". Empty text is let through before the expression is asked.
        return text.isEmpty() || boost::u32regex_match(begin, begin + text.size(), what, expression,
                                                       boost::match_default | boost::match_partial);
    };

    CEditWindow form(pattern);
    // Short enough for the random texts to reach it, so cutting to the limit is part of the run.
    form.edit->setMaxLength(40);
    QVERIFY(form.Enter());
    // A fixed seed gives the same sequence on each run, so the step named in a failure can be
    // reached again. Adding or reordering a random call changes all that follows.
    QRandomGenerator random(20240611);
    // bounded leaves out its upper limit, so the index stays within the list. It serves both the
    // alphabet and the snippets, neither of which may be empty.
    const auto pick = [&random](const auto& list) { return list.at(random.bounded(list.size())); };
    qsizetype longest = 0;

    for (int step = 0; step < 4000; ++step) {
        // Draws 0 to 13. Typing has four of the fourteen cases, so that the field tends to fill up
        // faster than single removals empty it.
        switch (random.bounded(14)) {
        case 0:
        case 1:
        case 2:
        case 3: TypeCharacter(form.edit, pick(alphabet)); break;
        case 4: QTest::keyClick(form.edit, Qt::Key_Backspace); break;
        case 5: QTest::keyClick(form.edit, Qt::Key_Delete); break;
        case 6: {
            static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
            // Half of the moves hold Shift and so leave a selection for a later step to replace,
            // cut or delete.
            const bool select = random.bounded(2) == 1;
            QTest::keyClick(form.edit, moves[random.bounded(4)], select ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 7:
            // Set anew before each paste, because a cut in an earlier step may have changed the
            // clipboard.
            QGuiApplication::clipboard()->setText(pick(snippets));
            PressStandardKey(form.edit, QKeySequence::Paste);
            break;
        case 8: PressStandardKey(form.edit, QKeySequence::Cut); break;
        case 9: PressStandardKey(form.edit, QKeySequence::Undo); break;
        case 10: PressStandardKey(form.edit, QKeySequence::Redo); break;
        case 11: {
            QInputMethodEvent event;
            event.setCommitString(pick(snippets));
            QApplication::sendEvent(form.edit, &event);
            break;
        }
        case 12: form.edit->insert(QString(pick(alphabet))); break;
        case 13:
            // A double click selects a word, here at a random place from 4 pixels inside the left
            // edge to about as far from the right. qMax keeps the bound positive should the edit
            // be very narrow.
            QTest::mouseDClick(form.edit, Qt::LeftButton, Qt::NoModifier,
                               QPoint(4 + random.bounded(qMax(1, form.edit->width() - 8)), form.edit->height() / 2));
            break;
        }
        const QString text = form.edit->text();
        // Checked after every step, refused ones included, so that the message names the step that
        // broke the rule.
        if (!isPartialMatch(text))
            QFAIL(qPrintable(QStringLiteral("step %1 left \"%2\"").arg(step).arg(text)));
        longest = qMax(longest, text.size());
    }
    // The run got somewhere: the field did not stay (nearly) empty.
    QVERIFY(longest >= 8);
}

// Widgets and the clipboard need a QApplication, which the main function from this macro creates
// before running the slots.
QTEST_MAIN(TestBaseEdit)
#include "tst_BaseEdit.moc"
