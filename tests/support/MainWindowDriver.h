#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class CQuilletDlg;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRect;
class QTableView;
class QWidget;

// Opens the main window as start-up does and works it as a user would: mouse
// clicks on rows and buttons, typed text and key presses. Controls are found by
// their object names.
class MainWindowDriver {
public:
    // What an earlier window kept for the next start (a draft of a typed note) is forgotten
    // first, unless the test asks for it.
    enum class EarlierDraft { Forgotten, Offered };
    explicit MainWindowDriver(EarlierDraft draft = EarlierDraft::Forgotten);
    ~MainWindowDriver();

    // For initTestCase: the test database, notices shown as messages, and times in
    // UTC so that dates read as stored; a dialog no test expects fails the test at once
    // (UiHooks::FailOnUnexpectedDialogs). Returns what went wrong, or nothing.
    static QString Prepare(const QString& databaseName);

    // Removes what a window kept for the next start (a draft of a typed note).
    static void ForgetDraft();

    CQuilletDlg& Window() const { return *m_pWindow; }
    bool Started() const { return m_bStarted; }

    QTableView* List() const;
    // The rows the list shows, the text of one of its cells and where it is in the list's viewport.
    int RowCount() const;
    QString CellText(int row, int column) const;
    QRect CellRect(int row, int column) const;
    // The highlighted row, or -1.
    int SelectedRow() const;
    QLineEdit* Edit(const char* name) const;
    QComboBox* Box(const char* name) const;
    QPlainTextEdit* Notes() const;
    QPushButton* Button(const char* name) const;
    QString IssueIdText() const;

    // Enabled state and caption of every command button, in bar order ("on &New").
    QStringList ButtonStates() const;
    // Every field of the form but the notes box, for before-and-after comparisons.
    QStringList FormTexts() const;

    // ButtonStates of each mode's set-up.
    static const QStringList BrowseButtons;
    static const QStringList NewButtons;
    static const QStringList ChangeButtons;
    static const QStringList ViewButtons;

    // The text of every cell of a row.
    QStringList RowTexts(int row) const;
    // The first column of every row, top to bottom.
    QStringList ListedIds() const;

    void ClickRow(int row) const;
    // A click in the list below the last row.
    void ClickBelowRows() const;
    void Press(const char* buttonName) const;
    // Clicks into the field, selects its text and types over it.
    void Type(const char* editName, const QString& text) const;
    void TypeNote(const QString& text) const;
    // Picks the item with the keyboard, as from the box's list.
    void Choose(const char* boxName, const QString& item) const;
    // A key press in the control that has the focus (the window when none has).
    void PressKey(int key) const;

    // Texts of the window menu's entries, in order.
    QStringList MenuEntries() const;

private:
    QWidget* Focused() const;

    std::unique_ptr<CQuilletDlg> m_pWindow;
    bool m_bStarted = false;
};
