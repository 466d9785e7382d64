#pragma once

#include "model/IssueHistoryList.h"

#include <QTreeWidget>

class CIssueUserList;

// The form's label of a history field (a column name or "created", "deleted",
// "note", "attachment"), without its colon.
QString HistoryFieldLabel(const QString& field);

// An issue's history, newest first: when, who, which field, from what to what.
// It reads the history when it is shown, and again when told the issue changed.
class CIssueHistoryView : public QTreeWidget {
    Q_OBJECT

public:
    explicit CIssueHistoryView(QWidget* parent = nullptr);

    // The issue to show (0: none); users turns user ids into names.
    void ShowIssue(quint32 issueId, const CIssueUserList* users);
    // Reads the history again when it shows that issue.
    void IssueChanged(quint32 issueId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    QString ValueText(const QString& field, const QString& value) const;

    quint32 m_nIssueID = 0;
    const CIssueUserList* m_pUsers = nullptr;
    bool m_bLoaded = false;
    CIssueHistoryList m_History;
};
