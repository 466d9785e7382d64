#include "ui/QuilletDlg.h"

#include "controls/DesktopSettings.h"
#include "controls/UiServices.h"
#include "db/ProfileStore.h"
#include "model/Timestamp.h"
#include "ui/AboutDlg.h"
#include "ui/BackgroundWork.h"
#include "ui/DialogUnits.h"
#include "ui/FileAttachmentsDlg.h"
#include "ui/InputHold.h"
#include "ui/IssueForm.h"
#include "ui/IssueListCtrl.h"
#include "ui/NotesText.h"
#include "ui/ProgressRunner.h"
#include "ui/ProgressTexts.h"
#include "ui/QuilletDlgTexts.h"
#include "ui/UserConfigurationDlg.h"
#include "ui/WaitCursor.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Texts = QuilletDlgTexts;

namespace {
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
}

CQuilletDlg::CQuilletDlg(QWidget* parent)
    : QDialog(parent, WindowFlags), m_pStartReads(std::make_unique<CBackgroundWork>([this] {
          m_bUserIdentified = m_IssueDataList.GetUserList().IdentifyCurrentUser();
          m_bIssuesLoaded = m_bUserIdentified && m_IssueDataList.LoadAll();
      })),
      m_pIssueList(new CIssueListCtrl(this)), m_pForm(new CIssueForm(this)),
      m_pRefresh(AddCommandButton(Texts::Refresh, "Refresh", Command::Refresh)),
      m_pSearch(AddCommandButton(Texts::Search, "Search", Command::Search)),
      m_pNew(AddCommandButton(Texts::New, "New", Command::New)),
      m_pChange(AddCommandButton(Texts::Change, "Change", Command::Change)),
      m_pSaveAs(AddCommandButton(Texts::SaveAs, "SaveAs", Command::SaveAs)),
      m_pPrint(AddCommandButton(Texts::Print, "Print", Command::Print)),
      m_pExit(AddCommandButton(Texts::Exit, "Exit", Command::Exit)), m_pMenuButton(new QToolButton(this)),
      m_pSystemMenu(new QMenu(this))
{
    setWindowTitle(Texts::Caption);
    setWindowIcon(QIcon(QStringLiteral(":/quillet.svg")));
    m_pIssueList->setObjectName(QStringLiteral("IssueList"));
    connect(m_pIssueList, &CIssueListCtrl::Chosen, this, [this] { RunCommand([this] { OnClickIssueList(); }); });
    QPushButton* attachments = m_pForm->GetAttachmentsButton();
    attachments->setAutoDefault(false);
    connect(attachments, &QPushButton::clicked, this,
            [this] { RunCommand([this] { DispatchCommand(Command::Attachments); }); });
    connect(m_pForm, &CIssueForm::LoadAnywayRequested, this, [this] { RunCommand([this] { LoadNotesAnyway(); }); });
    QLineEdit* names = m_pForm->GetAttachmentNamesField();
    names->setAcceptDrops(true);
    names->installEventFilter(this);
    BuildWindow();
}

CQuilletDlg::~CQuilletDlg()
{
    // While the window is whole: waiting handles its events.
    m_pStartReads.reset();
    for (const QString& path : std::as_const(m_TemporaryFiles))
        QFile::remove(path);
}

QPushButton* CQuilletDlg::AddCommandButton(const QString& caption, const char* name, int nCommand)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(name));
    // Enter never presses a button that lacks the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this,
            [this, nCommand] { RunCommand([this, nCommand] { DispatchCommand(nCommand); }); });
    return button;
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
    layout->addWidget(m_pIssueList, 2);
    layout->addWidget(m_pForm, 3);

    m_pMenuButton->setObjectName(QStringLiteral("WindowMenu"));
    m_pMenuButton->setIcon(windowIcon().isNull() ? style()->standardIcon(QStyle::SP_TitleBarMenuButton) : windowIcon());
    m_pMenuButton->setToolTip(Texts::WindowMenu);
    m_pMenuButton->setAccessibleName(Texts::WindowMenu);
    m_pMenuButton->setPopupMode(QToolButton::InstantPopup);
    m_pMenuButton->setMenu(m_pSystemMenu);
    m_pSystemMenu->addAction(Texts::MenuMinimize, this, &QWidget::showMinimized);
    m_pSystemMenu->addAction(Texts::MenuClose, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(units.X(6));
    buttons->addWidget(m_pMenuButton);
    for (QPushButton* button : {m_pRefresh, m_pSearch, m_pNew, m_pChange, m_pSaveAs, m_pPrint, m_pExit}) {
        button->setMinimumWidth(units.X(83));
        buttons->addWidget(button, 1);
    }
    layout->addLayout(buttons);

    QList<QWidget*> order{m_pIssueList};
    order += m_pForm->GetTabOrder();
    order += {m_pRefresh, m_pSearch, m_pNew, m_pChange, m_pSaveAs, m_pPrint, m_pExit, m_pMenuButton};
    for (qsizetype index = 1; index < order.size(); ++index)
        setTabOrder(order[index - 1], order[index]);

    const std::pair<QPushButton*, const QString&> tips[] = {
        {m_pRefresh, Texts::RefreshTip}, {m_pSearch, Texts::SearchTip}, {m_pNew, Texts::NewTip},
        {m_pChange, Texts::ChangeTip},   {m_pSaveAs, Texts::SaveAsTip}, {m_pPrint, Texts::PrintTip},
        {m_pExit, Texts::ExitTip},
    };
    for (const auto& [button, tip] : tips)
        button->setToolTip(tip);
    AddShortcuts();
}

void CQuilletDlg::AddShortcuts()
{
    // Each key presses its button, so the mode's rules (enabled or not) apply as to a click.
    const auto press = [this](const QKeySequence& keys, const std::function<QPushButton*()>& button) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [button] {
            if (QPushButton* target = button(); target && target->isEnabled())
                target->click();
        });
    };
    press(QKeySequence(Qt::Key_F5), [this] { return m_pRefresh; });
    press(QKeySequence(Qt::CTRL | Qt::Key_F), [this] { return m_pSearch; });
    // New and Change are not the keys of Insert and Update: those are Ctrl+Return.
    press(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { return m_nCurrentMode != ModeNew ? m_pNew : nullptr; });
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::Key_F2)})
        press(keys, [this] { return m_nCurrentMode != ModeChange ? m_pChange : nullptr; });
    press(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { return m_pSaveAs; });
    press(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { return m_pPrint; });
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        press(keys, [this]() -> QPushButton* {
            return m_nCurrentMode == ModeNew ? m_pNew : m_nCurrentMode == ModeChange ? m_pChange : nullptr;
        });
    }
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
    if (m_bStarted) {
        WriteProfileBinary(DesktopSettings::Section, DesktopSettings::WindowGeometry, saveGeometry());
        WriteProfileBinary(DesktopSettings::Section, DesktopSettings::IssueListColumns,
                           m_pIssueList->SaveColumnWidths());
    }
    QDialog::done(result);
}

void CQuilletDlg::AddSysCommand(const QString& text, quint32 nID)
{
    m_pSystemMenu->addSeparator();
    m_pSystemMenu->addAction(text, this, [this, nID] { RunCommand([this, nID] { OnSysCommand(nID); }); });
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
        CUserConfigurationDlg settings(m_IssueDataList, this);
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

    // Visible while the data loads.
    PlaceWindow();
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    m_nNewMode = ModeBrowse;
    m_nSelectedIssueID = 0;
    m_nCurrentMode = ModeView; // so that the Browse set-up below applies in full
    RunCommand([this] {
        WaitCursor wait;
        {
            const InputHold hold;
            const std::unique_ptr<CBackgroundWork> reads = std::move(m_pStartReads);
            reads->Wait();
        }
        if (!m_bUserIdentified)
            return;
        ReportFailedRead(Texts::IssuesNotRead);
        if (!m_bIssuesLoaded)
            return;
        AddSysCommand(Texts::MenuSettings, SysCommandSettings);
        InitControls();
        RefreshIssueList(false);
        m_bStarted = true;
        DispatchCommand(Command::NoSelection);
    });
    return m_bStarted;
}

void CQuilletDlg::InitControls()
{
    m_pForm->InitBoxesAndLimits();
    m_pIssueList->InsertColumns();
    QByteArray columns;
    if (GetProfileBinary(DesktopSettings::Section, DesktopSettings::IssueListColumns, columns))
        m_pIssueList->RestoreColumnWidths(columns);
}

void CQuilletDlg::RefreshIssueList(bool bReload, bool bKeepUserChoices)
{
    WaitCursor wait;
    if (bReload) {
        // The reload ends the selection.
        m_nSelectedIssueID = 0;
        m_IssueDataList.LoadAll();
        ReportFailedRead(Texts::IssuesNotRead);
    }
    m_pForm->FillUserBoxes(m_IssueDataList.GetUserList(), bKeepUserChoices);
    FillIssueRows();
}

void CQuilletDlg::FillIssueRows()
{
    m_pIssueList->setRowCount(0);
    // The rows are made in one step and then filled, not inserted one by one.
    m_pIssueList->setRowCount(m_IssueDataList.GetSize());
    for (int index = 0; index < m_IssueDataList.GetSize(); ++index)
        m_pIssueList->SetIssueRow(index, *m_IssueDataList.GetAt(index));
}

quint32 CQuilletDlg::IssueIdAtRow(int row) const
{
    if (row < 0 || row >= m_IssueDataList.GetSize())
        return 0;
    const quint32 id = m_IssueDataList.GetAt(row)->m_nID;
    return id == m_pIssueList->GetRowIssueId(row) ? id : 0;
}

CIssueDataItem* CQuilletDlg::SelectedIssue()
{
    return m_nSelectedIssueID != 0 ? m_IssueDataList.FindItem(m_nSelectedIssueID) : nullptr;
}

void CQuilletDlg::SelectIssue(quint32 nID)
{
    // Only the selected issue holds its notes and attachments.
    if (CIssueDataItem* previous = SelectedIssue()) {
        previous->GetFileList().RemoveAll();
        previous->GetNoteList().RemoveAll();
    }
    m_nSelectedIssueID = nID;
}

void CQuilletDlg::OnClickIssueList()
{
    SelectIssue(IssueIdAtRow(m_pIssueList->GetSelectedRow()));
    CIssueDataItem* issue = SelectedIssue();
    if (!issue) {
        m_pIssueList->clearSelection();
        m_nCurrentMode = ModeView;
        m_nNewMode = ModeBrowse;
        DispatchCommand(Command::NoSelection);
        return;
    }
    WaitCursor wait;
    const CIssueUserList& users = m_IssueDataList.GetUserList();
    QString blocks;
    DatabaseError blocksError;
    // The attachments come with their contents, which may be large.
    const WorkShown shown{ProgressTexts::Reading, ProgressTexts::IssueSubject.arg(issue->m_nID)};
    const bool finished = RunWithProgress(this, shown, ProgressDelayMs, [&] {
        issue->GetFileList().LoadIssueFiles(issue->m_nID, &users);
        issue->GetNoteList().LoadIssueNotes(issue->m_nID, &users);
        if (!m_IssueDataList.LoadBlocks(issue->m_nID, blocks, &blocksError))
            blocks.clear();
    });
    if (!finished) {
        // Stopped by the user: nothing half-read is shown.
        SelectIssue(0);
        m_nCurrentMode = ModeView;
        m_nNewMode = ModeBrowse;
        DispatchCommand(Command::NoSelection);
        return;
    }
    issue->m_strBlocks = blocks;
    DispatchCommand(Command::Selected);
    // The form shows the issue also without them; the first failure says why.
    const DatabaseError* errors[] = {&issue->GetFileList().LastError(), &issue->GetNoteList().LastError(),
                                     &blocksError};
    for (const DatabaseError* error : errors) {
        if (!error->IsEmpty()) {
            ShowDatabaseFailure(Texts::IssuePartsNotRead.arg(issue->m_nID), *error);
            break;
        }
    }
}

void CQuilletDlg::ShowSelectedIssue()
{
    const CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    m_pForm->ShowIssue(*issue);
    BuildNotesText();
    ShowAttachmentNames();
}

void CQuilletDlg::BuildNotesText()
{
    if (const CIssueDataItem* issue = SelectedIssue())
        m_pForm->ShowNotes(BuildNotesEntries(issue->GetNoteList()), HasWithheldNotes(issue->GetNoteList()));
}

void CQuilletDlg::LoadNotesAnyway()
{
    CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    DatabaseError error;
    if (!LoadWithheldNotes(issue->GetNoteList(), error))
        ShowDatabaseFailure(Texts::NotesNotLoaded.arg(issue->m_nID), error);
    BuildNotesText();
}

void CQuilletDlg::ShowAttachmentNames()
{
    const CIssueDataItem* issue = SelectedIssue();
    if (!issue)
        return;
    QStringList names;
    const CIssueFileList& files = issue->GetFileList();
    for (int index = 0; index < files.GetSize(); ++index)
        names.append(files.GetAt(index)->GetFileName());
    m_pForm->SetAttachmentNames(names.join(u' '));
}

void CQuilletDlg::reject()
{
    RunCommand([this] { DispatchCommand(Command::Exit); });
}

bool CQuilletDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pForm->GetAttachmentNamesField())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Only where the Attachments command works: an issue shown in View or Change mode.
        auto* drag = static_cast<QDropEvent*>(event);
        if (m_pForm->GetAttachmentsButton()->isEnabled() && !DroppedFiles(*drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = DroppedFiles(*drop->mimeData());
        if (m_pForm->GetAttachmentsButton()->isEnabled() && !paths.isEmpty()) {
            drop->acceptProposedAction();
            RunCommand([this, paths] { AddDroppedFiles(paths); });
        }
        return true;
    }
    default: return QDialog::eventFilter(watched, event);
    }
}

void CQuilletDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus and nothing else: in a field it
    // neither closes the window nor throws away what the user typed.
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
    m_pSystemMenu->popup(event->globalPos());
}

void CQuilletDlg::RunCommand(const std::function<void()>& command)
{
    try {
        command();
    } catch (const TimeConversionError& error) {
        UiServices::ShowMessage(this, QMessageBox::Critical, Texts::Caption,
                                Texts::StoredTimeUnreadable.arg(QString::fromUtf8(error.what())));
        // What the stopped command loaded may be incomplete: show nothing of it.
        SelectIssue(0);
        if (m_bStarted) {
            FillIssueRows();
            m_nCurrentMode = ModeView;
            DispatchCommand(Command::NoSelection);
        }
    }
}
