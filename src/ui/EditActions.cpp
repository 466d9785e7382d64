/*
 * Runs edit commands on whichever widget has the focus, finding and calling its slots by name
 * through Qt's meta-object system, so it needs no knowledge of the field's class. The table of
 * slots and the list of actions go together by position, and one test of the focused widget
 * decides both whether an action is enabled and whether it runs.
 */
#include "ui/EditActions.h"

#include "ui/QuilletDlgTexts.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace Texts = QuilletDlgTexts;

namespace {

// What an action asks of the focused field: a slot that QLineEdit and QPlainTextEdit both have.
struct FieldSlot {
    const char* signature;
    bool changesText;
};

// In the same order as entries in the constructor: action n calls slot n, so a new command goes
// into both tables at the same place.
const FieldSlot Slots[] = {
    {"undo()", true}, {"redo()", true}, {"cut()", true}, {"copy()", false}, {"paste()", true}, {"selectAll()", false},
};

// Null when nothing has the focus, when the widget lacks the slot, or when the command would
// change a read-only field. A widget without a readOnly property gives an invalid variant, which
// counts as false.
QWidget* FocusedFieldWith(const FieldSlot& slot)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->metaObject()->indexOfSlot(slot.signature) < 0)
        return nullptr;
    if (slot.changesText && focused->property("readOnly").toBool())
        return nullptr;
    return focused;
}

} // namespace

CEditActions::CEditActions(QObject* parent) : QObject(parent)
{
    struct Entry {
        QString text;
        QKeySequence::StandardKey keys;
        const char* name;
    };
    const Entry entries[] = {
        {Texts::Undo, QKeySequence::Undo, "UndoAction"},
        {Texts::Redo, QKeySequence::Redo, "RedoAction"},
        {Texts::Cut, QKeySequence::Cut, "CutAction"},
        {Texts::Copy, QKeySequence::Copy, "CopyAction"},
        {Texts::Paste, QKeySequence::Paste, "PasteAction"},
        {Texts::SelectAll, QKeySequence::SelectAll, "SelectAllAction"},
    };
    for (size_t index = 0; index < std::size(entries); ++index) {
        auto* action = new QAction(entries[index].text, this);
        action->setObjectName(QLatin1StringView(entries[index].name));
        action->setShortcut(entries[index].keys);
        // The actions are tied to their own widgets' focus, so the keys are left to the field.
        action->setShortcutContext(Qt::WidgetShortcut);
        const FieldSlot& slot = Slots[index];
        connect(action, &QAction::triggered, this, [&slot] {
            if (QWidget* field = FocusedFieldWith(slot)) {
                QByteArray name(slot.signature);
                // invokeMethod wants the bare name: "undo()" becomes "undo".
                name.chop(2);
                QMetaObject::invokeMethod(field, name.constData());
            }
        });
        m_Actions.append(action);
    }
}

void CEditActions::FollowFocus()
{
    for (qsizetype index = 0; index < m_Actions.size(); ++index)
        m_Actions[index]->setEnabled(FocusedFieldWith(Slots[index]) != nullptr);
}
