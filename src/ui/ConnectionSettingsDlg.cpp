/*
 * Fills a form with the stored connection settings, shows why the attempt before it failed, and
 * writes the edited values back once OK has checked them. The constructor builds the fields and
 * lets OnInitDialog load them; accept reads the stored settings again, lays the fields over them,
 * checks the result and stores it. EnableTlsFields runs on changes of the TLS box and of the
 * server field, so that the clear text warning follows what is typed. ShowConnectionSettings runs
 * the dialog modally, and its result code tells the caller whether to connect again or to end.
 */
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

#include <algorithm>

namespace Texts = ConnectionSettingsTexts;

namespace {

constexpr int FieldLimit = 64;
// Counted in UTF-16 units, as QString::left counts them; the limit is applied on loading and again
// on OK, besides being the edit's maximum length.
constexpr int PasswordUnitLimit = 256;
// File paths are not bound by the 64 characters of the other fields.
constexpr int PathLimit = 4096;

// The edit is made without a parent: the grid takes it into the dialog when it is added there. The
// object name is what style sheets and findChild look it up by.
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

// Puts the path of the file at fault into the text for its kind. The switch has no default, so a
// compiler can warn when a kind is added without a text here.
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

// Serves both syntax texts: SyntaxInField on OK and SyntaxInSetting after a failed attempt. It
// also names the file name, which has no field in this dialog but can still be the setting at
// fault.
QString FieldName(ConnectionField field)
{
    switch (field) {
    case ConnectionField::Server: return Texts::ServerName;
    case ConnectionField::Port: return Texts::PortName;
    case ConnectionField::Database: return Texts::DatabaseName;
    case ConnectionField::UserName: return Texts::UserNameName;
    case ConnectionField::FileName: return Texts::FileNameName;
    case ConnectionField::TlsCaFile: return Texts::TlsCaFileName;
    case ConnectionField::TlsCertFile: return Texts::TlsCertFileName;
    case ConnectionField::TlsKeyFile: return Texts::TlsKeyFileName;
    }
    return QString();
}

} // namespace

// Takes what it needs from failure while it runs: the reason text, the tooltip and a copy of the
// presented fingerprint, which accept may pin later. No reference to failure is kept, so the
// caller's object need not outlive the constructor.
CConnectionSettingsDlg::CConnectionSettingsDlg(QWidget* parent, const ConnectionFailure& failure)
    : QDialog(parent), m_pServerEdit(LimitedEdit<QLineEdit>(QStringLiteral("serverEdit"))),
      m_pPortEdit(LimitedEdit<QLineEdit>(QStringLiteral("portEdit"))),
      m_pDatabaseEdit(LimitedEdit<QLineEdit>(QStringLiteral("databaseEdit"))),
      m_pUserNameEdit(LimitedEdit<QLineEdit>(QStringLiteral("userNameEdit"))),
      m_pPasswordEdit(LimitedEdit<CSecureEdit>(QStringLiteral("passwordEdit"))), m_pReasonLabel(new QLabel(this)),
      m_pClearTextLabel(new QLabel(Texts::ClearTextWarning, this)),
      m_pTrustCertificateBox(NamedCheckBox(Texts::TrustCertificate, QStringLiteral("trustCertificateBox"))),
      m_strPresentedFingerprint(failure.presented),
      m_pUseTlsBox(NamedCheckBox(Texts::UseTls, QStringLiteral("useTlsBox"))),
      m_pTlsCaEdit(LimitedEdit<QLineEdit>(QStringLiteral("tlsCaEdit"), PathLimit)),
      m_pTlsVerifyBox(NamedCheckBox(Texts::TlsVerify, QStringLiteral("tlsVerifyBox"))),
      m_pTlsCertEdit(LimitedEdit<QLineEdit>(QStringLiteral("tlsCertEdit"), PathLimit)),
      m_pTlsKeyEdit(LimitedEdit<QLineEdit>(QStringLiteral("tlsKeyEdit"), PathLimit))
{
    setWindowTitle(Texts::Caption);
    m_pPortEdit->setAlignment(Qt::AlignCenter);
    // Holds typing and pasting to digits. The pattern also matches no digits at all, so the field
    // can be emptied.
    m_pPortEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pPortEdit));

    QPushButton* okButton = NamedButton(Texts::Ok, QStringLiteral("okButton"));
    // Enter in one of the fields presses OK.
    okButton->setDefault(true);
    QPushButton* quitButton = NamedButton(Texts::Quit, QStringLiteral("quitButton"));
    connect(okButton, &QPushButton::clicked, this, &CConnectionSettingsDlg::accept);
    // Esc and the close box reach the same override through QDialog, so these ways out all end in
    // the quit request.
    connect(quitButton, &QPushButton::clicked, this, &CConnectionSettingsDlg::reject);

    // Two signals lead to one slot because the warning depends on both: whether TLS is off, and
    // whether the server named is another machine.
    connect(m_pUseTlsBox, &QCheckBox::toggled, this, &CConnectionSettingsDlg::EnableTlsFields);
    connect(m_pServerEdit, &QLineEdit::textChanged, this, &CConnectionSettingsDlg::EnableTlsFields);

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
    m_pClearTextLabel->setObjectName(QStringLiteral("clearTextLabel"));
    m_pClearTextLabel->setTextFormat(Qt::PlainText);
    m_pClearTextLabel->setWordWrap(true);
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
    grid->addWidget(m_pClearTextLabel, 9, 1, 1, 3);
    grid->addLayout(buttons, 10, 1, 1, 3);
    // Why the attempt before the dialog failed, on one line; hidden when it opened without one.
    m_pReasonLabel->setObjectName(QStringLiteral("reasonLabel"));
    // Server names and the driver's words come from outside the client; as plain text they are
    // shown as they are, where the label would otherwise guess the format and could read them as
    // markup.
    m_pReasonLabel->setTextFormat(Qt::PlainText);
    m_pReasonLabel->setText(FailureText(failure));
    m_pReasonLabel->setToolTip(failure.error.IsEmpty() ? QString() : failure.error.Details());
    m_pReasonLabel->setVisible(failure.kind != ConnectionFailure::Kind::None);
    grid->addWidget(m_pReasonLabel, 11, 0, 1, 4);
    m_pReasonLabel->setWordWrap(true);
    // Added to the grid before its visibility is set: the grid gives the box its parent, and
    // setVisible(true) on a widget without one would open it as a window of its own.
    grid->addWidget(m_pTrustCertificateBox, 12, 1, 1, 3);
    m_pTrustCertificateBox->setVisible(failure.kind == ConnectionFailure::Kind::UnknownAuthority ||
                                       failure.kind == ConnectionFailure::Kind::CertificateChanged);
    grid->setColumnStretch(1, 1);
    // Half as wide again as the layout asks for: a hint of 400 pixels gives a minimum of 600.
    setMinimumWidth(sizeHint().width() * 3 / 2);

    OnInitDialog();
}

// Runs at the end of the constructor, when the signals are already connected, so filling the
// server field calls EnableTlsFields before the other fields have their values.
void CConnectionSettingsDlg::OnInitDialog()
{
    // The stored values, or the defaults the connector uses for missing ones.
    const ConnectionSettings settings = CDatabaseConnector::ReadSettings();
    m_pServerEdit->setText(settings.hostName);
    m_pPortEdit->setText(settings.hostPort);
    m_pDatabaseEdit->setText(settings.database);
    m_pUserNameEdit->setText(settings.userName);
    m_pPasswordEdit->SetRealText(settings.password.left(PasswordUnitLimit));
    // What the next connection does: TLS for another machine unless it was turned off for it.
    m_pUseTlsBox->setChecked(UsesTls(settings));
    m_pTlsCaEdit->setText(settings.tls.caFile);
    m_pTlsVerifyBox->setChecked(settings.tls.verify);
    m_pTlsCertEdit->setText(settings.tls.certFile);
    m_pTlsKeyEdit->setText(settings.tls.keyFile);
    // Called outright because the signals are not enough: toggled is not sent when the box keeps
    // its state, as when TLS is off and the box was unticked from the start, and the calls made
    // during loading saw half-filled fields.
    EnableTlsFields();
    m_pServerEdit->setFocus();
}

// Disabled fields keep their contents, and accept stores them even while TLS is off, so turning it
// on again brings the same files back.
void CConnectionSettingsDlg::EnableTlsFields()
{
    const bool use = m_pUseTlsBox->isChecked();
    for (QWidget* field : std::initializer_list<QWidget*>{m_pTlsCaEdit, m_pTlsVerifyBox, m_pTlsCertEdit, m_pTlsKeyEdit})
        field->setEnabled(use);
    // The warning needs both conditions: with TLS on, or with loopback hosts alone in the server
    // field, it stays hidden.
    m_pClearTextLabel->setVisible(!use && NamesAnotherMachine());
}

// Reads the fields, not the stored settings, so the answer is right while the user types. One host
// beyond loopback in a list of several is enough; an empty list gives false.
bool CConnectionSettingsDlg::NamesAnotherMachine() const
{
    const QList<ServerAddress> servers = ParseServerList(m_pServerEdit->text(), m_pPortEdit->text());
    return std::any_of(servers.cbegin(), servers.cend(),
                       [](const ServerAddress& server) { return !IsLoopbackHost(server.host); });
}

// Static, so that the words can be had without opening a dialog. Apart from None, which gives an
// empty text, the kinds handled here start with LastAttempt.
QString CConnectionSettingsDlg::FailureText(const ConnectionFailure& failure)
{
    switch (failure.kind) {
    case ConnectionFailure::Kind::None: return QString();
    case ConnectionFailure::Kind::Refused:
        // The server goes in front when it is known: "Last attempt: db1: " and then the reason.
        // Without a name the reason follows LastAttempt directly, so that no lone colon is left.
        return Texts::LastAttempt + (failure.server.isEmpty() ? QString() : failure.server + QStringLiteral(": ")) +
               failure.error.Reason();
    case ConnectionFailure::Kind::TlsFile: return Texts::LastAttempt + TlsFileText(failure.fileProblem);
    case ConnectionFailure::Kind::NotEncrypted: return Texts::LastAttempt + Texts::NotEncrypted.arg(failure.server);
    case ConnectionFailure::Kind::CharacterSet: return Texts::LastAttempt + Texts::CharacterSet.arg(failure.server);
    case ConnectionFailure::Kind::UnknownAuthority:
        return Texts::LastAttempt + Texts::UnknownAuthority.arg(failure.server, failure.presented);
    case ConnectionFailure::Kind::CertificateChanged:
        // The order matters: the pinned fingerprint fills %2 as the trusted one, the presented one
        // fills %3. Swapped, the user would be told to compare the wrong value.
        return Texts::LastAttempt + Texts::CertificateChanged.arg(failure.server, failure.pinned, failure.presented);
    case ConnectionFailure::Kind::SyntaxInSetting:
        return Texts::LastAttempt + Texts::SyntaxInSetting.arg(FieldName(failure.syntax.field));
    }
    return QString();
}

// Gathers all values first, then checks, and writes last. A failed check returns before
// WriteSettings and done, so the stored settings stay untouched and the dialog stays open with the
// user's input.
void CConnectionSettingsDlg::accept()
{
    // What the dialog does not show stays as stored: the file name, the trusted certificate.
    ConnectionSettings settings = CDatabaseConnector::ReadSettings();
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
    // Turned off for another machine: for this server setting only, after the warning.
    settings.tls.clearTextServer = !settings.tls.use && NamesAnotherMachine() ? settings.hostName : QString();
    // isHidden asks whether the box itself was hidden in the constructor, whatever the state of
    // the windows around it. Without a tick the fingerprint pinned before, if there is one, stays
    // as it was read from the store.
    if (!m_pTrustCertificateBox->isHidden() && m_pTrustCertificateBox->isChecked()) {
        settings.tls.pinnedFingerprint = m_strPresentedFingerprint;
        settings.tls.pinnedServer = settings.hostName;
    }
    // The checks run one after another and stop at the first that fails, so the user sees one
    // message at a time.
    if (settings.hostName.isEmpty()) {
        UiServices::ShowMessage(this, QMessageBox::Warning, Texts::MessageCaption, Texts::ServerEmpty);
        return;
    }
    if (settings.database.isEmpty()) {
        UiServices::ShowMessage(this, QMessageBox::Warning, Texts::MessageCaption, Texts::DatabaseEmpty);
        return;
    }
    // The merged settings are handed over, not just the fields, together with the stored database
    // type; the field found is then named to the user.
    if (const auto syntax = FindSyntaxInSettings(settings, CDatabaseConnector::StoredDatabaseType())) {
        UiServices::ShowMessage(this, QMessageBox::Warning, Texts::MessageCaption,
                                Texts::SyntaxInField.arg(FieldName(syntax->field)));
        return;
    }
    // Its result is not acted on: the next connection attempt shows what took effect.
    CDatabaseConnector::WriteSettings(settings);
    // done is called directly, without QDialog::accept, so that the result is this class's own
    // code.
    done(ResultOk);
}

// Closes with 2, which is neither QDialog::Rejected (0) nor Accepted (1), so the caller can tell
// the wish to quit from both. The dialog is ended first, then the quit is requested.
void CConnectionSettingsDlg::reject()
{
    done(ResultQuit);
    PostQuitRequest(-1);
}

int ShowConnectionSettings(const ConnectionFailure& failure)
{
    // Several connection attempts may fail while the client is ending; without this test each of
    // them would open the dialog again after the user chose to quit.
    if (IsQuitRequested())
        return CConnectionSettingsDlg::ResultQuit;
    // Without a main window, as when the first connection fails before there is one, the active
    // window is the parent, which may be null as well.
    QWidget* parent = UiServices::MainWindow();
    CConnectionSettingsDlg dialog(parent ? parent : QApplication::activeWindow(), failure);
    return dialog.exec();
}
