#pragma once

#include <QWidget>

#include <optional>

class CIssueSession;
class QLabel;
class QPushButton;

// Beside the status bar's confirmations: how many issues the list holds, of how many that match
// when that was counted, and "Show more" while further rows wait on the server. Show more, and the
// list scrolled to its end, read the session's next screen.
class CIssueListStatus : public QWidget {
    Q_OBJECT

public:
    CIssueListStatus(QWidget* parent, CIssueSession& session);

private:
    void Show(int listed, std::optional<quint32> matching, bool moreFollow);
    void ShowSessionList();

    CIssueSession& m_Session;
    QLabel* m_pCount;
    QPushButton* m_pShowMore;
};
