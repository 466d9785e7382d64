#include "ui/QuilletDlg.h"

#include "controls/DesktopSettings.h"
#include "controls/UiServices.h"
#include "db/ProfileStore.h"
#include "ui/AboutDlg.h"
#include "ui/ChangeNoticeBar.h"
#include "ui/ChangeWatch.h"
#include "ui/CommandButtons.h"
#include "ui/DialogUnits.h"
#include "ui/FileAttachmentsDlg.h"
#include "ui/FileDropTarget.h"
#include "ui/InputHold.h"
#include "ui/IssueForm.h"
#include "ui/IssueListCtrl.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/UserConfigurationDlg.h"
#include "ui/WaitCursor.h"
#include "ui/WindowMenu.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Texts = QuilletDlgTexts;

namespace {
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

CQuilletDlg::CQuilletDlg(QWidget* parent)
    : QDialog(parent, WindowFlags), m_pIssueList(new CIssueListCtrl(this)), m_pForm(new CIssueForm(this)),
      m_pStatusBar(new QStatusBar(this)), m_View(*this, *m_pForm, *m_pStatusBar, m_TemporaryFiles),
      m_pButtons(new CCommandButtons(*this, [this] { return m_Session.CurrentMode(); })),
      m_pChangeBar(new CChangeNoticeBar(this)), m_pChangeWatch(new CChangeWatch(*this, *m_pIssueList, *m_pChangeBar))
{
    m_Session.StartReads();
    setWindowTitle(Texts::Caption);
    setWindowIcon(QIcon(QStringLiteral(":/quillet.svg")));
    // With the icon in place, which its button shows.
    m_pWindowMenu = new CWindowMenu(*this);
    m_pIssueList->setObjectName(QStringLiteral("IssueList"));
    connect(m_pIssueList, &CIssueListCtrl::Chosen, this, [this] {
        m_Session.RunCommand([this] { m_Session.OnClickIssueList(m_pIssueList->GetSelectedIssueId()); });
    });
    const auto dispatch = [this](int nCommand) {
        m_Session.RunCommand([this, nCommand] { m_Session.DispatchCommand(nCommand); });
    };
    connect(m_pButtons, &CCommandButtons::Pressed, this, dispatch);
    QPushButton* attachments = m_pForm->GetAttachmentsButton();
    attachments->setAutoDefault(false);
    connect(attachments, &QPushButton::clicked, this, [dispatch] { dispatch(Command::Attachments); });
    connect(m_pForm, &CIssueForm::LoadAnywayRequested, this,
            [this] { m_Session.RunCommand([this] { m_Session.LoadNotesAnyway(); }); });
    connect(&m_Session, &CIssueSession::modeChanged, this,
            [this](CommandMode mode) { m_pButtons->SetUp(mode, *m_pForm->GetAttachmentsButton()); });
    connect(&m_Session, &CIssueSession::highlightChanged, m_pIssueList, &CIssueListCtrl::HighlightIssue);
    connect(m_pForm->GetNotesBox(), &QPlainTextEdit::textChanged, this,
            [this] { m_Session.RunCommand([this] { m_Session.NotesEdited(); }); });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &CQuilletDlg::reject);
    m_pChangeWatch->Follow(m_Session, *m_pForm->GetHistoryView(), [this, dispatch] {
        if (m_pButtons->CanRefresh())
            dispatch(Command::Refresh);
    });
    // Only where the Attachments command works: an issue shown in View or Change mode.
    new CFileDropTarget(
        *m_pForm->GetAttachmentNamesField(), [this] { return m_pForm->GetAttachmentsButton()->isEnabled(); },
        [this](const QStringList& paths) { m_Session.AddDroppedFiles(paths); });
    BuildWindow();
}

CQuilletDlg::~CQuilletDlg()
{
    for (const QString& path : std::as_const(m_TemporaryFiles))
        QFile::remove(path);
}

void CQuilletDlg::BuildWindow()
{
    const DialogUnits units(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setSpacing(units.Y(6));

    m_pIssueList->setMinimumSize(units.X(630), units.Y(83));
    // The height the window gains goes to the list and to the form's notes box.
    // A box layout shares out the whole height by these factors, and the form
    // starts three times as tall as the list: so both grow, the list faster.
    layout->addWidget(m_pChangeBar);
    layout->addWidget(m_pIssueList, 2);
    layout->addWidget(m_pForm, 3);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(units.X(6));
    buttons->addWidget(m_pWindowMenu->Button());
    for (QPushButton* button : m_pButtons->Buttons()) {
        button->setMinimumWidth(units.X(83));
        buttons->addWidget(button, 1);
    }
    layout->addLayout(buttons);
    m_pStatusBar->setObjectName(QStringLiteral("StatusBar"));
    m_pStatusBar->setSizeGripEnabled(false);
    layout->addWidget(m_pStatusBar);

    QList<QWidget*> order{m_pIssueList};
    order += m_pForm->GetTabOrder();
    for (QPushButton* button : m_pButtons->Buttons())
        order += button;
    order += m_pWindowMenu->Button();
    for (qsizetype index = 1; index < order.size(); ++index)
        setTabOrder(order[index - 1], order[index]);
}

void CQuilletDlg::PlaceWindow()
{
    adjustSize();
    // The first size is the smallest: every field keeps the room it was laid out with.
    setMinimumSize(size());
    QByteArray geometry;
    if (GetProfileBinary(DesktopSettings::Section, DesktopSettings::WindowGeometry, geometry) &&
        restoreGeometry(geometry))
        return;
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
}

void CQuilletDlg::done(int result)
{
    if (m_Session.Started()) {
        WriteProfileBinary(DesktopSettings::Section, DesktopSettings::WindowGeometry, saveGeometry());
        WriteProfileBinary(DesktopSettings::Section, DesktopSettings::IssueListColumns,
                           m_pIssueList->SaveColumnWidths());
    }
    QDialog::done(result);
}

void CQuilletDlg::AddSysCommand(const QString& text, quint32 nID)
{
    m_pWindowMenu->AddEntry(text, [this, nID] { m_Session.RunCommand([this, nID] { OnSysCommand(nID); }); });
}

void CQuilletDlg::OnSysCommand(quint32 nID)
{
    switch (nID & ~0x000Fu) {
    case SysCommandAbout: {
        CAboutDlg about(this);
        about.exec();
        break;
    }
    case SysCommandSettings: {
        CUserConfigurationDlg settings(m_Session.IssueDataList(), this);
        settings.exec();
        break;
    }
    default: break;
    }
}

bool CQuilletDlg::OnInitDialog()
{
    AddSysCommand(Texts::MenuAbout, SysCommandAbout);
    m_pForm->SetFilterPatterns();
    // Visible while the data loads: the wait below paints it.
    PlaceWindow();
    show();
    m_Session.RunCommand([this] {
        bool loaded = false;
        {
            const WaitCursor wait;
            const InputHold hold;
            loaded = m_Session.TakeStartReads();
        }
        if (!loaded)
            return;
        AddSysCommand(Texts::MenuSettings, SysCommandSettings);
        InitControls();
        m_Session.Begin();
        m_pChangeWatch->Start();
        if (m_nStartIssueID != 0)
            ShowStartIssue();
    });
    return m_Session.Started();
}

void CQuilletDlg::ShowStartIssue()
{
    m_pIssueList->HighlightIssue(m_nStartIssueID);
    if (m_pIssueList->GetSelectedIssueId() != m_nStartIssueID) {
        UiServices::ShowMessage(this, QMessageBox::Information, Texts::Caption,
                                Texts::StartIssueNotListed.arg(m_nStartIssueID));
        return;
    }
    m_Session.OnClickIssueList(m_nStartIssueID);
}

void CQuilletDlg::InitControls()
{
    m_pForm->InitBoxesAndLimits();
    m_pIssueList->InsertColumns(&m_Session.ListModel());
    QByteArray columns;
    if (GetProfileBinary(DesktopSettings::Section, DesktopSettings::IssueListColumns, columns))
        m_pIssueList->RestoreColumnWidths(columns);
}

void CQuilletDlg::reject()
{
    m_Session.RunCommand([this] {
        if (m_Session.MayEnd())
            m_View.EndModalRun();
    });
}

void CQuilletDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus and nothing else: in a field it
    // neither closes the window nor throws away what the user typed.
    // Esc cancels an edit (asking first when something was typed) and never ends the client.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_Session.RunCommand([this] { m_Session.CancelEdit(); });
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CQuilletDlg::contextMenuEvent(QContextMenuEvent* event)
{
    m_pWindowMenu->PopUp(event->globalPos());
}
