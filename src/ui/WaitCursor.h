#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Shows the wait cursor for the lifetime of the object. A modal window that
// opens meanwhile (a message, the connection settings) gets the arrow while it
// is shown, since the user is then asked for something.
class WaitCursor : public QObject {
public:
    WaitCursor();
    ~WaitCursor() override;
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_ModalWindows;
};
