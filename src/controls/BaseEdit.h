#pragma once

#include <QColor>
#include <QLineEdit>
#include <QList>

#include <array>
#include <memory>

class QMenu;

namespace FilterEdit {

// A single-line edit whose text is kept to a regular expression (Perl syntax, matched on Unicode
// characters: \w and the other classes take letters and digits of every script).
//
// Every change the user makes (typing, Backspace, Delete, cut, paste, drop, input-method commits,
// undo and redo) is judged on the text it would produce and let through only while that text can
// still grow into a matching one (a partial match; the empty text always is one). A refused change
// does nothing and says nothing. When the control loses the focus with a text that does not match
// as a whole, a red wavy line is drawn under the text until the next key press or accepted change.
// The control keeps a few pixels free under the text (a bottom text margin) for that line.
//
// The control decides on every change itself: it builds the text the change would give (on a
// hidden copy of the edit where QLineEdit's own editing does the work) and lets the change happen
// only when that text is accepted; it keeps its own undo history of the changes it let through.
//
// Assigning text from code: call SetWindowText(). It requires a full match while FilterEnabled is
// on; turn FilterEnabled off around assignments that must not be checked. QLineEdit::setText() and
// setValidator() are hidden in this class because they would bypass the checks; calls made through
// a QLineEdit pointer or the "text" property still reach QLineEdit and are not checked (the changes
// after them are; such an assignment ends the undo history, as it does in QLineEdit).
// cut(), paste(), undo() and redo() below are the checked versions of QLineEdit's slots; insert()
// and clear() are judged as changes like the user's.
class CBaseEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CBaseEdit(QWidget* parent = nullptr);
    ~CBaseEdit() override;

    // When false, every change passes unchecked and the text counts as valid.
    bool FilterEnabled = true;
    // When true, an empty text counts as valid at focus loss.
    bool AllowEmpty = false;

    // Compiles the pattern, its \d taking ASCII digits only. On failure tells the user, keeps no
    // expression and returns false.
    bool SetRegEx(const QString& pattern);
    // True when the whole text matches the expression (never true without an expression).
    virtual bool MatchText(const QString& text);
    // A further check for derived classes, applied to texts put in at once (paste, drop, insert(),
    // undo, redo) and to assignments; typed characters and removals need the partial match only.
    virtual bool CheckText(const QString& text);

    // Assigns the text (cut to maxLength()) when it matches as a whole and passes CheckText, or
    // when FilterEnabled is off; otherwise leaves the text as it was and returns false.
    bool SetWindowText(const QString& text);
    // False from a focus loss with a text that was not whole-valid until the next key press or
    // accepted change; always true while FilterEnabled is off.
    bool IsValid() const;
    // Checks the whole text now, as a focus loss does: a text that is not whole-valid gets the
    // wavy line (a stored value shown as it is).
    void MarkIfInvalid();

public Q_SLOTS:
    void cut();
    void paste();
    void undo();
    void redo();
    void insert(const QString& text);
    void clear();

protected:
    // A colour left invalid is the palette's (Text, Base).
    struct ColorPair {
        QColor text;
        QColor background;
    };
    enum ColorPairIndex { ValidFocused = 0, ValidUnfocused = 1, Invalid = 2 };

    bool m_bValid = true;
    bool m_bShowInvalidMark = true;
    // Invalid: red, made darker or lighter as the palette's background needs to show it.
    QColor m_crInvalidMark;
    // Indexed by ColorPairIndex; by default the palette's colours in every state.
    std::array<ColorPair, 3> m_Colors{};

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class CProbeEdit;
    struct CompiledRegEx;
    // Typed characters and removals need a partial match; inserted texts also pass CheckText.
    enum class ChangeRule { PartialMatch, PartialMatchAndCheck };
    // Where the text and the selection stand, to restore them for undo and redo.
    struct EditState {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    struct HistoryStep {
        EditState before;
        EditState after;
        // Characters typed one after another are undone together.
        bool typing = false;
    };

    using QLineEdit::setText;
    using QLineEdit::setValidator;

    bool IsPartialMatch(const QString& text) const;
    bool IsWholeValid(const QString& text);
    bool AcceptsChange(const QString& proposed, ChangeRule rule);
    // The text the change gives when made on the hidden copy of this edit.
    template <class Change>
    QString Propose(Change&& change);
    // Lets QLineEdit make a change that was judged acceptable and records it for undo.
    template <class Change>
    void Perform(Change&& change, ChangeRule rule, bool typing = false);
    // Judges the change on the copy and performs it when its text is accepted.
    template <class Change>
    bool Attempt(Change&& change, ChangeRule rule);
    EditState State() const;
    void Restore(const EditState& state);
    void Record(const EditState& before, const EditState& after, bool typing);
    void StepHistory(QList<HistoryStep>& from, QList<HistoryStep>& to, bool forward);
    void OnTextChanged();
    void MarkValid();
    void DeleteSelection();
    void RouteMenuActions(QMenu& menu);
    void ApplyColors();
    void DrawInvalidMark();
    QRect ClientRect() const;
    QRect FormattingRect() const;

    std::unique_ptr<CompiledRegEx> m_pRegEx;
    std::unique_ptr<CProbeEdit> m_pProbe;
    QList<HistoryStep> m_undoSteps;
    QList<HistoryStep> m_redoSteps;
    // Set while this control changes its own text, so that only other assignments end the history.
    bool m_bApplying = false;
};

} // namespace FilterEdit
