#pragma once

#include "ui/CommandMode.h"

#include <QList>
#include <QObject>

#include <functional>

class QPushButton;
class QWidget;

// The row of command buttons along the bottom of the main window: their
// captions, tooltips and keys, and what each mode's set-up makes of them. A
// click (or a button's key) reports the button's command number (Pressed).
class CCommandButtons : public QObject {
    Q_OBJECT

public:
    // The buttons are children of window; the keys work anywhere in it. currentMode tells
    // which of New and Change a key presses (those are not the keys of Insert and Update).
    CCommandButtons(QWidget& window, std::function<CommandMode()> currentMode);

    // Refresh, Search, New, Change, Save as, Print and Exit, in bar order.
    QList<QPushButton*> Buttons() const;
    // Whether the mode lets Refresh run.
    bool CanRefresh() const;
    // The buttons as the mode's set-up leaves them; attachments is the form's button.
    void SetUp(CommandMode mode, QPushButton& attachments);

signals:
    void Pressed(int nCommand);

private:
    QPushButton* AddButton(QWidget& window, const QString& caption, const char* name, int nCommand);
    void AddShortcuts(QWidget& window);

    std::function<CommandMode()> m_CurrentMode;
    QPushButton* m_pRefresh;
    QPushButton* m_pSearch;
    QPushButton* m_pNew;
    QPushButton* m_pChange;
    QPushButton* m_pSaveAs;
    QPushButton* m_pPrint;
    QPushButton* m_pExit;
};
