#include "ModalDialogCloser.h"

#include <QApplication>
#include <QDialog>

ModalDialogCloser::ModalDialogCloser(Action action) : m_Action(std::move(action))
{
    m_Timer.setInterval(10);
    connect(&m_Timer, &QTimer::timeout, this, &ModalDialogCloser::CloseActiveModal);
    m_Timer.start();
}

void ModalDialogCloser::CloseActiveModal()
{
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        m_Closed.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (m_Action)
            m_Action(*dialog);
        dialog->reject();
        // One that stays open is ended anyway, so the test goes on and sees it noted.
        if (dialog->isVisible()) {
            m_Closed.last() += QStringLiteral(" (stayed open on reject)");
            dialog->QDialog::done(QDialog::Rejected);
        }
    }
}
