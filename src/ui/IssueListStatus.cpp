#include "ui/IssueListStatus.h"

#include "ui/QuilletDlgTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace Texts = QuilletDlgTexts;

CIssueListStatus::CIssueListStatus(QWidget* parent)
    : QWidget(parent), m_pCount(new QLabel(this)), m_pShowMore(new QPushButton(Texts::ShowMore, this))
{
    m_pCount->setObjectName(QStringLiteral("ListCount"));
    m_pShowMore->setObjectName(QStringLiteral("ShowMore"));
    m_pShowMore->setToolTip(Texts::ShowMoreTip);
    m_pShowMore->setAutoDefault(false);
    m_pShowMore->setEnabled(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pCount);
    layout->addWidget(m_pShowMore);
    connect(m_pShowMore, &QPushButton::clicked, this, &CIssueListStatus::ShowMoreClicked);
}

void CIssueListStatus::Show(int listed, std::optional<quint32> matching, bool moreFollow)
{
    // A last screen that was full leaves the list asking for more; the count knows better.
    if (matching && static_cast<quint32>(listed) >= *matching)
        moreFollow = false;
    const QString shown = QLocale().toString(listed);
    if (matching && moreFollow)
        m_pCount->setText(Texts::IssuesListedOfAll.arg(shown, QLocale().toString(*matching)));
    else
        m_pCount->setText(moreFollow ? Texts::IssuesListedMoreFollow.arg(shown) : Texts::IssuesListed.arg(shown));
    m_pShowMore->setEnabled(moreFollow);
}
