#include "ui/ConnectionSettingsDlg.h"

#include "controls/SecureEdit.h"
#include "controls/UiServices.h"
#include "db/DatabaseConnector.h"
#include "platform/QuitRequest.h"
#include "ui/ConnectionSettingsTexts.h"
#include "ui/DialogParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace Texts = ConnectionSettingsTexts;

namespace {

constexpr int FieldLimit = 64;
constexpr int PasswordUnitLimit = 256;
// File paths are not bound by the 64 characters of the other fields.
constexpr int PathLimit = 4096;

template <typename Edit>
Edit* LimitedEdit(const QString& name, int limit = FieldLimit)
{
    auto* edit = new Edit;
    edit->setObjectName(name);
    edit->setMaxLength(limit);
    return edit;
}

QCheckBox* NamedCheckBox(const QString& text, const QString& name)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

QString TlsFileText(const TlsFileProblem& problem)
{
    switch (problem.kind) {
    case TlsFileProblem::Kind::Missing: return Texts::TlsFileMissing.arg(problem.file);
    case TlsFileProblem::Kind::Unreadable: return Texts::TlsFileUnreadable.arg(problem.file);
    case TlsFileProblem::Kind::NotCertificate: return Texts::TlsFileNotCertificate.arg(problem.file);
    case TlsFileProblem::Kind::NotKey: return Texts::TlsFileNotKey.arg(problem.file);
    }
    return QString();
}

} // namespace

CConnectionSettingsDlg::CConnectionSettingsDlg(QWidget* parent, const ConnectionFailure& failure)
    : QDialog(parent), m_pServerEdit(LimitedEdit<QLineEdit>(QStringLiteral("serverEdit"))),
      m_pPortEdit(LimitedEdit<QLineEdit>(QStringLiteral("portEdit"))),
      m_pDatabaseEdit(LimitedEdit<QLineEdit>(QStringLiteral("databaseEdit"))),
      m_pUserNameEdit(LimitedEdit<QLineEdit>(QStringLiteral("userNameEdit"))),
      m_pPasswordEdit(LimitedEdit<CSecureEdit>(QStringLiteral("passwordEdit"))), m_pReasonLabel(new QLabel(this)),
      m_pUseTlsBox(NamedCheckBox(Texts::UseTls, QStringLiteral("useTlsBox"))),
      m_pTlsCaEdit(LimitedEdit<QLineEdit>(QStringLiteral("tlsCaEdit"), PathLimit)),
      m_pTlsVerifyBox(NamedCheckBox(Texts::TlsVerify, QStringLiteral("tlsVerifyBox"))),
      m_pTlsCertEdit(LimitedEdit<QLineEdit>(QStringLiteral("tlsCertEdit"), PathLimit)),
      m_pTlsKeyEdit(LimitedEdit<QLineEdit>(QStringLiteral("tlsKeyEdit"), PathLimit))
{
    setWindowTitle(Texts::Caption);
    m_pPortEdit->setAlignment(Qt::AlignCenter);
    m_pPortEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pPortEdit));

    QPushButton* okButton = NamedButton(Texts::Ok, QStringLiteral("okButton"));
    okButton->setDefault(true);
    QPushButton* quitButton = NamedButton(Texts::Quit, QStringLiteral("quitButton"));
    connect(okButton, &QPushButton::clicked, this, &CConnectionSettingsDlg::accept);
    connect(quitButton, &QPushButton::clicked, this, &CConnectionSettingsDlg::reject);

    connect(m_pUseTlsBox, &QCheckBox::toggled, this, &CConnectionSettingsDlg::EnableTlsFields);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelFor(Texts::Server, m_pServerEdit), 0, 0);
    grid->addWidget(m_pServerEdit, 0, 1);
    grid->addWidget(LabelFor(Texts::Port, m_pPortEdit), 0, 2);
    grid->addWidget(m_pPortEdit, 0, 3);
    grid->addWidget(LabelFor(Texts::Database, m_pDatabaseEdit), 1, 0);
    grid->addWidget(m_pDatabaseEdit, 1, 1, 1, 3);
    grid->addWidget(LabelFor(Texts::UserName, m_pUserNameEdit), 2, 0);
    grid->addWidget(m_pUserNameEdit, 2, 1, 1, 3);
    grid->addWidget(LabelFor(Texts::Password, m_pPasswordEdit), 3, 0);
    grid->addWidget(m_pPasswordEdit, 3, 1, 1, 3);
    grid->addWidget(m_pUseTlsBox, 4, 1, 1, 3);
    grid->addWidget(LabelFor(Texts::TlsCaFile, m_pTlsCaEdit), 5, 0);
    grid->addWidget(m_pTlsCaEdit, 5, 1, 1, 3);
    grid->addWidget(m_pTlsVerifyBox, 6, 1, 1, 3);
    grid->addWidget(LabelFor(Texts::TlsCertFile, m_pTlsCertEdit), 7, 0);
    grid->addWidget(m_pTlsCertEdit, 7, 1, 1, 3);
    grid->addWidget(LabelFor(Texts::TlsKeyFile, m_pTlsKeyEdit), 8, 0);
    grid->addWidget(m_pTlsKeyEdit, 8, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(quitButton);
    buttons->addStretch();
    grid->addLayout(buttons, 9, 1, 1, 3);
    // Why the attempt before the dialog failed, on one line; hidden when it opened without one.
    m_pReasonLabel->setObjectName(QStringLiteral("reasonLabel"));
    m_pReasonLabel->setTextFormat(Qt::PlainText);
    m_pReasonLabel->setText(FailureText(failure));
    m_pReasonLabel->setToolTip(failure.error.IsEmpty() ? QString() : failure.error.Details());
    m_pReasonLabel->setVisible(failure.kind != ConnectionFailure::Kind::None);
    grid->addWidget(m_pReasonLabel, 10, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(sizeHint().width() * 3 / 2);

    OnInitDialog();
}

void CConnectionSettingsDlg::OnInitDialog()
{
    // The stored values, or the defaults the connector uses for missing ones.
    const ConnectionSettings settings = CDatabaseConnector::ReadSettings();
    m_pServerEdit->setText(settings.hostName);
    m_pPortEdit->setText(settings.hostPort);
    m_pDatabaseEdit->setText(settings.database);
    m_pUserNameEdit->setText(settings.userName);
    m_pPasswordEdit->SetRealText(settings.password.left(PasswordUnitLimit));
    m_pUseTlsBox->setChecked(settings.tls.use);
    m_pTlsCaEdit->setText(settings.tls.caFile);
    m_pTlsVerifyBox->setChecked(settings.tls.verify);
    m_pTlsCertEdit->setText(settings.tls.certFile);
    m_pTlsKeyEdit->setText(settings.tls.keyFile);
    EnableTlsFields();
    m_pServerEdit->setFocus();
}

void CConnectionSettingsDlg::EnableTlsFields()
{
    const bool use = m_pUseTlsBox->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{m_pTlsCaEdit, m_pTlsVerifyBox, m_pTlsCertEdit, m_pTlsKeyEdit})
        field->setEnabled(use);
}

QString CConnectionSettingsDlg::FailureText(const ConnectionFailure& failure)
{
    switch (failure.kind) {
    case ConnectionFailure::Kind::None: return QString();
    case ConnectionFailure::Kind::Refused:
        return Texts::LastAttempt + (failure.server.isEmpty() ? QString() : failure.server + QStringLiteral(": ")) +
               failure.error.Reason();
    case ConnectionFailure::Kind::TlsFile: return Texts::LastAttempt + TlsFileText(failure.fileProblem);
    case ConnectionFailure::Kind::NotEncrypted: return Texts::LastAttempt + Texts::NotEncrypted.arg(failure.server);
    }
    return QString();
}

void CConnectionSettingsDlg::accept()
{
    ConnectionSettings settings;
    settings.hostName = m_pServerEdit->text();
    settings.hostPort = m_pPortEdit->text();
    settings.database = m_pDatabaseEdit->text();
    settings.userName = m_pUserNameEdit->text();
    settings.password = m_pPasswordEdit->GetRealText().left(PasswordUnitLimit);
    settings.tls.use = m_pUseTlsBox->isChecked();
    settings.tls.caFile = m_pTlsCaEdit->text();
    settings.tls.verify = m_pTlsVerifyBox->isChecked();
    settings.tls.certFile = m_pTlsCertEdit->text();
    settings.tls.keyFile = m_pTlsKeyEdit->text();
    if (settings.hostName.isEmpty()) {
        UiServices::ShowMessage(this, QMessageBox::Warning, Texts::MessageCaption, Texts::ServerEmpty);
        return;
    }
    if (settings.database.isEmpty()) {
        UiServices::ShowMessage(this, QMessageBox::Warning, Texts::MessageCaption, Texts::DatabaseEmpty);
        return;
    }
    // Its result is not acted on: the next connection attempt shows what took effect.
    CDatabaseConnector::WriteSettings(settings);
    done(ResultOk);
}

void CConnectionSettingsDlg::reject()
{
    done(ResultQuit);
    PostQuitRequest(-1);
}

int ShowConnectionSettings(const ConnectionFailure& failure)
{
    if (IsQuitRequested())
        return CConnectionSettingsDlg::ResultQuit;
    QWidget* parent = UiServices::MainWindow();
    CConnectionSettingsDlg dialog(parent ? parent : QApplication::activeWindow(), failure);
    return dialog.exec();
}
