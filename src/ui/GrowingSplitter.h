#pragma once

#include <QList>
#include <QSplitter>

// A splitter whose widgets share the size it gains or loses by fixed factors, not in
// proportion to the sizes they have, so that a widget that starts small grows as fast as
// the design has it. The user still moves the borders.
class CGrowingSplitter : public QSplitter {
    Q_OBJECT

public:
    CGrowingSplitter(Qt::Orientation orientation, QWidget* parent);

    // The widget's share of the size gained, against the others' (after addWidget).
    void SetGrowth(int index, int factor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<int> m_Growth;
};
