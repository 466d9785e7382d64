#pragma once

#include "db/DatabaseError.h"
#include "ui/DatabaseRunner.h"

#include <QFrame>
#include <QFutureWatcher>
#include <QTimer>

#include <optional>

class QLabel;
class QPushButton;

// The bar in the main window that says the server is away ("No connection to db1: the server
// does not answer.", with what was not done), instead of a dialog over the window. It tries
// the server again by itself, waiting longer after each miss, and on Retry; Settings asks for
// the connection settings, which only the user opens here. The driver's words are in its
// tooltip. Hidden while connected.
class CConnectionBar : public QFrame {
    Q_OBJECT

public:
    explicit CConnectionBar(QWidget* parent = nullptr);

    // Shows the bar for a work that failed with error (IsServerAway); notDone says what of the
    // user's command was not done.
    void ShowFailure(const QString& notDone, const DatabaseError& error);
    // Hides the bar: a work is about to reach the server anew (and shows it again should it fail).
    void Clear();
    // Connects off the user-interface thread now: the bar hides when the server answers.
    void TryAgain();

    // The first wait before trying again by itself, doubled after each miss up to the last.
    static constexpr int FirstRetryMs = 2000;
    static constexpr int LastRetryMs = 60000;

signals:
    // A retry reached the server; serverName is the server setting.
    void Reconnected(const QString& serverName);

private:
    // The connection settings as the thread's prompt asks for them (the client's dialog); OK tries again.
    void AskForSettings();
    void TakeProbe();

    QLabel* m_pText;
    QPushButton* m_pRetry;
    QPushButton* m_pSettings;
    QTimer m_RetryTimer;
    int m_nNextRetryMs = FirstRetryMs;
    std::optional<PendingWork<bool>> m_Probe;
    QFutureWatcher<void> m_ProbeEnd;
    DatabaseError m_Error;
};
