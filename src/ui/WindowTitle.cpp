/*
 * Keeps the window's title in step with the session. Both signals lead to Show, which combines the
 * mode last received with the issue selected at that moment.
 */
#include "ui/WindowTitle.h"

#include "model/IssueDataItem.h"
#include "ui/IssueSession.h"
#include "ui/QuilletDlgTexts.h"

#include <QWidget>

namespace Texts = QuilletDlgTexts;

CWindowTitle::CWindowTitle(QWidget& window, CIssueSession& session)
    : QObject(&window), m_Window(window), m_Session(session)
{
    m_Window.setWindowTitle(Texts::Caption);
    // The set-up names the mode it enters; an issue shown again (after Update) may have a new title.
    connect(&session, &CIssueSession::modeChanged, this, [this](CommandMode mode) {
        // Stored before Show reads it, and kept for the calls that issueShown makes.
        m_Mode = mode;
        Show();
    });
    connect(&session, &CIssueSession::issueShown, this, &CWindowTitle::Show);
}

void CWindowTitle::Show()
{
    const CIssueDataItem* issue = m_Session.SelectedIssue();
    // Tested first, so a new issue never gets the title of a selected one. Without a selected
    // issue the other modes show the caption alone.
    if (m_Mode == CommandMode::ModeNew)
        m_Window.setWindowTitle(Texts::WindowTitleNewIssue.arg(Texts::Caption));
    else if (m_Mode != CommandMode::ModeBrowse && issue)
        m_Window.setWindowTitle(
            Texts::WindowTitleIssue.arg(QString::number(issue->m_nID), issue->GetTitle(), Texts::Caption));
    else
        m_Window.setWindowTitle(Texts::Caption);
}
