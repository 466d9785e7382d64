#pragma once

#include <QDialog>

class CFieldNote;
class CIssueDataList;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace FilterEdit {
class CBaseEdit;
}

// Shows the current user's registered name and lets them change their e-mail
// address and notification choice. OK waits while a typed address fails its
// pattern, and the field says why. Of issues, which the caller keeps owning
// for as long as the dialog lives, only the user list is used.
class CUserConfigurationDlg : public QDialog {
    Q_OBJECT

public:
    CUserConfigurationDlg(CIssueDataList& issues, QWidget* parent);

    void accept() override;

private:
    void ShowCurrentUser();
    // Whether the address was typed (not the one shown as stored) and its pattern refuses it.
    bool TypedAddressFails();
    void CheckTypedAddress();

    CIssueDataList& m_IssueDataList;
    QLineEdit* m_pNameEdit;
    FilterEdit::CBaseEdit* m_pEmailEdit;
    CFieldNote* m_pEmailNote = nullptr;
    QCheckBox* m_pNotificationBox;
    QPushButton* m_pOkButton = nullptr;
    // The current user's address as stored, and as the field showed it.
    QString m_strStoredEmail;
    QString m_strShownEmail;
};
