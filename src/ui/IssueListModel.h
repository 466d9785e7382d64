#pragma once

#include <QAbstractTableModel>
#include <QHash>

#include <functional>

class CIssueDataList;

// The issue collection as the list shows it: one row per element, in collection
// order, with the five columns of the list (id, title, status, importance,
// assignee). It copies nothing: whoever changes the collection does it inside
// ChangeRows, so that the views see the change.
class CIssueListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The id of the issue a row shows, for any column.
    static constexpr int IssueIdRole = Qt::UserRole;

    explicit CIssueListModel(const CIssueDataList& issues, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The width a column starts with, in pixels.
    static int InitialWidth(int column);
    // The row that shows the issue, or -1.
    int RowOf(quint32 issueId) const;
    // Runs change, which replaces or reorders the collection's elements, so that every view
    // lets go of the old rows first and shows the new ones after.
    void ChangeRows(const std::function<void()>& change);
    // The row of the issue shows its fields as they are now.
    void IssueChanged(quint32 issueId);
    // The row of the issue shows in bold with tip as its tooltip, as changed by someone else;
    // an empty tip shows it as any other. The mark goes with the issue, wherever its row is.
    void MarkChanged(quint32 issueId, const QString& tip);

private:
    const CIssueDataList& m_Issues;
    QHash<quint32, QString> m_ChangedTips;
};
