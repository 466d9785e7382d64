/*
 * Runs a piece of work on another thread while a dialog on this one shows what is done and for how
 * long. The dialog's Cancel sets a token that the work was started with, and two timers refresh
 * the text and delay the first showing.
 */
#include "ui/ProgressRunner.h"

#include "db/StatementCancel.h"
#include "ui/DatabaseRunner.h"
#include "ui/FileSizeText.h"
#include "ui/InputHold.h"
#include "ui/ProgressTexts.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>

namespace Texts = ProgressTexts;

namespace {

QString ElapsedText(qint64 milliseconds)
{
    // 65000 ms gives 65 seconds, shown as 1 minute and 05 seconds.
    const qint64 seconds = milliseconds / 1000;
    return Texts::Elapsed.arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString Description(const WorkShown& shown)
{
    QString text =
        shown.subject.isEmpty() ? Texts::DoingAlone.arg(shown.action) : Texts::Doing.arg(shown.action, shown.subject);
    // Size 0 is shown, -1 is not. Sizes are capped before the cast, as 5 GiB would otherwise wrap
    // to 1 GiB.
    if (shown.bytes >= 0)
        text +=
            u'\n' + Texts::Size.arg(FormatFileSize(static_cast<quint32>(std::min<qint64>(shown.bytes, 0xFFFFFFFF))));
    return text;
}

} // namespace

bool RunWithProgress(QWidget* parent, const WorkShown& shown, int showAfterMs, const std::function<void()>& work)
{
    // Taken before the dialog is made, so the hold covers the older windows but not the Cancel
    // button.
    const InputHold hold;
    CCancelToken token;
    QElapsedTimer elapsed;
    elapsed.start();

    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("Progress"));
    progress.setWindowTitle(Texts::Caption);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButtonText(Texts::Cancel);
    // An empty range makes the bar a busy indicator, as the share of work done is unknown.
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

    // The work uses the token by address, so this function must not return before the work ends.
    Await(RunOffUiThread(work, &token));
    return !token.IsCancelled();
}
