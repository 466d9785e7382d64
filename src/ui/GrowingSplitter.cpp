/*
 * Spreads a change of length over the widgets by fixed factors: QSplitter does its own resize
 * first, then the sizes it chose are replaced.
 */
#include "ui/GrowingSplitter.h"

#include <QResizeEvent>

#include <numeric>

CGrowingSplitter::CGrowingSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setChildrenCollapsible(false);
}

void CGrowingSplitter::SetGrowth(int index, int factor)
{
    if (m_Growth.size() <= index)
        m_Growth.resize(index + 1, 0);
    m_Growth[index] = factor;
    setStretchFactor(index, factor);
}

void CGrowingSplitter::resizeEvent(QResizeEvent* event)
{
    // Read before the base class handles the event, since that redistributes the sizes.
    QList<int> shares = sizes();
    const int total = std::accumulate(m_Growth.begin(), m_Growth.end(), 0);
    const auto length = [this](const QSize& size) {
        return orientation() == Qt::Vertical ? size.height() : size.width();
    };
    const int gained = length(event->size()) - length(event->oldSize());
    QSplitter::resizeEvent(event);
    // Before the first layout the splitter shares out its size by the stretch factors.
    if (event->oldSize().isEmpty() || total == 0 || gained == 0 || shares.size() != m_Growth.size())
        return;
    int given = 0;
    // Integer division drops fractions, so the last widget takes the remainder and the sum stays
    // exact: gaining 10 with factors 263 and 361 gives 4 and 6.
    for (qsizetype index = 0; index + 1 < shares.size(); ++index) {
        const int share = gained * m_Growth[index] / total;
        shares[index] += share;
        given += share;
    }
    shares.last() += gained - given;
    setSizes(shares);
}
