/*
 * Shows that the database cannot be reached and keeps trying until it can. ShowFailure starts a
 * single-shot timer; the timer, the Retry button and accepted settings all lead to TryAgain, which
 * runs a probe off the UI thread. TakeProbe gets the answer and either hides the bar and emits
 * Reconnected or starts the timer with a longer wait. m_Probe is set while a probe runs, which
 * keeps a second one from starting.
 */
#include "ui/ConnectionBar.h"

#include "db/DatabaseConnector.h"
#include "ui/ConnectionBarTexts.h"
#include "ui/ConnectionSettingsDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace Texts = ConnectionBarTexts;

namespace {

// Read anew at each call, so changed settings show in the next text.
QString ServerName()
{
    return CDatabaseConnector::ReadSettings().hostName;
}

// A connection of its own, so that one kept from before the server went away does not count.
bool ServerAnswers()
{
    CDatabaseConnector db;
    return db.Connect(CDatabaseConnector::Session::Own);
}

} // namespace

CConnectionBar::CConnectionBar(QWidget* parent)
    : QFrame(parent), m_pText(new QLabel(this)), m_pRetry(new QPushButton(Texts::Retry, this)),
      m_pSettings(new QPushButton(Texts::Settings, this))
{
    setObjectName(QStringLiteral("ConnectionBar"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_pText->setObjectName(QStringLiteral("ConnectionBarText"));
    m_pText->setWordWrap(true);
    // Keeps a server name or message that contains markup from being rendered as such.
    m_pText->setTextFormat(Qt::PlainText);
    for (QPushButton* button : {m_pRetry, m_pSettings})
        button->setAutoDefault(false);
    m_pRetry->setObjectName(QStringLiteral("ConnectionRetry"));
    m_pSettings->setObjectName(QStringLiteral("ConnectionSettings"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pText, 1);
    layout->addWidget(m_pRetry);
    layout->addWidget(m_pSettings);
    m_RetryTimer.setSingleShot(true);
    connect(&m_RetryTimer, &QTimer::timeout, this, &CConnectionBar::TryAgain);
    connect(m_pRetry, &QPushButton::clicked, this, &CConnectionBar::TryAgain);
    connect(m_pSettings, &QPushButton::clicked, this, &CConnectionBar::AskForSettings);
    connect(&m_ProbeEnd, &QFutureWatcher<void>::finished, this, &CConnectionBar::TakeProbe);
    hide();
}

// Each new failure starts the waits again from the shortest. While a probe runs the timer is left
// alone, because TakeProbe will set it.
void CConnectionBar::ShowFailure(const QString& notDone, const DatabaseError& error)
{
    m_Error = error;
    const QString reason = error.IsConnectionLost() ? Texts::ConnectionLost : Texts::NotAnswering;
    m_pText->setText(Texts::NoConnection.arg(ServerName(), reason) + u'\n' + notDone);
    m_pText->setToolTip(Texts::DriverSaid.arg(error.Details()));
    show();
    if (!m_Probe) {
        m_nNextRetryMs = FirstRetryMs;
        m_RetryTimer.start(m_nNextRetryMs);
    }
}

// Does not stop a running probe; TakeProbe finds the bar hidden and drops its answer.
void CConnectionBar::Clear()
{
    m_RetryTimer.stop();
    hide();
}

void CConnectionBar::TryAgain()
{
    if (m_Probe)
        return;
    m_RetryTimer.stop();
    m_pRetry->setEnabled(false);
    // The probe asks nobody: the bar is what the user sees of a server that is away.
    const ConnectionPromptScope nobodyAsked{ConnectionFailedFunction()};
    m_Probe = RunOffUiThread(ServerAnswers);
    // The watcher reports the end through the event loop, so TakeProbe runs on the UI thread and
    // may touch the widgets.
    m_ProbeEnd.setFuture(m_Probe->ended);
}

// Uses the prompt currently installed, or the settings dialog if there is none. Anything but OK
// leaves the timer as it was.
void CConnectionBar::AskForSettings()
{
    const ConnectionFailure failure{ConnectionFailure::Kind::Refused, QString(), m_Error};
    const ConnectionFailedFunction& prompt = CurrentConnectionPrompt();
    if ((prompt ? prompt(failure) : ShowConnectionSettings(failure)) == CConnectionSettingsDlg::ResultOk)
        TryAgain();
}

void CConnectionBar::TakeProbe()
{
    // Empties m_Probe as it takes the probe out, so that TryAgain can start the next one.
    const bool answered = Await(*std::exchange(m_Probe, std::nullopt));
    m_pRetry->setEnabled(true);
    // A work that reached the server meanwhile has hidden the bar already.
    if (isHidden())
        return;
    if (answered) {
        hide();
        emit Reconnected(ServerName());
        return;
    }
    // Doubles the wait up to LastRetryMs: a first wait of t is followed by 2t, then 4t, until the
    // limit holds.
    m_nNextRetryMs = std::min(m_nNextRetryMs * 2, LastRetryMs);
    m_RetryTimer.start(m_nNextRetryMs);
}
