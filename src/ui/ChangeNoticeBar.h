#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;

// The bar above the list that tells of others' changes: how many issues changed
// since the list was read, with a Refresh button, and who changed which fields of
// the issue the form shows. Hidden while there is nothing to tell.
class CChangeNoticeBar : public QFrame {
    Q_OBJECT

public:
    explicit CChangeNoticeBar(QWidget* parent = nullptr);

    // 0 hides the count.
    void ShowChangedCount(int issues);
    // No accounts hide the line.
    void ShowShownIssueChange(quint32 issueId, const QStringList& accounts, const QStringList& fields);
    // What the bar says, a line for each part shown.
    QString Text() const;

signals:
    void RefreshRequested();

private:
    void UpdateVisibility();

    QLabel* m_pCount;
    QPushButton* m_pRefresh;
    QLabel* m_pShownIssue;
};
