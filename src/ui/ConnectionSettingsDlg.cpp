#include "ui/ConnectionSettingsDlg.h"

#include "controls/SecureEdit.h"
#include "controls/UiServices.h"
#include "db/DatabaseConnector.h"
#include "platform/QuitRequest.h"
#include "ui/ConnectionSettingsTexts.h"
#include "ui/DialogParts.h"

#include <QApplication>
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

template <typename Edit>
Edit* LimitedEdit(const QString& name)
{
    auto* edit = new Edit;
    edit->setObjectName(name);
    edit->setMaxLength(FieldLimit);
    return edit;
}

} // namespace

CConnectionSettingsDlg::CConnectionSettingsDlg(QWidget* parent, const DatabaseError& reason)
    : QDialog(parent),
      m_pServerEdit(LimitedEdit<QLineEdit>(QStringLiteral("serverEdit"))),
      m_pPortEdit(LimitedEdit<QLineEdit>(QStringLiteral("portEdit"))),
      m_pDatabaseEdit(LimitedEdit<QLineEdit>(QStringLiteral("databaseEdit"))),
      m_pUserNameEdit(LimitedEdit<QLineEdit>(QStringLiteral("userNameEdit"))),
      m_pPasswordEdit(LimitedEdit<CSecureEdit>(QStringLiteral("passwordEdit"))),
      m_pReasonLabel(new QLabel(this))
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

    auto* grid = new QGridLayout(this);
    grid->addWidget(CentredLabel(Texts::Server), 0, 0);
    grid->addWidget(m_pServerEdit, 0, 1);
    grid->addWidget(CentredLabel(Texts::Port), 0, 2);
    grid->addWidget(m_pPortEdit, 0, 3);
    grid->addWidget(CentredLabel(Texts::Database), 1, 0);
    grid->addWidget(m_pDatabaseEdit, 1, 1, 1, 3);
    grid->addWidget(CentredLabel(Texts::UserName), 2, 0);
    grid->addWidget(m_pUserNameEdit, 2, 1, 1, 3);
    grid->addWidget(CentredLabel(Texts::Password), 3, 0);
    grid->addWidget(m_pPasswordEdit, 3, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(quitButton);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 1, 1, 3);
    // The driver's reason for the failed attempt, on one line; hidden when it said nothing.
    m_pReasonLabel->setObjectName(QStringLiteral("reasonLabel"));
    m_pReasonLabel->setTextFormat(Qt::PlainText);
    m_pReasonLabel->setText(reason.IsEmpty() ? QString() : Texts::LastAttempt + reason.Reason());
    m_pReasonLabel->setToolTip(reason.IsEmpty() ? QString() : reason.Details());
    m_pReasonLabel->setVisible(!reason.IsEmpty());
    grid->addWidget(m_pReasonLabel, 5, 0, 1, 4);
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
    m_pServerEdit->setFocus();
}

void CConnectionSettingsDlg::accept()
{
    ConnectionSettings settings;
    settings.hostName = m_pServerEdit->text();
    settings.hostPort = m_pPortEdit->text();
    settings.database = m_pDatabaseEdit->text();
    settings.userName = m_pUserNameEdit->text();
    settings.password = m_pPasswordEdit->GetRealText().left(PasswordUnitLimit);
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

int ShowConnectionSettings(const DatabaseError& reason)
{
    if (IsQuitRequested())
        return CConnectionSettingsDlg::ResultQuit;
    QWidget* parent = UiServices::MainWindow();
    CConnectionSettingsDlg dialog(parent ? parent : QApplication::activeWindow(), reason);
    return dialog.exec();
}
