#pragma once

#include <QDialog>

class CIssueDataList;
class QCheckBox;
class QLineEdit;

namespace FilterEdit {
class CBaseEdit;
}

// Shows the current user's registered name and lets them change their e-mail
// address and notification choice. The caller sets m_pIssueDataList before
// running the dialog; only its user list is used.
class CUserConfigurationDlg : public QDialog {
    Q_OBJECT

public:
    explicit CUserConfigurationDlg(QWidget* parent);

    void accept() override;

    CIssueDataList* m_pIssueDataList = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();

    QLineEdit* m_pNameEdit;
    FilterEdit::CBaseEdit* m_pEmailEdit;
    QCheckBox* m_pNotificationBox;
    bool m_bInitialised = false;
};
