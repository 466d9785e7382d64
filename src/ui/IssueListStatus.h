#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

// Beside the status bar's confirmations: how many issues the list holds, of how many that match
// when that was counted, and "Show more" while further rows wait on the server.
class CIssueListStatus : public QWidget {
    Q_OBJECT

public:
    explicit CIssueListStatus(QWidget* parent = nullptr);

    void Show(int listed, std::optional<quint32> matching, bool moreFollow);

signals:
    void ShowMoreClicked();

private:
    QLabel* m_pCount;
    QPushButton* m_pShowMore;
};
