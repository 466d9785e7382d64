#pragma once

#include <QDialog>

class CIssueDataList;
class QCheckBox;
class QLineEdit;

namespace FilterEdit {
class CBaseEdit;
}

// Shows the current user's registered name and lets them change their e-mail
// address and notification choice. Of issues, which the caller keeps owning
// for as long as the dialog lives, only the user list is used.
class CUserConfigurationDlg : public QDialog {
    Q_OBJECT

public:
    CUserConfigurationDlg(CIssueDataList& issues, QWidget* parent);

    void accept() override;

private:
    void ShowCurrentUser();

    CIssueDataList& m_IssueDataList;
    QLineEdit* m_pNameEdit;
    FilterEdit::CBaseEdit* m_pEmailEdit;
    QCheckBox* m_pNotificationBox;
    // The current user's address as stored, and as the field showed it.
    QString m_strStoredEmail;
    QString m_strShownEmail;
};
