#pragma once

#include "ui/CommandMode.h"

#include <QList>
#include <QObject>

class QPushButton;
class QWidget;

// The row of command buttons along the bottom of the main window: their
// captions and tooltips, and what each mode's set-up makes of them. A click
// reports the button's command number (Pressed); the keys are the window's
// command actions (CCommandActions), which press these buttons.
class CCommandButtons : public QObject {
    Q_OBJECT

public:
    // The buttons are children of window.
    explicit CCommandButtons(QWidget& window);

    // Refresh, Search, New, Change, Save as, Print and Exit, in bar order.
    QList<QPushButton*> Buttons() const;
    // The button that sends the command number.
    QPushButton* Button(int nCommand) const;
    // Whether the mode lets Refresh run.
    bool CanRefresh() const;
    // The buttons as the mode's set-up leaves them; attachments is the form's button.
    void SetUp(CommandMode mode, QPushButton& attachments);

signals:
    void Pressed(int nCommand);

private:
    QPushButton* AddButton(QWidget& window, const QString& caption, const char* name, int nCommand);
    QPushButton* m_pRefresh;
    QPushButton* m_pSearch;
    QPushButton* m_pNew;
    QPushButton* m_pChange;
    QPushButton* m_pSaveAs;
    QPushButton* m_pPrint;
    QPushButton* m_pExit;
};
