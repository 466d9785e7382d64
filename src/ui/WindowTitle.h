#pragma once

#include "ui/CommandMode.h"

#include <QObject>

class CIssueSession;
class QWidget;

// The main window's title names what the form shows: "Issue 9: <title> – Quillet" for an
// issue shown or changed, "New issue – Quillet" while one is entered, and "Quillet" alone
// in Browse mode. It follows the session.
class CWindowTitle : public QObject {
    Q_OBJECT

public:
    CWindowTitle(QWidget& window, CIssueSession& session);

private:
    void Show();

    QWidget& m_Window;
    CIssueSession& m_Session;
    CommandMode m_Mode = CommandMode::ModeBrowse;
};
