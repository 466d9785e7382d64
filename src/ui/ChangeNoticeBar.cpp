/*
 * Shows two independent notices, the count with its Refresh button and the line on the shown
 * issue. Each Show method sets its own part's text and visibility, then UpdateVisibility shows the
 * bar if either part is left. Clicking Refresh only emits RefreshRequested; the receiver does the
 * reading.
 */
#include "ui/ChangeNoticeBar.h"

#include "ui/IssueHistoryTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Texts = IssueHistoryTexts;

CChangeNoticeBar::CChangeNoticeBar(QWidget* parent)
    : QFrame(parent), m_pCount(new QLabel(this)), m_pRefresh(new QPushButton(Texts::Refresh, this)),
      m_pShownIssue(new QLabel(this))
{
    setObjectName(QStringLiteral("ChangeNotice"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_pRefresh->setObjectName(QStringLiteral("ChangeNoticeRefresh"));
    // In a dialog, an auto-default button could be pressed by Enter.
    m_pRefresh->setAutoDefault(false);
    m_pRefresh->setFlat(true);
    m_pShownIssue->setObjectName(QStringLiteral("ShownIssueChange"));
    m_pShownIssue->setWordWrap(true);
    auto* count = new QHBoxLayout;
    count->addWidget(m_pCount);
    count->addWidget(m_pRefresh);
    count->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(m_pShownIssue);
    connect(m_pRefresh, &QPushButton::clicked, this, &CChangeNoticeBar::RefreshRequested);
    // Hides both parts and the bar explicitly, so that showing the parent window does not bring up
    // an empty bar.
    ShowChangedCount(0);
    ShowShownIssueChange(0, {}, {});
}

void CChangeNoticeBar::ShowChangedCount(int issues)
{
    m_pCount->setText(issues == 1 ? Texts::OneIssueChanged : Texts::IssuesChanged.arg(issues));
    m_pCount->setVisible(issues > 0);
    m_pRefresh->setVisible(issues > 0);
    UpdateVisibility();
}

void CChangeNoticeBar::ShowShownIssueChange(quint32 issueId, const QStringList& accounts, const QStringList& fields)
{
    // Accounts and fields go in by one call, so a "%1" inside an account name is not taken for a
    // place to fill.
    m_pShownIssue->setText(Texts::ShownIssueChanged.arg(issueId).arg(accounts.join(QStringLiteral(", ")),
                                                                     fields.join(QStringLiteral(", "))));
    m_pShownIssue->setVisible(!accounts.isEmpty());
    UpdateVisibility();
}

QString CChangeNoticeBar::Text() const
{
    QStringList lines;
    if (!m_pCount->isHidden())
        lines << m_pCount->text() + u' ' + m_pRefresh->text();
    if (!m_pShownIssue->isHidden())
        lines << m_pShownIssue->text();
    return lines.join(u'\n');
}

void CChangeNoticeBar::UpdateVisibility()
{
    // Asks isHidden, not isVisible: inside a hidden bar no child counts as visible, so the bar
    // would never come back.
    setVisible(!m_pCount->isHidden() || !m_pShownIssue->isHidden());
}
