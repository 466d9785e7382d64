#pragma once

#include "ui/InitOnShowDialog.h"

class CIssueDataList;
class QCheckBox;
class QLineEdit;

namespace FilterEdit {
class CBaseEdit;
}

// Shows the current user's registered name and lets them change their e-mail
// address and notification choice. The caller sets m_pIssueDataList before
// running the dialog; only its user list is used.
class CUserConfigurationDlg : public CInitOnShowDialog {
    Q_OBJECT

public:
    explicit CUserConfigurationDlg(QWidget* parent);

    void accept() override;

    CIssueDataList* m_pIssueDataList = nullptr;

protected:
    void OnInitDialog() override;

private:
    QLineEdit* m_pNameEdit;
    FilterEdit::CBaseEdit* m_pEmailEdit;
    QCheckBox* m_pNotificationBox;
};
