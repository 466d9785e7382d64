#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

// While it lives, every modal dialog that opens is noted by its class name,
// handed to the action (when one is set) and closed with its reject result, so
// a test can run a command that opens one without blocking. A dialog that does
// not close on reject is ended all the same and noted with " (stayed open on
// reject)" after its name.
class ModalDialogCloser : public QObject {
public:
    using Action = std::function<void(QDialog& dialog)>;

    explicit ModalDialogCloser(Action action = {});

    const QStringList& Closed() const { return m_Closed; }

private:
    void CloseActiveModal();

    Action m_Action;
    QTimer m_Timer;
    QStringList m_Closed;
};
