#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// While it lives, mouse, key and close input to the windows open at its start
// is dropped; windows that open later (a progress dialog, a message) get theirs.
class InputHold : public QObject {
public:
    InputHold();
    ~InputHold() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_HeldWindows;
};
