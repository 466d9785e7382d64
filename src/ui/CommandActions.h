#pragma once

#include "ui/CommandMode.h"

#include <QObject>

#include <functional>

class CCommandButtons;
class QAction;
class QPushButton;
class QWidget;

// The main window's commands as actions with their keys, for its menu bar and toolbar.
// An action of a command button presses that button, so that the mode's rules apply as to
// a click; after each mode's set-up the actions follow what the buttons allow. The keys
// work anywhere in the window.
class CCommandActions : public QObject {
    Q_OBJECT

public:
    enum class Id {
        Refresh,
        Search,
        New,
        Change,
        // Insert in New mode, Update in Change mode.
        Store,
        // Leaves New or Change mode (Esc).
        Cancel,
        Attachments,
        SaveAs,
        Print,
        PrintPreview,
        // These four are the window's own: it connects to them.
        Quit,
        Settings,
        About,
    };

    // currentMode tells which button a key presses: New and Change are not the keys of
    // Insert and Update. attachments is the form's button.
    CCommandActions(QWidget& window, const CCommandButtons& buttons, QPushButton& attachments,
                    std::function<CommandMode()> currentMode);

    QAction* Get(Id id) const;
    // Enabled and worded as the buttons are after the set-up of mode.
    void FollowButtons(CommandMode mode);

signals:
    // A command without a button of its own (Print preview).
    void Pressed(int nCommand);

private:
    QAction* Add(QWidget& window, Id id, const QString& text, const QList<QKeySequence>& keys, const char* name);
    // The button the action presses in mode, or none.
    QPushButton* Target(Id id, CommandMode mode) const;
    void Trigger(Id id);

    const CCommandButtons& m_Buttons;
    QPushButton& m_Attachments;
    std::function<CommandMode()> m_CurrentMode;
    QList<QAction*> m_Actions;
};
