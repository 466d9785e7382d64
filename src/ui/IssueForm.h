#pragma once

#include "ui/IssueFormValues.h"

#include <QWidget>

#include <map>

class CFieldNote;
class CIssueDataItem;
class CIssueHistoryView;
class CIssueUserItem;
class CIssueUserList;
class CReadOnlyComboBox;
class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;

namespace FilterEdit {
class CBaseEdit;
}

// The issue form below the list: the fields of one issue, the Attachments button
// with the list of the attachment names, and the notes box where the thread is shown
// and a new note is typed (a splitter between the fields and the notes). When the form
// becomes editable while the box shows a thread, the thread stays readable above
// the box. Beside each field of the issue a note can say why the field was refused
// or what is asked about it. It knows nothing of modes; the window decides.
class CIssueForm : public QWidget {
    Q_OBJECT

public:
    explicit CIssueForm(QWidget* parent = nullptr);

    // Empty texts may stay; anything else must be an id list or an e-mail list.
    void SetFilterPatterns();
    // Status and importance items (index = code), item 0 selected; the boxes are
    // disabled until a mode enables them. Text limits of the edits.
    void InitBoxesAndLimits();
    // The users' full names, in collection order, in the three user boxes (the form keeps each
    // item's user id); item 0 selected, or with keepChoices the user each box showed (item 0
    // when gone).
    void FillUserBoxes(const CIssueUserList& users, bool keepChoices = false);

    // Editable, the form keeps the thread the notes box showed in sight above the box.
    void SetEditable(bool editable);
    // Back to "ID#", empty texts and item 0 in every box, no history and no thread in sight; the
    // notes box is left as it is.
    void Clear();
    // Every field but the notes box and the attachment names shows issue; no field has a note.
    void ShowIssue(const CIssueDataItem& issue);
    // The same for the criteria of a search, with "ID#" for the number.
    void ShowCriteria(const CIssueDataItem& criteria);
    // Status "Assigned", importance "Low" and the current user in the three user boxes.
    void SelectNewIssueDefaults(quint32 currentUserId);
    IssueFormValues ReadValues() const;

    QString GetNotesText() const;
    // Replaces the notes box's text; "Load anyway" is then off.
    void SetNotesText(const QString& text);
    // Shows a thread entry by entry, so that no second copy of a long thread is built;
    // with withheld, "Load anyway" (the box's context menu and Ctrl+L) asks for the rest.
    void ShowNotes(const QStringList& entries, bool withheld);
    void SetAttachmentNames(const QStringList& names);
    // Each field named says its text next to it, until the field is changed or another
    // issue is shown.
    void ShowFieldNotes(const QList<FieldNote>& notes);
    QPushButton* GetAttachmentsButton() const { return m_pAttachmentsButton; }
    // The notes box, whose typing the window follows.
    QPlainTextEdit* GetNotesBox() const { return m_pNotes; }
    // Where the attachment names are listed, and files can be dropped.
    QWidget* GetAttachmentNamesField() const;
    // The issue's history, on a tab beside the notes.
    CIssueHistoryView* GetHistoryView() const { return m_pHistory; }

    // The form's controls in reading order, for the window's tab order.
    QList<QWidget*> GetTabOrder() const;

signals:
    // "Load anyway": the notes left in the database for their size are wanted.
    void LoadAnywayRequested();
    // An issue number in Depends on, Blocks or a note was opened (CIssueLinkFollower).
    void IssueLinkActivated(quint32 issueId);

private:
    void SelectUserById(QComboBox* box, quint32 id) const;
    void SelectUser(QComboBox* box, const CIssueUserItem* user) const;
    quint32 UserId(const QComboBox* box) const;

    // What a field was given and what it shows of it.
    struct StoredText {
        QString stored;
        QString shown;
    };

    // The stored texts are shown as stored and read back as stored unless the field was edited.
    void ShowStoredText(QLineEdit* edit, const QString& text);
    void ShowStoredList(FilterEdit::CBaseEdit* edit, const QString& text);
    QString ReadStoredText(const QLineEdit* edit) const;
    // Whether the user changed the text of the field since it was shown.
    bool IsEdited(const QLineEdit* edit) const;

    // The field of each stored field of an issue, in IssueField order.
    QList<QWidget*> IssueFields() const;
    // Puts field into grid, with its note under it when it is one of IssueFields.
    void AddWithNote(QGridLayout* grid, QWidget* field, int row, int column, int columnSpan);
    // A note goes when its field is changed; a list that its pattern refuses says so at focus loss.
    void FollowNotes();
    void ClearFieldNotes();

    void SetUpAttachmentNames();
    void BuildLayout();
    // The notes box (with the thread above it while a note is typed) and the history, on tabs.
    QTabWidget* BuildNotesTabs();
    // Names and descriptions of the fields that no label names, or whose label says too little.
    void DescribeForScreenReaders();
    void ShowNotesMenu(const QPoint& position);
    void HideThread();
    void ShowThreadReadOnly();

    QLabel* m_pIssueId;
    QLineEdit* m_pTitle;
    QLineEdit* m_pProduct;
    QLineEdit* m_pComponent;
    QLineEdit* m_pVersion;
    QLineEdit* m_pPlatform;
    CReadOnlyComboBox* m_pStatus;
    CReadOnlyComboBox* m_pImportance;
    QLineEdit* m_pMilestone;
    CReadOnlyComboBox* m_pReporter;
    CReadOnlyComboBox* m_pResolver;
    CReadOnlyComboBox* m_pConfirmer;
    FilterEdit::CBaseEdit* m_pDependencies;
    QLineEdit* m_pBlocks;
    FilterEdit::CBaseEdit* m_pDistribution;
    QPushButton* m_pAttachmentsButton;
    QListWidget* m_pAttachmentNames;
    // The thread while a note is typed below it.
    QPlainTextEdit* m_pThread;
    QPlainTextEdit* m_pNotes;
    // The thread above the box, the box below.
    QSplitter* m_pNotesSplitter;
    // The notes box shows a thread (not a note being typed).
    bool m_bNotesShowThread = false;
    QAction* m_pLoadAnyway;
    CIssueHistoryView* m_pHistory;
    std::map<const QLineEdit*, StoredText> m_StoredTexts;
    std::map<IssueField, CFieldNote*> m_FieldNotes;
    // The user id of each item of the user boxes, in item order.
    QList<quint32> m_UserIds;
};
