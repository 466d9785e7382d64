#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QPoint;
class QToolButton;
class QWidget;

// The window menu of the main window: a button at the start of the button row,
// also the window's context menu, with Minimize and Close and the entries the
// window adds.
class CWindowMenu : public QObject {
    Q_OBJECT

public:
    explicit CWindowMenu(QWidget& window);

    QToolButton* Button() const { return m_pButton; }
    // A separator, then an entry that runs command.
    void AddEntry(const QString& text, const std::function<void()>& command);
    void PopUp(const QPoint& globalPosition);

private:
    QToolButton* m_pButton;
    QMenu* m_pMenu;
};
