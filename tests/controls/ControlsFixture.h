#pragma once

#include "controls/BaseEdit.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Presses the platform's keys for a standard action (Paste, Undo, Redo...).
inline void PressStandardKey(QWidget* widget, QKeySequence::StandardKey key)
{
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

// Types one character, also one that has no key of its own in QTest's table.
inline void TypeCharacter(QWidget* widget, QChar character)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()), QString(character),
                        Qt::NoModifier);
}

// Shows the window and waits until it is the active one, so that focus changes are real.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A window with one filtered edit set up as its owners set it up (empty text allowed, at most
// 255 characters) and a plain line edit after it that takes the focus when the user tabs away.
template <class Edit = FilterEdit::CBaseEdit>
class CEditWindow {
public:
    explicit CEditWindow(const QString& pattern, bool allowEmpty = true)
        : edit(new Edit(&window)), next(new QLineEdit(&window))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        edit->setMaxLength(255);
        edit->AllowEmpty = allowEmpty;
        edit->SetRegEx(pattern);
    }

    // Puts the focus into the edit, as a click into it would.
    bool Enter()
    {
        if (!window.isActiveWindow() && !ShowActive(window))
            return false;
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        return edit->hasFocus();
    }

    // Tabs away from the edit.
    bool Leave()
    {
        QTest::keyClick(edit, Qt::Key_Tab);
        return next->hasFocus();
    }

    // Gives the edit a text without checks, the way owners do it.
    void Assign(const QString& text)
    {
        const bool filter = edit->FilterEnabled;
        edit->FilterEnabled = false;
        edit->SetWindowText(text);
        edit->FilterEnabled = filter;
    }

    QWidget window;
    Edit* edit;
    QLineEdit* next;
};
