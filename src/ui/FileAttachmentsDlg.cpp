/*
 * Shows an issue's attached files in a table and adds, deletes, opens and saves them. Changes go
 * to the issue's own file list as they are made, so closing the dialog has nothing left to store,
 * and the table is rebuilt from that list after an add or a delete. Row n of the table stands for
 * file n of the list, which is how a selection leads back to its file. Opening and saving first
 * fetch content that was left in the database, and files written for opening are noted in the
 * caller's list of temporary files.
 */
#include "ui/FileAttachmentsDlg.h"

#include "controls/UiServices.h"
#include "model/ContentColumn.h"
#include "model/IssueDataItem.h"
#include "model/IssueDataList.h"
#include "model/TableNames.h"
#include "platform/DateTimeFormat.h"
#include "platform/DateTimeTexts.h"
#include "platform/FileError.h"
#include "platform/PrivateTemporaryFolder.h"
#include "platform/QuitRequest.h"
#include "platform/WholeFile.h"
#include "ui/DialogParts.h"
#include "ui/FileAttachmentsTexts.h"
#include "ui/FileSizeText.h"
#include "ui/ProgressRunner.h"
#include "ui/ProgressTexts.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Texts = FileAttachmentsTexts;

namespace {

// The values are the table's column indexes; ColumnCount comes last and so equals their number.
enum Column { NameColumn, SizeColumn, ModifiedColumn, ColumnCount };

// In pixels: the name column's starting width, and the least widths of the other two, which may
// grow with the font.
constexpr int NameWidth = 160;
constexpr int SizeWidth = 70;
constexpr int ModifiedWidth = 130;
constexpr int CellPadding = 16;

// The last part of a stored name, which may come from another system or tool:
// the text after its last slash or backslash, without a drive prefix.
QString LastNamePart(const QString& storedName)
{
    // The larger index is the last separator of either kind. In "C:\docs\a.txt" it is 7, so the
    // name starts at 8: "a.txt". Without a separator both are -1, and the name starts at 0.
    QString name = storedName.mid(std::max(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\')) + 1);
    // Reached with a name such as "C:a.txt", where no separator took the drive off; "a.txt" is
    // left.
    if (name.size() >= 2 && name[1] == u':' && name[0].isLetter())
        name.remove(0, 2);
    return name;
}

// "." and ".." stand for folders, and a stored name that ends in a separator leaves nothing, so
// none of these can name a file to write.
bool IsUsableName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u"..";
}

// The text after the last point of name; empty when it has none.
QString Extension(const QString& name)
{
    // "a.tar.gz" gives "gz"; a name that ends in a point gives an empty text as well.
    const qsizetype point = name.lastIndexOf(u'.');
    return point < 0 ? QString() : name.mid(point + 1);
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QPushButton* AddButton(QVBoxLayout* layout, const QString& text, const QString& name)
{
    QPushButton* button = NamedButton(text, name);
    layout->addWidget(button);
    return button;
}

} // namespace

// Addresses that are not local files, such as a link dragged from a browser, are left out, so the
// result may be empty even though something was dragged.
QStringList DroppedFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

// The issue list, the issue and the list of temporary files are held by reference and must outlive
// the dialog.
CFileAttachmentsDlg::CFileAttachmentsDlg(const CIssueDataList& issues, CIssueDataItem& issue,
                                         QStringList& temporaryFiles, QWidget* parent)
    : QDialog(parent), m_IssueDataList(issues), m_IssueDataItem(issue), m_TemporaryFiles(temporaryFiles),
      m_pFileList(new QTableWidget(0, ColumnCount, this))
{
    setWindowTitle(Texts::Caption);
    m_pFileList->setObjectName(QStringLiteral("fileList"));
    m_pFileList->setAccessibleName(Texts::FileListName);

    auto* buttons = new QVBoxLayout;
    m_pAddButton = AddButton(buttons, Texts::Add, QStringLiteral("addButton"));
    m_pDeleteButton = AddButton(buttons, Texts::Delete, QStringLiteral("deleteButton"));
    m_pOpenButton = AddButton(buttons, Texts::Open, QStringLiteral("openButton"));
    m_pSaveButton = AddButton(buttons, Texts::Save, QStringLiteral("saveButton"));
    QPushButton* closeButton = AddButton(buttons, Texts::Close, QStringLiteral("closeButton"));
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pFileList, 1);
    layout->addLayout(buttons);

    connect(m_pAddButton, &QPushButton::clicked, this, &CFileAttachmentsDlg::OnAdd);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CFileAttachmentsDlg::OnDelete);
    connect(m_pOpenButton, &QPushButton::clicked, this, &CFileAttachmentsDlg::OnOpen);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CFileAttachmentsDlg::OnSave);
    // Close uses reject as Esc does; adding and deleting have taken effect by then, so nothing is
    // undone.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pFileList, &QTableWidget::itemSelectionChanged, this, &CFileAttachmentsDlg::UpdateButtons);
    connect(m_pFileList, &QTableWidget::cellDoubleClicked, this, &CFileAttachmentsDlg::OnOpen);
    m_pFileList->installEventFilter(this);
    // Files dropped anywhere on the dialog are added as Add adds them.
    setAcceptDrops(true);
    SetUpFileList();
    RefreshFileList();
    m_pFileList->setFocus();
}

// Enter on a row opens it, like a double click, instead of pressing the first button.
bool CFileAttachmentsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFileList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnOpen();
            // The key ends here; passed on, it would reach the dialog and press its default button
            // as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Sets what stays the same for the dialog's life: selection, headers and widths. Sorting is left
// off, because SelectedFile takes a row's number as the file's index.
void CFileAttachmentsDlg::SetUpFileList()
{
    m_pFileList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pFileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the buttons, as from any list, instead of from cell to cell.
    m_pFileList->setTabKeyNavigation(false);
    m_pFileList->setShowGrid(true);
    m_pFileList->setWordWrap(false);
    m_pFileList->verticalHeader()->hide();
    // Rows as tall as the issue list's.
    m_pFileList->verticalHeader()->setDefaultSectionSize(ListRowHeight(*m_pFileList));
    m_pFileList->setHorizontalHeaderLabels({Texts::NameColumn, Texts::SizeColumn, Texts::ModifiedColumn});
    QHeaderView* header = m_pFileList->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    m_pFileList->horizontalHeaderItem(NameColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pFileList->horizontalHeaderItem(SizeColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pFileList->horizontalHeaderItem(ModifiedColumn)->setTextAlignment(Qt::AlignCenter);

    // The widths of the narrow columns grow with the font, so that no size or time is cut.
    const QFontMetrics metrics = m_pFileList->fontMetrics();
    // The padding is added to the measured text before comparing: a widest size of 50 pixels gives
    // 66, so 70 is used; one of 60 gives 76, which is used.
    const int sizeWidth = std::max(SizeWidth, metrics.horizontalAdvance(WidestFileSize()) + CellPadding);
    const int modifiedWidth = std::max(ModifiedWidth, metrics.horizontalAdvance(Texts::WidestDate) + CellPadding);
    m_pFileList->setColumnWidth(NameColumn, NameWidth);
    m_pFileList->setColumnWidth(SizeColumn, sizeWidth);
    m_pFileList->setColumnWidth(ModifiedColumn, modifiedWidth);
    // Room for the three columns, the frame on both sides and the vertical scroll bar, so that the
    // columns fit without scrolling sideways.
    m_pFileList->setMinimumWidth(NameWidth + sizeWidth + modifiedWidth + 2 * m_pFileList->frameWidth() +
                                 m_pFileList->verticalScrollBar()->sizeHint().width());
}

// Rebuilds the table from the issue's list. The selection is lost on the way, so Delete, Open and
// Save are disabled afterwards until a row is chosen again.
void CFileAttachmentsDlg::RefreshFileList()
{
    m_pFileList->clearSelection();
    m_pFileList->setRowCount(0);
    const CIssueFileList& files = m_IssueDataItem.GetFileList();
    m_pFileList->setRowCount(files.GetSize());
    for (int row = 0; row < files.GetSize(); ++row) {
        const CIssueFileItem* file = files.GetAt(row);
        m_pFileList->setItem(row, NameColumn, Cell(file->GetFileName(), Qt::AlignLeft));
        // Content left in the database by the load is counted apart, so the sum is the size the
        // user should see.
        m_pFileList->setItem(row, SizeColumn,
                             Cell(FormatFileSize(file->m_nSize + file->m_nWithheldSize), Qt::AlignRight));
        const std::optional<QString> modified = FormatDateTime(Texts::DateFormat, file->m_timeModified);
        if (!modified) {
            // A time that cannot be shown ends the filling: this row stays with its name and size,
            // and the empty rows after it are cut off. With five files and a failure at row 2,
            // three rows remain.
            m_pFileList->setRowCount(row + 1);
            UiServices::ShowMessage(this, QMessageBox::Critical, Texts::MessageCaption,
                                    Texts::TimeNotShown.arg(file->GetFileName(), DateTimeTexts::NotLocalTime));
            break;
        }
        m_pFileList->setItem(row, ModifiedColumn, Cell(*modified, Qt::AlignHCenter));
    }
    UpdateButtons();
}

// Runs on a change of the selection and at the end of RefreshFileList, so the buttons are right
// from the first showing on.
void CFileAttachmentsDlg::UpdateButtons()
{
    const bool selected = SelectedFile() != nullptr;
    m_pDeleteButton->setEnabled(selected);
    m_pOpenButton->setEnabled(selected);
    m_pSaveButton->setEnabled(selected);
}

// The item belongs to the issue's list; do not keep the pointer across a delete or a reload. Null
// means that nothing is selected.
const CIssueFileItem* CFileAttachmentsDlg::SelectedFile() const
{
    const QModelIndexList rows = m_pFileList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    const int row = rows.constFirst().row();
    const CIssueFileList& files = m_IssueDataItem.GetFileList();
    // Guards the time in which the list has become shorter than the table, before the next
    // refresh.
    return row < files.GetSize() ? files.GetAt(row) : nullptr;
}

void CFileAttachmentsDlg::OnAdd()
{
    UiServices::FileDialogRequest request;
    request.parent = this;
    request.caption = Texts::OpenCaption;
    request.filter = Texts::AllFilesFilter;
    AddFiles(UiServices::GetOpenFileNames(request));
}

// The files are taken one by one: one that fails shows its own message, and the next is still
// tried.
void CFileAttachmentsDlg::AddFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        AddFile(path);
}

void CFileAttachmentsDlg::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends no drop when the drag was not accepted, so the cursor already shows that nothing
    // here can be attached.
    if (!DroppedFiles(*event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CFileAttachmentsDlg::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedFiles(*event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    AddFiles(paths);
}

// Reads the file, builds an item for it and stores that through the issue's list behind a progress
// display. A file that cannot be read ends with a message before anything is built.
void CFileAttachmentsDlg::AddFile(const QString& path)
{
    QByteArray bytes;
    FileError error;
    if (!ReadWholeFile(path, bytes, error)) {
        ShowFileError(error);
        return;
    }
    // A file without bytes is not stored; the table is just refreshed.
    if (!bytes.isEmpty()) {
        // Id 0 is the list's no-user placeholder, never an author.
        const CIssueUserList& users = m_IssueDataList.GetUserList();
        const CIssueUserItem* author =
            users.GetCurrentUserID() != 0 ? users.FindUserByID(users.GetCurrentUserID()) : nullptr;
        CIssueFileItem file;
        file.m_nIssueID = m_IssueDataItem.m_nID;
        file.SetFileName(QFileInfo(path).fileName());
        file.m_nSize = static_cast<quint32>(bytes.size());
        file.SetAuthor(author);
        file.SetContent(&bytes);
        CIssueFileList& files = m_IssueDataItem.GetFileList();
        Result<> stored;
        const WorkShown shown{ProgressTexts::Storing, file.GetFileName(), bytes.size()};
        // Content larger than ProgressAtOnceBytes shows the progress without delay, smaller
        // content after ProgressDelayMs, so that quick work does not flash a window. The work
        // writes stored, which is read after the call; false means that the user cancelled.
        const bool finished = RunWithProgress(this, shown, bytes.size() > ProgressAtOnceBytes ? 0 : ProgressDelayMs,
                                              [&] { stored = files.InsertIssueFile(file); });
        // Cancelled: the user knows, and nothing was stored.
        if (!stored && finished) {
            const DatabaseError& error = stored.Error();
            // The most exact reason wins: the refusal's own words, then the database error's, and
            // last a general text that tells a missing current user from another cause.
            QString reason = stored.RefusedReason();
            if (reason.isEmpty())
                reason = !error.IsEmpty() ? error.Reason() : author ? Texts::NotStored : Texts::NoCurrentUser;
            // When the outcome is unknown the file may or may not be in the database, so the text
            // must not claim that it was not attached.
            const QString text = stored.OutcomeUnknown() ? Texts::OutcomeUnknown.arg(file.GetFileName())
                                                         : Texts::NotAttached.arg(file.GetFileName(), reason);
            UiServices::ShowMessage(this, QMessageBox::Critical, Texts::MessageCaption, text, QMessageBox::Ok,
                                    error.IsEmpty() ? QString() : error.Details());
            // Comes before the refresh below, so that the table is built from the list as read
            // again.
            ReloadStoredFiles();
        }
    }
    RefreshFileList();
}

// After a refused insert the list is read again, so that it shows what the
// database really holds; without a connection, or at a stored time beyond the calendar,
// it stays as it was.
void CFileAttachmentsDlg::ReloadStoredFiles()
{
    m_IssueDataItem.GetFileList().ReloadIssueFiles(m_IssueDataItem.m_nID, &m_IssueDataList.GetUserList());
}

// Deletes at once, without asking. Without a selection it does nothing.
void CFileAttachmentsDlg::OnDelete()
{
    const CIssueFileItem* file = SelectedFile();
    if (!file)
        return;
    CIssueFileList& files = m_IssueDataItem.GetFileList();
    // Copied before the delete, since the item may be gone when the message needs its name.
    const QString name = file->GetFileName();
    const Result<> deleted = files.DeleteIssueFile(*file);
    // Once the client is ending no message is shown, because it would hold up the quit the user
    // asked for.
    if (!deleted && !deleted.Error().IsEmpty() && !IsQuitRequested())
        UiServices::ShowMessage(this, QMessageBox::Critical, Texts::MessageCaption,
                                Texts::NotDeleted.arg(name, deleted.Error().Reason()), QMessageBox::Ok,
                                deleted.Error().Details());
    RefreshFileList();
}

// For Open and Save, which need the bytes; a file with nothing withheld is returned as it is,
// without going to the database.
const CIssueFileItem* CFileAttachmentsDlg::SelectedFileWithContent()
{
    const CIssueFileItem* selected = SelectedFile();
    if (!selected || selected->m_nWithheldSize == 0)
        return selected;
    // Left in the database by the load for its size: read now that the user asks for it
    // (the item is the issue's own, which this dialog may change).
    auto& file = const_cast<CIssueFileItem&>(*selected);
    const Result<> loaded = LoadWithheldContent(file, TableName::File);
    if (!loaded && !IsQuitRequested())
        UiServices::ShowMessage(this, QMessageBox::Critical, Texts::MessageCaption,
                                Texts::NotRead.arg(file.GetFileName(), loaded.Error().Reason()), QMessageBox::Ok,
                                loaded.Error().Details());
    // Returned after a failed load too, so callers must test GetContent before they use it.
    return selected;
}

void CFileAttachmentsDlg::OnOpen()
{
    const CIssueFileItem* file = SelectedFileWithContent();
    if (!file || !file->GetContent())
        return;
    // Takes the folders off the stored name, so that it decides what the file is called and not
    // where it is written.
    const QString name = LastNamePart(file->GetFileName());
    if (!IsUsableName(name)) {
        ShowFileError(FileError{file->GetFileName(), FileError::Create, Texts::NoUsableName});
        return;
    }
    QString path;
    FileError error;
    const bool written = PrivateTemporaryFolder::WriteFile(name, *file->GetContent(), path, error);
    // Noted before written is looked at: a failed write can still have given a path, and what lies
    // there has to be known to the caller as well. The test keeps a file opened twice from being
    // listed twice.
    if (!path.isEmpty() && !m_TemporaryFiles.contains(path))
        m_TemporaryFiles.append(path);
    if (!written) {
        ShowFileError(error);
        return;
    }
    UiServices::OpenWithDesktop(path);
}

void CFileAttachmentsDlg::OnSave()
{
    const CIssueFileItem* file = SelectedFileWithContent();
    if (!file || !file->GetContent())
        return;
    const QString name = LastNamePart(file->GetFileName());
    UiServices::FileDialogRequest request;
    request.parent = this;
    request.caption = Texts::SaveCaption;
    // The name is a suggestion that the user can change, so it is not tested with IsUsableName as
    // in OnOpen.
    request.initialPath = name;
    request.filter = Texts::AllFilesFilter;
    // Offers the stored file's own extension as the default: "plan.pdf" gives "pdf".
    request.defaultSuffix = Extension(name);
    const QString path = UiServices::GetSaveFileName(request);
    // An empty path means that the user cancelled, which needs no message.
    if (path.isEmpty())
        return;
    FileError error;
    if (!WriteWholeFile(path, *file->GetContent(), error))
        ShowFileError(error);
}

// Shared by adding, opening and saving, so that file errors look the same in all three.
void CFileAttachmentsDlg::ShowFileError(const FileError& error)
{
    UiServices::ShowMessage(this, QMessageBox::Critical, Texts::MessageCaption, error.Message());
}
