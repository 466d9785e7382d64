#pragma once

#include "model/IssueChange.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>

class CChangeNoticeBar;
class CChangePoller;
class CIssueHistoryView;
class CIssueListCtrl;
class CIssueSession;

// Others' changes as the window shows them, without a Refresh: the rows of changed
// issues are marked ("changed by … at …"), the bar counts the changed and new
// issues and says who changed which fields of the issue the form shows. It watches
// while the window is shown and not minimised.
class CChangeWatch : public QObject {
    Q_OBJECT

public:
    CChangeWatch(QWidget& window, CIssueListCtrl& list, CChangeNoticeBar& bar);

    // Follows what session shows and stores; history shows the issue the form shows, and the
    // bar's Refresh calls refresh.
    void Follow(CIssueSession& session, CIssueHistoryView& history, const std::function<void()>& refresh);
    void Start();
    // The window stored a change of the issue: it is not reported, and what was
    // reported of it is shown now.
    void TreatAsOwn(quint32 issueId);
    // After the list's rows were filled again: marks the changed ones.
    void MarkRows();
    // After the list was read again: nothing is left to tell.
    void Clear();
    // The form shows another issue (or the same one afresh).
    void ShownIssueChanged();

signals:
    // Someone else changed the issue.
    void IssueChanged(quint32 issueId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What others changed of one issue since the list was read.
    struct Changes {
        QStringList accounts;
        QStringList fields;
        QString lastAccount;
        qint64 lastTime = 0;
    };

    void Take(const QList<IssueChange>& changes);
    void Tell();

    QWidget& m_Window;
    CIssueListCtrl& m_List;
    CChangeNoticeBar& m_Bar;
    // The id of the issue the form shows (0: none).
    std::function<quint32()> m_ShownIssue = [] { return 0u; };
    CChangePoller* m_pPoller;
    std::map<quint32, Changes> m_Changed;
};
