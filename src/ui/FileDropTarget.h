#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// Files dropped onto a field are attached: the field takes drags of files while
// accepts says it may, and hands the dropped paths to dropped.
class CFileDropTarget : public QObject {
    Q_OBJECT

public:
    CFileDropTarget(QWidget& field, std::function<bool()> accepts, std::function<void(const QStringList&)> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_Accepts;
    std::function<void(const QStringList&)> m_Dropped;
};
