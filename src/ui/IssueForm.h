#pragma once

#include "ui/IssueFormValues.h"

#include <QWidget>

#include <map>

class CIssueDataItem;
class CIssueHistoryView;
class CIssueUserItem;
class CIssueUserList;
class CReadOnlyComboBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace FilterEdit {
class CBaseEdit;
}

// The issue form below the list: the fields of one issue, the Attachments button
// with the attachment names, and the notes box where the thread is shown and a
// new note is typed. It knows nothing of modes; the window decides.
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

    void SetEditable(bool editable);
    // Back to "ID#", empty texts and item 0 in every box, no history; the notes box is left as it is.
    void Clear();
    // Every field but the notes box and the attachment names shows issue.
    void ShowIssue(const CIssueDataItem& issue);
    // Status "Assigned", importance "Low" and the current user in the three user boxes.
    void SelectNewIssueDefaults(quint32 currentUserId);
    IssueFormValues ReadValues() const;

    QString GetNotesText() const;
    // Replaces the notes box's text; "Load anyway" is then off.
    void SetNotesText(const QString& text);
    // Shows a thread entry by entry, so that no second copy of a long thread is built;
    // with withheld, "Load anyway" (the box's context menu and Ctrl+L) asks for the rest.
    void ShowNotes(const QStringList& entries, bool withheld);
    void SetAttachmentNames(const QString& names);
    QPushButton* GetAttachmentsButton() const { return m_pAttachmentsButton; }
    // The notes box, whose typing the window follows.
    QPlainTextEdit* GetNotesBox() const { return m_pNotes; }
    // The field of the attachment names, where files can be dropped.
    QLineEdit* GetAttachmentNamesField() const { return m_pAttachmentNames; }
    // The issue's history, on a tab beside the notes.
    CIssueHistoryView* GetHistoryView() const { return m_pHistory; }

    // The form's controls in reading order, for the window's tab order.
    QList<QWidget*> GetTabOrder() const;

signals:
    // "Load anyway": the notes left in the database for their size are wanted.
    void LoadAnywayRequested();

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

    void BuildLayout();
    // Names and descriptions of the fields that no label names, or whose label says too little.
    void DescribeForScreenReaders();
    void ShowNotesMenu(const QPoint& position);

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
    QLineEdit* m_pAttachmentNames;
    QPlainTextEdit* m_pNotes;
    QAction* m_pLoadAnyway;
    CIssueHistoryView* m_pHistory;
    std::map<const QLineEdit*, StoredText> m_StoredTexts;
    // The user id of each item of the user boxes, in item order.
    QList<quint32> m_UserIds;
};
