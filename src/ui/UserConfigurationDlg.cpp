/*
 * Builds the user settings dialog, fills it with the current user's entry of the user list and
 * writes the changes back on OK. The constructor lays out the controls, gives the address field
 * its rules and then calls ShowCurrentUser, which remembers the address both as stored and as the
 * field shows it. From these two accept decides which address to send, and it keeps the dialog
 * open when the update is refused with an error.
 */
#include "ui/UserConfigurationDlg.h"

#include "controls/BaseEdit.h"
#include "controls/UiServices.h"
#include "controls/ValidationPatterns.h"
#include "db/ShortText.h"
#include "model/IssueDataList.h"
#include "platform/QuitRequest.h"
#include "ui/DialogParts.h"
#include "ui/UserConfigurationTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Texts = UserConfigurationTexts;

CUserConfigurationDlg::CUserConfigurationDlg(CIssueDataList& issues, QWidget* parent)
    : QDialog(parent), m_IssueDataList(issues), m_pNameEdit(new QLineEdit), m_pEmailEdit(new FilterEdit::CBaseEdit),
      m_pNotificationBox(new QCheckBox(Texts::Notification))
{
    setWindowTitle(Texts::Caption);
    m_pNameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_pNameEdit->setReadOnly(true);
    // It cannot be changed here, and looks so: no focus, the window's background.
    m_pNameEdit->setFocusPolicy(Qt::NoFocus);
    QPalette readOnly = m_pNameEdit->palette();
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Window));
    m_pNameEdit->setPalette(readOnly);
    m_pEmailEdit->setObjectName(QStringLiteral("emailEdit"));
    m_pNotificationBox->setObjectName(QStringLiteral("notificationBox"));

    QPushButton* smtpButton = NamedButton(Texts::SmtpConfig, QStringLiteral("smtpButton"));
    smtpButton->setAutoDefault(false);
    // The mail server is the system's, set elsewhere: the button has no action.
    smtpButton->setEnabled(false);
    QPushButton* okButton = NamedButton(Texts::Ok, QStringLiteral("okButton"));
    okButton->setDefault(true);
    QPushButton* cancelButton = NamedButton(Texts::Cancel, QStringLiteral("cancelButton"));
    connect(okButton, &QPushButton::clicked, this, &CUserConfigurationDlg::accept);
    connect(cancelButton, &QPushButton::clicked, this, &CUserConfigurationDlg::reject);

    auto* grid = new QGridLayout(this);
    // The controls were created without a parent; adding them to the dialog's own layout makes the
    // dialog their owner.
    grid->addWidget(LabelFor(Texts::MyName, m_pNameEdit), 0, 0);
    grid->addWidget(m_pNameEdit, 0, 1);
    grid->addWidget(LabelFor(Texts::MyEmail, m_pEmailEdit), 1, 0);
    grid->addWidget(m_pEmailEdit, 1, 1);
    grid->addWidget(m_pNotificationBox, 2, 0, 1, 2);
    grid->addWidget(smtpButton, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    // The rules come before ShowCurrentUser: MarkIfInvalid there needs the pattern, and the length
    // limit has to be in force when the shown address is read back.
    m_pEmailEdit->AllowEmpty = true;
    m_pEmailEdit->SetRegEx(StrictEmailAddressPattern);
    m_pEmailEdit->setMaxLength(ShortTextLength);
    m_pEmailEdit->setFocus();
    ShowCurrentUser();
}

void CUserConfigurationDlg::ShowCurrentUser()
{
    const CIssueUserList& users = m_IssueDataList.GetUserList();
    const CIssueUserItem* user = users.FindUserByID(users.GetCurrentUserID());
    // Without a current user in the list the fields stay empty, and accept stores nothing and just
    // closes.
    if (!user)
        return;
    m_pNameEdit->setText(user->GetFullName());
    // The address is shown as stored, marked when the pattern does not accept it.
    m_strStoredEmail = user->GetEmailAddress();
    // The filter is off only while the stored address goes in, so that one the pattern refuses can
    // still be shown; typing is filtered again afterwards.
    m_pEmailEdit->FilterEnabled = false;
    m_pEmailEdit->SetWindowText(m_strStoredEmail);
    m_pEmailEdit->FilterEnabled = true;
    // Read back from the field instead of copied, since the field may have cut the address at its
    // limit. accept compares against this text.
    m_strShownEmail = m_pEmailEdit->text();
    m_pEmailEdit->MarkIfInvalid();
    m_pNotificationBox->setChecked(user->GetNotification());
}

// A field that still equals m_strShownEmail sends m_strStoredEmail, even if something was typed
// and undone; other text is sent as it stands, an emptied field included. Cancel goes to reject
// and never gets here.
void CUserConfigurationDlg::accept()
{
    // Untouched, the field may show less than is stored (its limit); the stored address is kept.
    const QString address = m_pEmailEdit->text() == m_strShownEmail ? m_strStoredEmail : m_pEmailEdit->text();
    const bool notification = m_pNotificationBox->isChecked();
    CIssueUserList& users = m_IssueDataList.GetUserList();
    if (const CIssueUserItem* user = users.FindUserByID(users.GetCurrentUserID())) {
        // The change is built in an item of its own, as the list's entry is only read here. A
        // field that is not set below reaches UpdateUser with the value a new item has.
        CIssueUserItem work;
        work.SetID(user->GetID());
        work.SetFullName(user->GetFullName());
        work.SetEmailAddress(address);
        work.SetNotification(notification);
        // A refused change is told with the server's reason; the dialog stays open with the
        // typed values for another try or Cancel.
        if (!users.UpdateUser(work) && !users.LastError().IsEmpty() && !IsQuitRequested()) {
            UiServices::ShowMessage(this, QMessageBox::Critical, Texts::MessageCaption,
                                    Texts::NotStored.arg(users.LastError().Reason()), QMessageBox::Ok,
                                    users.LastError().Details());
            return;
        }
        // Gets the address that was sent, not the field's text, which may be a shortened form of
        // it.
        users.SetCurrentUserEmail(address);
    }
    QDialog::accept();
}
