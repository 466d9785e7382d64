/*
 * Keeps a count label and a button in step with the session's issue list. Either session signal
 * leads to ShowSessionList, which reads size, match count and the more flag afresh for Show to
 * display. In the other direction, a click or the list model's request fetches more rows.
 */
#include "ui/IssueListStatus.h"

#include "ui/IssueSession.h"
#include "ui/QuilletDlgTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace Texts = QuilletDlgTexts;

CIssueListStatus::CIssueListStatus(QWidget* parent, CIssueSession& session)
    : QWidget(parent), m_Session(session), m_pCount(new QLabel(this)),
      m_pShowMore(new QPushButton(Texts::ShowMore, this))
{
    m_pCount->setObjectName(QStringLiteral("ListCount"));
    m_pShowMore->setObjectName(QStringLiteral("ShowMore"));
    m_pShowMore->setToolTip(Texts::ShowMoreTip);
    m_pShowMore->setAutoDefault(false);
    // Off until a session signal makes Show decide.
    m_pShowMore->setEnabled(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pCount);
    layout->addWidget(m_pShowMore);
    // RunCommand turns an unreadable stored time into a message, so that exception does not leave
    // the slot.
    const auto fetchMore = [this] { m_Session.RunCommand([this] { m_Session.FetchMoreIssues(); }); };
    connect(m_pShowMore, &QPushButton::clicked, this, fetchMore);
    connect(&m_Session.ListModel(), &CIssueListModel::moreWanted, this, fetchMore);
    connect(&m_Session, &CIssueSession::rowsFilled, this, &CIssueListStatus::ShowSessionList);
    connect(&m_Session, &CIssueSession::matchCountChanged, this, &CIssueListStatus::ShowSessionList);
}

void CIssueListStatus::ShowSessionList()
{
    const CIssueDataList& issues = m_Session.IssueDataList();
    Show(issues.GetSize(), m_Session.MatchCount(), issues.HasMore());
}

void CIssueListStatus::Show(int listed, std::optional<quint32> matching, bool moreFollow)
{
    // A last screen that was full leaves the list asking for more; the count knows better.
    if (matching && static_cast<quint32>(listed) >= *matching)
        moreFollow = false;
    const QString shown = QLocale().toString(listed);
    // With 200 listed of 450 matching, both numbers show; at 200 of 200 moreFollow was cleared
    // above, so the plain count shows. Without a match count, moreFollow alone picks the text.
    if (matching && moreFollow)
        m_pCount->setText(Texts::IssuesListedOfAll.arg(shown, QLocale().toString(*matching)));
    else
        m_pCount->setText(moreFollow ? Texts::IssuesListedMoreFollow.arg(shown) : Texts::IssuesListed.arg(shown));
    m_pShowMore->setEnabled(moreFollow);
}
