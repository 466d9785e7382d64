#include "ui/IssueForm.h"

#include "controls/BaseEdit.h"
#include "controls/FieldNote.h"
#include "controls/ReadOnlyComboBox.h"
#include "controls/ValidationPatterns.h"
#include "controls/WholeCharacterValidator.h"
#include "db/ShortText.h"
#include "model/IssueCodes.h"
#include "model/IssueDataItem.h"
#include "model/IssueUserList.h"
#include "ui/DialogParts.h"
#include "ui/DialogUnits.h"
#include "ui/GrowingSplitter.h"
#include "ui/IssueHistoryTexts.h"
#include "ui/IssueHistoryView.h"
#include "ui/IssueLinkFollower.h"
#include "ui/QuilletDlgTexts.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <tuple>

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// A field that cannot be typed into looks so: the window's colour instead of
// the white of an edit (its text stays as readable and can still be copied).
void ShowReadOnly(QWidget* field, bool readOnly)
{
    // Only the background is the field's own; every other colour stays the palette's.
    QPalette colours;
    const QPalette standard = QApplication::palette(field);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Base,
                         readOnly ? standard.color(group, QPalette::Window) : standard.color(group, QPalette::Base));
    field->setPalette(colours);
}

void SetReadOnly(QLineEdit* edit, bool readOnly)
{
    edit->setReadOnly(readOnly);
    ShowReadOnly(edit, readOnly);
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name);
    SetReadOnly(edit, true);
    return edit;
}

// A long value is shown from its beginning, as one reads it.
void ShowText(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

QString Text(const QLineEdit* edit)
{
    return TrimFormText(edit->text());
}

QString Text(const QComboBox* box)
{
    return TrimFormText(box->currentText());
}

quint32 Code(const QComboBox* box)
{
    return static_cast<quint32>(std::max(box->currentIndex(), 0));
}

// The notes box's text as typed: QPlainTextEdit::toPlainText() would turn no-break spaces into
// spaces; only its line and paragraph separators become line feeds here.
QString RawPlainText(const QPlainTextEdit* notes)
{
    QString text = notes->document()->toRawText();
    for (QChar& character : text) {
        if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator)
            character = u'\n';
    }
    return text;
}

// A grid of the form's spacing whose first column, the labels', is labelWidth wide at the least.
QGridLayout* FormGrid(QWidget* owner, const DialogUnits& units, int labelWidth)
{
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(units.X(6));
    grid->setVerticalSpacing(units.Y(4));
    grid->setColumnMinimumWidth(0, labelWidth);
    return grid;
}

} // namespace

CIssueForm::CIssueForm(QWidget* parent)
    : QWidget(parent), m_pIssueId(Named(new QLabel(QuilletDlgTexts::NoIssueId, this), "IssueId")),
      m_pTitle(Named(new QLineEdit(this), "Title")), m_pProduct(Named(new QLineEdit(this), "Product")),
      m_pComponent(Named(new QLineEdit(this), "Component")), m_pVersion(Named(new QLineEdit(this), "Version")),
      m_pPlatform(Named(new QLineEdit(this), "Platform")), m_pStatus(Named(new CReadOnlyComboBox(this), "Status")),
      m_pImportance(Named(new CReadOnlyComboBox(this), "Importance")),
      m_pMilestone(Named(new QLineEdit(this), "Milestone")),
      m_pReporter(Named(new CReadOnlyComboBox(this), "ReportedBy")),
      m_pResolver(Named(new CReadOnlyComboBox(this), "AssignedTo")),
      m_pConfirmer(Named(new CReadOnlyComboBox(this), "QaContact")),
      m_pDependencies(Named(new FilterEdit::CBaseEdit(this), "DependsOn")), m_pBlocks(ReadOnlyEdit(this, "Blocks")),
      m_pDistribution(Named(new FilterEdit::CBaseEdit(this), "CcList")),
      m_pAttachmentsButton(Named(new QPushButton(QuilletDlgTexts::Attachments, this), "Attachments")),
      m_pAttachmentNames(Named(new QListWidget(this), "AttachmentNames")),
      m_pThread(Named(new QPlainTextEdit(this), "NotesThread")), m_pNotes(Named(new QPlainTextEdit(this), "Notes")),
      m_pNotesSplitter(new QSplitter(Qt::Vertical, this)),
      m_pLoadAnyway(Named(new QAction(QuilletDlgTexts::LoadAnyway, m_pNotes), "LoadAnyway")),
      m_pHistory(new CIssueHistoryView(this))
{
    m_pIssueId->setAlignment(Qt::AlignCenter);
    m_pIssueId->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    for (QPlainTextEdit* box : {m_pThread, m_pNotes}) {
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    DescribeForScreenReaders();
    m_pLoadAnyway->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_pLoadAnyway->setShortcutContext(Qt::WidgetShortcut);
    m_pLoadAnyway->setEnabled(false);
    m_pNotes->addAction(m_pLoadAnyway);
    connect(m_pLoadAnyway, &QAction::triggered, this, &CIssueForm::LoadAnywayRequested);
    m_pNotes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pNotes, &QWidget::customContextMenuRequested, this, &CIssueForm::ShowNotesMenu);
    connect(new CIssueLinkFollower(*m_pDependencies, *m_pBlocks, *m_pNotes, this), &CIssueLinkFollower::Activated, this,
            &CIssueForm::IssueLinkActivated);
    SetUpAttachmentNames();
    BuildLayout();
    FollowNotes();
}

// One entry per attachment, side by side in a row as high as a field; names that hold
// spaces stay apart. The arrow keys go from name to name (the keyboard reaches the list
// while it has a name, which then shows the focus); the tooltip lists them all.
void CIssueForm::SetUpAttachmentNames()
{
    m_pAttachmentNames->setFlow(QListView::LeftToRight);
    m_pAttachmentNames->setWrapping(false);
    m_pAttachmentNames->setSpacing(1);
    m_pAttachmentNames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pAttachmentNames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pAttachmentNames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pAttachmentNames->setFixedHeight(m_pTitle->sizeHint().height());
    ShowReadOnly(m_pAttachmentNames, true);
    SetAttachmentNames({});
}

QList<QWidget*> CIssueForm::IssueFields() const
{
    return {m_pTitle,     m_pProduct,  m_pComponent, m_pVersion,   m_pPlatform,     m_pStatus,      m_pImportance,
            m_pMilestone, m_pReporter, m_pResolver,  m_pConfirmer, m_pDependencies, m_pDistribution};
}

void CIssueForm::AddWithNote(QGridLayout* grid, QWidget* field, int row, int column, int columnSpan)
{
    const qsizetype index = IssueFields().indexOf(field);
    if (index < 0) {
        grid->addWidget(field, row, column, 1, columnSpan);
        return;
    }
    QHBoxLayout* placed = nullptr;
    m_FieldNotes[static_cast<IssueField>(index)] = CFieldNote::Beside(field, placed);
    grid->addLayout(placed, row, column, 1, columnSpan);
}

void CIssueForm::FollowNotes()
{
    const QList<QWidget*> fields = IssueFields();
    for (qsizetype index = 0; index < fields.size(); ++index) {
        CFieldNote* note = m_FieldNotes.at(static_cast<IssueField>(index));
        if (auto* edit = qobject_cast<QLineEdit*>(fields[index]))
            connect(edit, &QLineEdit::textChanged, note, &CFieldNote::Clear);
        else if (auto* box = qobject_cast<QComboBox*>(fields[index]))
            connect(box, &QComboBox::currentIndexChanged, note, &CFieldNote::Clear);
    }
    const std::tuple<FilterEdit::CBaseEdit*, IssueField, const QuilletDlgTexts::Text*> lists[] = {
        {m_pDependencies, IssueField::Dependencies, &QuilletDlgTexts::DependsOnPatternNote},
        {m_pDistribution, IssueField::Distribution, &QuilletDlgTexts::CcListPatternNote}};
    for (const auto& [edit, field, pattern] : lists) {
        CFieldNote* note = m_FieldNotes.at(field);
        connect(edit, &FilterEdit::CBaseEdit::markChanged, note,
                [this, edit = edit, note, pattern = pattern](bool marked) {
                    if (marked && IsEdited(edit))
                        note->Say(*pattern);
                    else
                        note->Clear();
                });
    }
}

void CIssueForm::ClearFieldNotes()
{
    for (const auto& [field, note] : m_FieldNotes)
        note->Clear();
}

void CIssueForm::ShowFieldNotes(const QList<FieldNote>& notes)
{
    for (const FieldNote& note : notes)
        m_FieldNotes.at(note.field)->Say(note.text);
}

QWidget* CIssueForm::GetAttachmentNamesField() const
{
    return m_pAttachmentNames->viewport();
}

void CIssueForm::BuildLayout()
{
    namespace Texts = QuilletDlgTexts;
    const DialogUnits units(*this);
    // Labels in one column of the same width above, beside and below the splitter, so that
    // they line up; then the fields (the Title label over their first part).
    const std::pair<QString, QWidget*> fields[] = {
        {Texts::Product, m_pProduct},     {Texts::Component, m_pComponent},    {Texts::Version, m_pVersion},
        {Texts::Platform, m_pPlatform},   {Texts::Status, m_pStatus},          {Texts::Importance, m_pImportance},
        {Texts::Milestone, m_pMilestone}, {Texts::ReportedBy, m_pReporter},    {Texts::AssignedTo, m_pResolver},
        {Texts::QaContact, m_pConfirmer}, {Texts::DependsOn, m_pDependencies}, {Texts::Blocks, m_pBlocks},
    };
    // Made in reading order, which is the order screen readers and tests find them in.
    QLabel* titleLabel = LabelFor(Texts::Title, m_pTitle);
    titleLabel->setParent(this);
    QList<QLabel*> labels;
    for (const auto& [caption, field] : fields)
        labels.append(LabelFor(caption, field));
    QLabel* ccLabel = LabelFor(Texts::CcList, m_pDistribution);
    int labelWidth = units.X(83);
    for (const QWidget* widget : std::initializer_list<const QWidget*>{m_pIssueId, ccLabel, m_pAttachmentsButton})
        labelWidth = std::max(labelWidth, widget->sizeHint().width());
    for (const QLabel* label : std::as_const(labels))
        labelWidth = std::max(labelWidth, label->sizeHint().width());

    auto* fieldsPane = new QWidget(this);
    fieldsPane->setObjectName(QStringLiteral("FieldsPane"));
    QGridLayout* fieldGrid = FormGrid(fieldsPane, units, labelWidth);
    fieldGrid->setColumnMinimumWidth(1, units.X(120));
    fieldGrid->setColumnStretch(1, 1);
    int row = 0;
    for (qsizetype index = 0; index < labels.size(); ++index, ++row) {
        fieldGrid->addWidget(labels[index], row, 0);
        AddWithNote(fieldGrid, fields[index].second, row, 1, 1);
    }
    // An empty row below the fields takes the height the window gains, so the
    // notes box grows with it while the fields keep their size.
    fieldGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    fieldGrid->setRowStretch(row, 1);

    QTabWidget* notesTabs = BuildNotesTabs();

    // The user moves the border between the fields and the notes, which start in the
    // proportions of the form's design (fields 174 units wide after their labels, notes 361);
    // the width the window gains goes to both in the same proportions.
    notesTabs->setMinimumWidth(units.X(200));
    auto* splitter = new CGrowingSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("FieldsNotesSplitter"));
    splitter->addWidget(fieldsPane);
    splitter->addWidget(notesTabs);
    constexpr int FieldsWidth = 83 + 6 + 174;
    constexpr int NotesWidth = 361;
    splitter->SetGrowth(0, FieldsWidth);
    splitter->SetGrowth(1, NotesWidth);
    splitter->setSizes({units.X(FieldsWidth), units.X(NotesWidth)});

    QGridLayout* grid = FormGrid(this, units, labelWidth);
    grid->setColumnMinimumWidth(1, units.X(83));
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_pIssueId, 0, 0);
    grid->addWidget(titleLabel, 0, 1);
    AddWithNote(grid, m_pTitle, 0, 2, 1);
    grid->addWidget(splitter, 1, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->addWidget(ccLabel, 2, 0);
    AddWithNote(grid, m_pDistribution, 2, 1, 2);
    grid->addWidget(m_pAttachmentsButton, 3, 0);
    grid->addWidget(m_pAttachmentNames, 3, 1, 1, 2);
}

QTabWidget* CIssueForm::BuildNotesTabs()
{
    auto* notesTabs = new QTabWidget(this);
    notesTabs->setObjectName(QStringLiteral("NotesTabs"));
    notesTabs->setDocumentMode(true);
    // The keyboard goes from the attachments on into the notes, as without the tabs.
    notesTabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    // While a note is typed, the thread it answers stays readable above it.
    m_pNotesSplitter->setObjectName(QStringLiteral("NotesSplitter"));
    m_pNotesSplitter->setChildrenCollapsible(false);
    m_pNotesSplitter->addWidget(m_pThread);
    m_pNotesSplitter->addWidget(m_pNotes);
    m_pThread->hide();
    notesTabs->addTab(m_pNotesSplitter, IssueHistoryTexts::NotesTab);
    notesTabs->addTab(m_pHistory, IssueHistoryTexts::HistoryTab);
    return notesTabs;
}

void CIssueForm::DescribeForScreenReaders()
{
    namespace Texts = QuilletDlgTexts;
    // The labelled fields take their names from their labels.
    m_pIssueId->setAccessibleName(Texts::IssueIdName);
    m_pAttachmentNames->setAccessibleName(Texts::AttachmentNamesName);
    m_pNotes->setAccessibleName(Texts::NotesName);
    m_pNotes->setAccessibleDescription(Texts::NotesDescription);
    m_pThread->setAccessibleName(Texts::ThreadName);
    m_pThread->setAccessibleDescription(Texts::ThreadDescription);
    m_pDependencies->setAccessibleDescription(Texts::DependsOnDescription);
    m_pBlocks->setAccessibleDescription(Texts::BlocksDescription);
    m_pDistribution->setAccessibleDescription(Texts::CcListDescription);
}

QList<QWidget*> CIssueForm::GetTabOrder() const
{
    return {m_pTitle,      m_pProduct,      m_pComponent,         m_pVersion,         m_pPlatform,  m_pStatus,
            m_pImportance, m_pMilestone,    m_pReporter,          m_pResolver,        m_pConfirmer, m_pDependencies,
            m_pBlocks,     m_pDistribution, m_pAttachmentsButton, m_pAttachmentNames, m_pThread,    m_pNotes};
}

void CIssueForm::SetFilterPatterns()
{
    m_pDependencies->AllowEmpty = true;
    m_pDependencies->SetRegEx(IdListPattern);
    m_pDistribution->AllowEmpty = true;
    m_pDistribution->SetRegEx(EmailListPattern);
}

void CIssueForm::InitBoxesAndLimits()
{
    m_pStatus->clear();
    for (quint32 code = 0; code < StatusCodeCount; ++code)
        m_pStatus->addItem(GetStatusText(code));
    m_pStatus->setCurrentIndex(0);
    m_pImportance->clear();
    for (quint32 code = 0; code < ImportanceCodeCount; ++code)
        m_pImportance->addItem(GetImportanceText(code));
    m_pImportance->setCurrentIndex(0);
    for (QComboBox* box : {m_pStatus, m_pImportance, m_pReporter, m_pResolver, m_pConfirmer})
        box->setEnabled(false);
    // Blocks is never typed into, and a limit would cut the list it shows.
    for (QLineEdit* edit : {m_pTitle, m_pProduct, m_pComponent, m_pVersion, m_pPlatform, m_pMilestone,
                            static_cast<QLineEdit*>(m_pDependencies), static_cast<QLineEdit*>(m_pDistribution)})
        edit->setMaxLength(ShortTextLength);
    // A text cut at the limit keeps no half character (the filtered fields' patterns refuse one).
    for (QLineEdit* edit : {m_pTitle, m_pProduct, m_pComponent, m_pVersion, m_pPlatform, m_pMilestone})
        edit->setValidator(new CWholeCharacterValidator(edit));
}

void CIssueForm::FillUserBoxes(const CIssueUserList& users, bool keepChoices)
{
    QStringList names;
    names.reserve(users.GetSize());
    m_UserIds.clear();
    for (int index = 0; index < users.GetSize(); ++index) {
        if (const CIssueUserItem* user = users.GetAt(index)) {
            names.append(user->GetFullName());
            m_UserIds.append(user->m_nID);
        }
    }
    // All rows in one insertion: one at a time, each row would be announced and laid out on its own.
    for (QComboBox* box : {m_pReporter, m_pResolver, m_pConfirmer}) {
        const QString chosen = box->currentText();
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(keepChoices ? std::max(box->findText(chosen, Qt::MatchExactly), 0) : 0);
    }
}

// The item of the user with that id; item 0 (no user) when none has it. Names are not looked at:
// two users may differ only in letter case.
void CIssueForm::SelectUserById(QComboBox* box, quint32 id) const
{
    box->setCurrentIndex(std::max<int>(static_cast<int>(m_UserIds.indexOf(id)), 0));
}

void CIssueForm::SelectUser(QComboBox* box, const CIssueUserItem* user) const
{
    SelectUserById(box, user ? user->m_nID : 0);
}

quint32 CIssueForm::UserId(const QComboBox* box) const
{
    return box->currentIndex() > 0 ? m_UserIds.value(box->currentIndex()) : 0;
}

void CIssueForm::SetEditable(bool editable)
{
    // The thread shown goes above the box, which takes the new note.
    if (!editable) {
        HideThread();
    } else if (m_bNotesShowThread) {
        ShowThreadReadOnly();
        m_pThread->setPlainText(m_pNotes->toPlainText());
        m_pThread->show();
        // The thread and the new note share the height alike.
        const int half = m_pNotesSplitter->height() / 2;
        m_pNotesSplitter->setSizes({half, half});
        m_bNotesShowThread = false;
    }
    for (QLineEdit* edit : {m_pTitle, m_pProduct, m_pComponent, m_pVersion, m_pPlatform, m_pMilestone,
                            static_cast<QLineEdit*>(m_pDependencies), static_cast<QLineEdit*>(m_pDistribution)})
        SetReadOnly(edit, !editable);
    m_pNotes->setReadOnly(!editable);
    ShowReadOnly(m_pNotes, !editable);
    // The thread that cannot be changed is still read with the keys, its caret showing where the focus is.
    if (!editable)
        m_pNotes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (QComboBox* box : {m_pStatus, m_pImportance, m_pReporter, m_pResolver, m_pConfirmer})
        box->setEnabled(editable);
}

void CIssueForm::Clear()
{
    m_pIssueId->setText(QuilletDlgTexts::NoIssueId);
    for (QLineEdit* edit : {m_pTitle, m_pProduct, m_pComponent, m_pVersion, m_pPlatform, m_pMilestone})
        ShowStoredText(edit, QString());
    for (QComboBox* box : {m_pStatus, m_pImportance, m_pReporter, m_pResolver, m_pConfirmer})
        box->setCurrentIndex(0);
    ShowStoredList(m_pDependencies, QString());
    ShowStoredList(m_pDistribution, QString());
    m_pBlocks->clear();
    SetAttachmentNames({});
    m_pHistory->ShowIssue(0, nullptr);
    ClearFieldNotes();
    HideThread();
}

void CIssueForm::HideThread()
{
    m_pThread->hide();
    m_pThread->clear();
}

void CIssueForm::ShowThreadReadOnly()
{
    m_pThread->setReadOnly(true);
    ShowReadOnly(m_pThread, true);
    m_pThread->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void CIssueForm::ShowIssue(const CIssueDataItem& issue)
{
    m_pIssueId->setText(QString::number(issue.m_nID));
    ShowStoredText(m_pTitle, issue.GetTitle());
    ShowStoredText(m_pProduct, issue.GetProduct());
    ShowStoredText(m_pComponent, issue.GetComponent());
    ShowStoredText(m_pVersion, issue.GetVersion());
    ShowStoredText(m_pPlatform, issue.GetPlatform());
    m_pStatus->setCurrentIndex(static_cast<int>(issue.m_nStatus));
    m_pImportance->setCurrentIndex(static_cast<int>(issue.m_nImportance));
    ShowStoredText(m_pMilestone, issue.GetMilestone());
    SelectUser(m_pReporter, issue.GetReporter());
    SelectUser(m_pResolver, issue.GetResolver());
    SelectUser(m_pConfirmer, issue.GetConfirmer());
    // A stored list is shown as stored, marked when it does not match its pattern.
    ShowStoredList(m_pDependencies, issue.GetDependencies());
    ShowStoredList(m_pDistribution, issue.GetDistribution());
    ShowText(m_pBlocks, issue.GetBlocks());
    ClearFieldNotes();
}

void CIssueForm::ShowCriteria(const CIssueDataItem& criteria)
{
    ShowIssue(criteria);
    m_pIssueId->setText(QuilletDlgTexts::NoIssueId);
}

void CIssueForm::SelectNewIssueDefaults(quint32 currentUserId)
{
    m_pStatus->setCurrentIndex(StatusAssigned);
    m_pImportance->setCurrentIndex(ImportanceLow);
    for (QComboBox* box : {m_pReporter, m_pResolver, m_pConfirmer})
        SelectUserById(box, currentUserId);
}

IssueFormValues CIssueForm::ReadValues() const
{
    IssueFormValues values;
    values.title = ReadStoredText(m_pTitle);
    values.product = ReadStoredText(m_pProduct);
    values.component = ReadStoredText(m_pComponent);
    values.version = ReadStoredText(m_pVersion);
    values.platform = ReadStoredText(m_pPlatform);
    values.status = Code(m_pStatus);
    values.importance = Code(m_pImportance);
    values.milestone = ReadStoredText(m_pMilestone);
    values.reporter = Text(m_pReporter);
    values.resolver = Text(m_pResolver);
    values.confirmer = Text(m_pConfirmer);
    values.reporterId = UserId(m_pReporter);
    values.resolverId = UserId(m_pResolver);
    values.confirmerId = UserId(m_pConfirmer);
    values.dependencies = ReadStoredText(m_pDependencies);
    values.distribution = ReadStoredText(m_pDistribution);
    for (const auto& [edit, field] :
         {std::pair{m_pDependencies, IssueField::Dependencies}, std::pair{m_pDistribution, IssueField::Distribution}}) {
        if (IsEdited(edit) && !edit->HasWholeValidText())
            values.malformed.append(field);
    }
    return values;
}

QString CIssueForm::GetNotesText() const
{
    return RawPlainText(m_pNotes);
}

void CIssueForm::SetNotesText(const QString& text)
{
    // Only the user's typing reports a change of the notes box.
    const QSignalBlocker quiet(m_pNotes);
    m_pLoadAnyway->setEnabled(false);
    m_bNotesShowThread = false;
    m_pNotes->setPlainText(text);
}

void CIssueForm::ShowNotes(const QStringList& entries, bool withheld)
{
    SetNotesText(QString());
    for (const QString& entry : entries) {
        m_pNotes->moveCursor(QTextCursor::End);
        m_pNotes->insertPlainText(entry);
    }
    m_pNotes->moveCursor(QTextCursor::Start);
    m_pLoadAnyway->setEnabled(withheld);
    m_bNotesShowThread = true;
}

void CIssueForm::ShowNotesMenu(const QPoint& position)
{
    const std::unique_ptr<QMenu> menu(m_pNotes->createStandardContextMenu(position));
    if (m_pLoadAnyway->isEnabled()) {
        menu->addSeparator();
        menu->addAction(m_pLoadAnyway);
    }
    menu->exec(m_pNotes->viewport()->mapToGlobal(position));
}

void CIssueForm::SetAttachmentNames(const QStringList& names)
{
    m_pAttachmentNames->clear();
    // The style reads its icon from files, which costs the window's start when there is no name.
    const QIcon icon = names.isEmpty() ? QIcon() : style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& name : names)
        new QListWidgetItem(icon, name, m_pAttachmentNames);
    m_pAttachmentNames->setToolTip(names.join(u'\n'));
    m_pAttachmentNames->setFocusPolicy(names.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void CIssueForm::ShowStoredText(QLineEdit* edit, const QString& text)
{
    ShowText(edit, text);
    m_StoredTexts[edit] = {text, edit->text()};
}

// Shown as stored, marked when its pattern rejects it.
void CIssueForm::ShowStoredList(FilterEdit::CBaseEdit* edit, const QString& text)
{
    edit->FilterEnabled = false;
    edit->SetWindowText(text);
    edit->setCursorPosition(0);
    edit->FilterEnabled = true;
    edit->MarkIfInvalid();
    m_StoredTexts[edit] = {text, edit->text()};
}

// Untouched, a field may show less than is stored (its text limit): the stored value is kept as
// it is, untrimmed. An edited field gives its text, trimmed.
QString CIssueForm::ReadStoredText(const QLineEdit* edit) const
{
    const auto stored = m_StoredTexts.find(edit);
    if (stored != m_StoredTexts.end() && edit->text() == stored->second.shown)
        return stored->second.stored;
    return Text(edit);
}

bool CIssueForm::IsEdited(const QLineEdit* edit) const
{
    const auto stored = m_StoredTexts.find(edit);
    return stored == m_StoredTexts.end() || edit->text() != stored->second.shown;
}
