#include "ui/ProgressRunner.h"

#include "db/StatementCancel.h"
#include "ui/FileSizeText.h"
#include "ui/ProgressTexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QShortcut>
#include <QTimer>

#include <exception>
#include <thread>

namespace Texts = ProgressTexts;

namespace {

// While it lives, mouse, key and close input to the windows open at its start
// is dropped; windows that open later (the progress dialog, a message) get theirs.
class InputHold : public QObject {
public:
    InputHold()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            m_HeldWindows.append(window);
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::Close: break;
        default: return false;
        }
        const QWidget* widget = qobject_cast<QWidget*>(watched);
        // A shortcut is delivered to its QShortcut, a child of the window it serves.
        if (const auto* shortcut = qobject_cast<QShortcut*>(watched))
            widget = qobject_cast<const QWidget*>(shortcut->parent());
        if (!widget || !m_HeldWindows.contains(widget->window()))
            return false;
        // Taken as overridden, a key starts no shortcut; the key itself is then dropped.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return true;
    }

private:
    QList<QPointer<QWidget>> m_HeldWindows;
};

QString ElapsedText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / 1000;
    return Texts::Elapsed.arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString Description(const WorkShown& shown)
{
    QString text =
        shown.subject.isEmpty() ? Texts::DoingAlone.arg(shown.action) : Texts::Doing.arg(shown.action, shown.subject);
    if (shown.bytes >= 0)
        text +=
            u'\n' + Texts::Size.arg(FormatFileSize(static_cast<quint32>(std::min<qint64>(shown.bytes, 0xFFFFFFFF))));
    return text;
}

} // namespace

bool RunWithProgress(QWidget* parent, const WorkShown& shown, int showAfterMs, const std::function<void()>& work)
{
    const InputHold hold;
    CCancelToken token;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();

    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("Progress"));
    progress.setWindowTitle(Texts::Caption);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButtonText(Texts::Cancel);
    progress.setRange(0, 0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const QString description = Description(shown);
    progress.setLabelText(description + u'\n' + ElapsedText(0));
    QObject::connect(&progress, &QProgressDialog::canceled, [&token] { token.Cancel(); });
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout,
                     [&] { progress.setLabelText(description + u'\n' + ElapsedText(elapsed.elapsed())); });
    clock.start(250);
    QTimer showing;
    showing.setSingleShot(true);
    QObject::connect(&showing, &QTimer::timeout, [&progress] {
        if (!progress.wasCanceled())
            progress.show();
    });
    if (showAfterMs <= 0)
        progress.show();
    else
        showing.start(showAfterMs);

    std::exception_ptr failure;
    std::thread worker([&] {
        const CancelScope scope(&token);
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    return !token.IsCancelled();
}
