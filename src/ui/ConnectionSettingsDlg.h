#pragma once

#include "db/DatabaseError.h"

#include <QDialog>

#include "db/ConnectionFailure.h"

class CSecureEdit;
class QCheckBox;
class QLabel;
class QLineEdit;

// Asks where the database is and how to log in, after a connection attempt
// failed, and shows on one line why that attempt failed. OK (result 1) stores the values so that the attempt is
// repeated; Quit, Esc and the close box (result 2) end the client.
class CConnectionSettingsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int ResultOk = 1;
    static constexpr int ResultQuit = 2;

    explicit CConnectionSettingsDlg(QWidget* parent, const ConnectionFailure& failure = {});

    void accept() override;
    void reject() override;

    // The words the dialog shows for failure (empty for Kind::None).
    static QString FailureText(const ConnectionFailure& failure);

private:
    void OnInitDialog();
    void EnableTlsFields();
    // Whether the server field names a server that is not this machine.
    bool NamesAnotherMachine() const;

    QLineEdit* m_pServerEdit;
    QLineEdit* m_pPortEdit;
    QLineEdit* m_pDatabaseEdit;
    QLineEdit* m_pUserNameEdit;
    CSecureEdit* m_pPasswordEdit;
    QLabel* m_pReasonLabel;
    QLabel* m_pClearTextLabel;
    // Shown after an attempt met a certificate to trust: ticked, OK pins that one.
    QCheckBox* m_pTrustCertificateBox;
    QString m_strPresentedFingerprint;
    QCheckBox* m_pUseTlsBox;
    QLineEdit* m_pTlsCaEdit;
    QCheckBox* m_pTlsVerifyBox;
    QLineEdit* m_pTlsCertEdit;
    QLineEdit* m_pTlsKeyEdit;
};

// The connector's failure function: runs the dialog over the active window and
// returns its result. Once the user chose to quit it returns 2 at once.
int ShowConnectionSettings(const ConnectionFailure& failure);
