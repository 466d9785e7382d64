#pragma once

// The end of a whole start, the same for the client and the minimal program: the
// table has painted itself holding its rows. A table lays out its rows and paints
// them only on later turns of the event loop, so a program that stopped after the
// first turn that follows the fill would end before its rows were ever shown.

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>
#include <QTableView>
#include <QTimer>

#include <cstdlib>

class ShownRows : public QObject {
public:
    ShownRows(QTableView& table, int rows) : m_Table(table), m_nRows(rows)
    {
        m_Table.viewport()->installEventFilter(this);
    }

    // Handles events until the table painted with its rows, then ends the program
    // at once: 0, or 1 when that did not happen in time. Closing the window and
    // the program is not part of a start.
    [[noreturn]] void WaitAndEnd() { std::_Exit(Wait() ? 0 : 1); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_Table.model() && m_Table.model()->rowCount() == m_nRows)
            m_bShown = true;
        return false;
    }

private:
    bool Wait()
    {
        QTimer limit;
        limit.setSingleShot(true);
        limit.start(10000);
        while (!m_bShown && limit.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return m_bShown;
    }

    QTableView& m_Table;
    const int m_nRows;
    bool m_bShown = false;
};
