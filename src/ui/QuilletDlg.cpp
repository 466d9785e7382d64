/*
 * Builds the main window and connects its widgets to the issue session, which makes the decisions.
 * Buttons, menu actions, links and keys end in m_Session.RunCommand; the session answers through
 * m_View and its modeChanged signal, which sets up the buttons and actions again. The constructor
 * starts the reads and builds the controls, then OnInitDialog shows the window, takes the results
 * and begins the session. The window's geometry and column widths are read at the start and
 * written in done.
 */
#include "ui/QuilletDlg.h"

#include "controls/DesktopSettings.h"
#include "controls/UiServices.h"
#include "db/ProfileStore.h"
#include "ui/AboutDlg.h"
#include "ui/ChangeNoticeBar.h"
#include "ui/ChangeWatch.h"
#include "ui/CommandActions.h"
#include "ui/CommandButtons.h"
#include "ui/CommandToolBar.h"
#include "ui/ConnectionBar.h"
#include "ui/ConnectionBarTexts.h"
#include "ui/DialogUnits.h"
#include "ui/EditActions.h"
#include "ui/FileDropTarget.h"
#include "ui/FormScrollArea.h"
#include "ui/GrowingSplitter.h"
#include "ui/InputHold.h"
#include "ui/IssueForm.h"
#include "ui/IssueListCtrl.h"
#include "ui/IssueListStatus.h"
#include "ui/MainMenuBar.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/SavedSearchesMenu.h"
#include "ui/ScreenPlacement.h"
#include "ui/UserConfigurationDlg.h"
#include "ui/WaitCursor.h"
#include "ui/WindowMenu.h"
#include "ui/WindowTitle.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Texts = QuilletDlgTexts;

// Every button of a main window's title bar, though the class is a dialog.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// Members are initialised in the order the header declares them, and the arguments rely on it:
// m_View needs the form and both bars, m_Session needs m_View, and the widgets after them need the
// session or the actions. Moving a declaration can hand out an object not yet built.
CQuilletDlg::CQuilletDlg(QWidget* parent)
    : QDialog(parent, WindowFlags), m_pIssueList(new CIssueListCtrl(this)), m_pForm(new CIssueForm(this)),
      m_pStatusBar(new QStatusBar(this)), m_pConnectionBar(new CConnectionBar(this)),
      m_View(*this, *m_pForm, *m_pStatusBar, *m_pConnectionBar, m_TemporaryFiles),
      m_pButtons(new CCommandButtons(*this)),
      m_pActions(new CCommandActions(*this, *m_pButtons, *m_pForm->GetAttachmentsButton(),
                                     [this] { return m_Session.CurrentMode(); })),
      m_pToolBar(new CCommandToolBar(this, *m_pActions)),
      m_pMenuBar(new CMainMenuBar(this, *m_pActions, *new CEditActions(this), *m_pToolBar, *m_pStatusBar)),
      m_pChangeBar(new CChangeNoticeBar(this)), m_pChangeWatch(new CChangeWatch(*this, *m_pIssueList, *m_pChangeBar)),
      m_pListStatus(new CIssueListStatus(this, m_Session)), m_pSavedSearches(new CSavedSearchesMenu(*this, m_Session))
{
    // Comes first so that the reads overlap with building the window; OnInitDialog collects them
    // with TakeStartReads.
    m_Session.StartReads();
    new CWindowTitle(*this, m_Session);
    setWindowIcon(QIcon(QStringLiteral(":/quillet.svg")));
    // With the icon in place, which its button shows.
    m_pWindowMenu = new CWindowMenu(*this);
    m_pIssueList->setObjectName(QStringLiteral("IssueList"));
    m_pIssueList->FollowSession(m_Session);
    ConnectCommands();
    connect(m_pForm, &CIssueForm::LoadAnywayRequested, this,
            [this] { m_Session.RunCommand([this] { m_Session.LoadNotesAnyway(); }); });
    // Qt emits textChanged for text set by code as well as for typing, so NotesEdited can run
    // without a key press.
    connect(m_pForm->GetNotesBox(), &QPlainTextEdit::textChanged, this,
            [this] { m_Session.RunCommand([this] { m_Session.NotesEdited(); }); });
    // Only where the Attachments command works: an issue shown in View or Change mode.
    new CFileDropTarget(
        *m_pForm->GetAttachmentNamesField(), [this] { return m_pForm->GetAttachmentsButton()->isEnabled(); },
        [this](const QStringList& paths) { m_Session.AddDroppedFiles(paths); });
    connect(m_pForm, &CIssueForm::IssueLinkActivated, this,
            [this](quint32 id) { m_Session.RunCommand([this, id] { m_Session.OpenLinkedIssue(id); }); });
    BuildWindow();
}

void CQuilletDlg::ConnectCommands()
{
    // One route for the command buttons, the actions and the form's Attachments button, so a
    // command behaves alike wherever it was chosen.
    const auto dispatch = [this](int nCommand) {
        m_Session.RunCommand([this, nCommand] { m_Session.DispatchCommand(nCommand); });
    };
    connect(m_pButtons, &CCommandButtons::Pressed, this, dispatch);
    connect(m_pActions, &CCommandActions::Pressed, this, dispatch);
    QPushButton* attachments = m_pForm->GetAttachmentsButton();
    // Push buttons in a QDialog are auto-default unless told otherwise; keyPressEvent decides here
    // what Enter presses.
    attachments->setAutoDefault(false);
    connect(attachments, &QPushButton::clicked, this, [dispatch] { dispatch(Command::Attachments); });
    // The order matters: the buttons take the new mode first, then the actions are matched to
    // them.
    connect(&m_Session, &CIssueSession::modeChanged, this, [this](CommandMode mode) {
        m_pButtons->SetUp(mode, *m_pForm->GetAttachmentsButton());
        m_pActions->FollowButtons(mode);
    });
    using Id = CCommandActions::Id;
    // Quit goes through reject, so it asks the session in the same way as the close box.
    connect(m_pActions->Get(Id::Quit), &QAction::triggered, this, &CQuilletDlg::reject);
    for (const auto& entry : {std::pair{Id::About, SysCommandAbout}, {Id::Settings, SysCommandSettings}}) {
        const quint32 nID = entry.second;
        connect(m_pActions->Get(entry.first), &QAction::triggered, this,
                [this, nID] { m_Session.RunCommand([this, nID] { OnSysCommand(nID); }); });
    }
    // Also called by the change watch and after a reconnect, when no button was pressed, so it
    // checks first that Refresh is available.
    const auto refresh = [this, dispatch] {
        if (m_pButtons->CanRefresh())
            dispatch(Command::Refresh);
    };
    m_pChangeWatch->Follow(m_Session, *m_pForm->GetHistoryView(), refresh);
    // Back online, the list is read again unless that would leave an edit.
    connect(m_pConnectionBar, &CConnectionBar::Reconnected, this, [this, refresh](const QString& server) {
        m_pStatusBar->showMessage(ConnectionBarTexts::Reconnected.arg(server));
        const CommandMode mode = m_Session.CurrentMode();
        if (mode == CommandMode::ModeBrowse || mode == CommandMode::ModeView)
            refresh();
    });
}

// The body runs before the members are destroyed, so the list of paths is still there. A file that
// cannot be removed is passed over.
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
    layout->setMenuBar(m_pMenuBar);
    layout->addWidget(m_pToolBar);

    m_pIssueList->setMinimumSize(units.X(150), units.Y(40));
    // The user moves the border between the list and the form. The height the window gains
    // goes to both by these factors, and the form starts three times as tall as the list: so
    // both grow, the list faster.
    auto* splitter = new CGrowingSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("ListFormSplitter"));
    splitter->addWidget(m_pIssueList);
    splitter->addWidget(new CFormScrollArea(*m_pForm, this));
    // With the list at 100 and the form at 300 pixels, 100 more are split 40 to 60: the list grows
    // by 40 percent, the form by 20.
    splitter->SetGrowth(0, 2);
    splitter->SetGrowth(1, 3);
    layout->addWidget(m_pConnectionBar);
    layout->addWidget(m_pChangeBar);
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(units.X(6));
    buttons->addWidget(m_pWindowMenu->Button());
    for (QPushButton* button : m_pButtons->Buttons())
        buttons->addWidget(button, 1);
    layout->addLayout(buttons);
    m_pStatusBar->setObjectName(QStringLiteral("StatusBar"));
    m_pStatusBar->setSizeGripEnabled(false);
    // A permanent widget stays in view while showMessage texts, such as the reconnect notice, come
    // and go.
    m_pStatusBar->addPermanentWidget(m_pListStatus);
    layout->addWidget(m_pStatusBar);

    QList<QWidget*> order{m_pIssueList};
    order += m_pForm->GetTabOrder();
    for (QPushButton* button : m_pButtons->Buttons())
        order += button;
    order += m_pWindowMenu->Button();
    order += m_pListStatus->findChild<QPushButton*>(QStringLiteral("ShowMore"));
    // setTabOrder places the second widget right after the first, so the pairs are chained from
    // the front: list, form fields, command buttons, window menu, ShowMore.
    for (qsizetype index = 1; index < order.size(); ++index)
        setTabOrder(order[index - 1], order[index]);
}

void CQuilletDlg::PlaceWindow()
{
    QByteArray geometry;
    // With nothing stored, geometry stays empty and PlaceAtStart chooses the position.
    GetProfileBinary(DesktopSettings::Section, DesktopSettings::WindowGeometry, geometry);
    PlaceAtStart(*this, geometry);
}

void CQuilletDlg::done(int result)
{
    // A window whose start failed has no columns set up by InitControls, so it must not overwrite
    // the layout kept from an earlier run. The geometry is saved before QDialog::done hides the
    // window.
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
    // The low four bits are ignored, so 0x0012 counts as 0x0010; new command numbers must differ
    // above those bits.
    switch (nID & ~0x000Fu) {
    case SysCommandAbout: CAboutDlg(this).exec(); break;
    case SysCommandSettings: CUserConfigurationDlg(m_Session.IssueDataList(), this).exec(); break;
    default: break;
    }
}

// Works in two stages: About, the filter patterns and the visible window come before the wait, and
// whatever needs the loaded data comes after it. A failed load leaves the first stage standing and
// returns false.
bool CQuilletDlg::OnInitDialog()
{
    AddSysCommand(Texts::MenuAbout, SysCommandAbout);
    m_pForm->SetFilterPatterns();
    // Visible while the data loads: the wait below paints it.
    PlaceWindow();
    show();
    // Once shown, with the frame the window system gave it.
    KeepOnScreens(*this);
    m_Session.RunCommand([this] {
        bool loaded = false;
        {
            // The inner block ends the wait cursor and the input hold before the menus are filled
            // and before ShowStartIssue may open a message box that needs an answer.
            const WaitCursor wait;
            const InputHold hold;
            loaded = m_Session.TakeStartReads();
        }
        if (!loaded)
            return;
        // Settings works on the session's issue data, so it is offered once that data is loaded.
        AddSysCommand(Texts::MenuSettings, SysCommandSettings);
        m_pActions->Get(CCommandActions::Id::Settings)->setEnabled(true);
        m_pMenuBar->AddToIssueMenu(m_pSavedSearches->Menu());
        m_pWindowMenu->AddSubmenu(m_pSavedSearches->Menu());
        m_pWindowMenu->AddSubmenu(m_pIssueList->SortMenu());
        InitControls();
        m_Session.Begin();
        m_pChangeWatch->Start();
        // Read at the end, so an issue number set by ShowForOtherStart during the load is honoured
        // too.
        if (m_nStartIssueID != 0)
            ShowStartIssue();
    });
    return m_Session.Started();
}

void CQuilletDlg::ShowStartIssue()
{
    m_pIssueList->HighlightIssue(m_nStartIssueID);
    // The selection tells whether the list holds the issue: if 42 was asked for and 40 is
    // selected, the user gets the message and the form is left alone.
    if (m_pIssueList->GetSelectedIssueId() != m_nStartIssueID) {
        UiServices::ShowMessage(this, QMessageBox::Information, Texts::Caption,
                                Texts::StartIssueNotListed.arg(m_nStartIssueID));
        return;
    }
    m_Session.OnClickIssueList(m_nStartIssueID);
}

void CQuilletDlg::ShowForOtherStart(quint32 nID)
{
    BringToFront(*this);
    if (nID == 0)
        return;
    // Stored before Started is asked, so that a start still under way finds it. A request with 0
    // has returned above and leaves an earlier number in place.
    m_nStartIssueID = nID;
    // Before the start is over, the start shows it.
    if (m_Session.Started())
        m_Session.RunCommand([this] { ShowStartIssue(); });
}

void CQuilletDlg::InitControls()
{
    m_pForm->InitBoxesAndLimits();
    // The columns must exist before their widths can be restored; without stored widths they keep
    // those they were inserted with.
    m_pIssueList->InsertColumns(&m_Session.ListModel());
    QByteArray columns;
    if (GetProfileBinary(DesktopSettings::Section, DesktopSettings::IssueListColumns, columns))
        m_pIssueList->RestoreColumnWidths(columns);
}

// QDialog's close handling also calls reject. The base version is not called, so the window stays
// open when MayEnd says no.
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
        // Handled here because QDialog would answer Esc with reject, which leads to the end of the
        // client.
        m_Session.RunCommand([this] { m_Session.CancelEdit(); });
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With the focus in a field the cast gives null, and Enter is accepted without effect. A
        // multi-line box uses Enter itself, so that key does not arrive here.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CQuilletDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // Arrives here when the child under the pointer has not taken the event for a menu of its own.
    m_pWindowMenu->PopUp(event->globalPos());
}
