/*
 * Keeps what others changed since the list was read and tells it through row marks, the notice bar
 * and the IssueChanged signal. The poller's finds arrive in Take, which gathers them in m_Changed,
 * one entry for each issue; MarkRows and Tell derive the marks and the bar from it. Storing an
 * issue drops its entry, and reloading the list drops them all. Follow belongs before Start, since
 * it sets the m_ShownIssue that Tell asks.
 */
#include "ui/ChangeWatch.h"

#include "model/ChangePoller.h"
#include "platform/DateTimeFormat.h"
#include "ui/ChangeNoticeBar.h"
#include "ui/IssueHistoryTexts.h"
#include "ui/IssueHistoryView.h"
#include "ui/IssueListCtrl.h"
#include "ui/IssueSession.h"

#include <QEvent>
#include <QWidget>

namespace Texts = IssueHistoryTexts;

CChangeWatch::CChangeWatch(QWidget& window, CIssueListCtrl& list, CChangeNoticeBar& bar)
    : QObject(&window), m_Window(window), m_List(list), m_Bar(bar), m_pPoller(new CChangePoller(this))
{
    connect(m_pPoller, &CChangePoller::ChangesFound, this, &CChangeWatch::Take);
    window.installEventFilter(this);
}

void CChangeWatch::Follow(CIssueSession& session, CIssueHistoryView& history, const std::function<void()>& refresh)
{
    // Holds the session by reference, so the session must live as long as Tell can be called. 0
    // stands for no selected issue.
    m_ShownIssue = [&session] {
        const CIssueDataItem* shown = session.SelectedIssue();
        return shown ? shown->m_nID : 0u;
    };
    connect(&m_Bar, &CChangeNoticeBar::RefreshRequested, this, refresh);
    connect(&session, &CIssueSession::issueShown, this, [this, &session, &history](quint32 issueId) {
        history.ShowIssue(issueId, &session.IssueDataList().GetUserList());
        ShownIssueChanged();
    });
    connect(&session, &CIssueSession::listReloaded, this, &CChangeWatch::Clear);
    // Filling the rows calls for the marks again, while m_Changed stays as it is.
    connect(&session, &CIssueSession::rowsFilled, this, &CChangeWatch::MarkRows);
    connect(&session, &CIssueSession::storingIssue, this, &CChangeWatch::TreatAsOwn);
    connect(this, &CChangeWatch::IssueChanged, &history, &CIssueHistoryView::IssueChanged);
}

void CChangeWatch::Start()
{
    // Set before starting, so that a window still hidden or minimized does not begin with polling.
    m_pPoller->SetPaused(!m_Window.isVisible() || m_Window.isMinimized());
    m_pPoller->Start();
}

void CChangeWatch::TreatAsOwn(quint32 issueId)
{
    m_pPoller->TreatAsOwn(issueId);
    // erase gives the number of entries removed; with 0 the row had no mark and the bar's count
    // stays right.
    if (m_Changed.erase(issueId) != 0) {
        m_List.MarkIssueChanged(issueId, QString());
        Tell();
    }
}

void CChangeWatch::MarkRows()
{
    for (const auto& [issueId, changes] : m_Changed) {
        m_List.MarkIssueChanged(
            issueId, Texts::ChangedBy.arg(changes.lastAccount, FormatDateTime(Texts::DateFormat, changes.lastTime)));
    }
}

void CChangeWatch::Clear()
{
    // The marks go first, because m_Changed is the only record here of which rows carry one.
    for (const auto& [issueId, changes] : m_Changed)
        m_List.MarkIssueChanged(issueId, QString());
    m_Changed.clear();
    Tell();
}

void CChangeWatch::ShownIssueChanged()
{
    Tell();
}

bool CChangeWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        // Asked after the event has taken effect.
        QMetaObject::invokeMethod(
            this, [this] { m_pPoller->SetPaused(!m_Window.isVisible() || m_Window.isMinimized()); },
            Qt::QueuedConnection);
        break;
    default: break;
    }
    // The events are only watched; the base class lets them go on to the window.
    return QObject::eventFilter(watched, event);
}

void CChangeWatch::Take(const QList<IssueChange>& changes)
{
    QList<quint32> issues;
    for (const IssueChange& change : changes) {
        // Makes an empty entry at an issue's first change; later batches add to the same one until
        // it is dropped.
        Changes& issue = m_Changed[change.issueId];
        if (!issue.accounts.contains(change.account))
            issue.accounts << change.account;
        const QString field = HistoryFieldLabel(change.field);
        // An issue with no change but "modified" keeps an empty field list, for which Tell puts a
        // general word.
        if (change.field != u"modified" && !issue.fields.contains(field))
            issue.fields << field;
        // The last change in the batch wins, so the row names the newest one only if they come
        // oldest first.
        issue.lastAccount = change.account;
        issue.lastTime = change.changed;
        if (!issues.contains(change.issueId))
            issues << change.issueId;
    }
    MarkRows();
    Tell();
    // Sent after marks and bar are up to date, and once for each issue: changes to issues 7, 7 and
    // 9 give two signals.
    for (const quint32 issueId : std::as_const(issues))
        emit IssueChanged(issueId);
}

void CChangeWatch::Tell()
{
    // Counts issues, not changes: three changed fields of one issue count as 1.
    m_Bar.ShowChangedCount(static_cast<int>(m_Changed.size()));
    const quint32 shown = m_ShownIssue();
    const auto found = m_Changed.find(shown);
    if (shown == 0 || found == m_Changed.end())
        m_Bar.ShowShownIssueChange(0, {}, {});
    else
        m_Bar.ShowShownIssueChange(shown, found->second.accounts,
                                   found->second.fields.isEmpty() ? QStringList{Texts::Modified}
                                                                  : found->second.fields);
}
