#include "controls/BaseEdit.h"

#include "controls/BaseEditTexts.h"
#include "controls/ColourContrast.h"
#include "controls/UiServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>

#include <boost/regex/icu.hpp>

#include <algorithm>
#include <exception>
#include <utility>

namespace FilterEdit {

namespace {

// Pixels kept free under the text for the wavy line.
constexpr int kMarkRoom = 3;
// The zig-zag goes this far below the text.
constexpr int kMarkDepth = 2;
constexpr int kMarkStep = 2;
constexpr int kEmptyTextMarkWidth = 6;
// QLineEdit's own inset of the text line inside its contents rectangle, and the pixels it keeps
// for the cursor behind the text.
constexpr int kTextHorizontalInset = 2;
constexpr int kTextVerticalInset = 1;
constexpr int kCursorRoom = 2;

// The text is matched as Unicode characters, so \w and the other classes take letters and digits of
// every script. Matching can give up on pathological texts (Boost's complexity limit) and refuses a
// half surrogate pair (a text cut at the field's limit); both count as no match.
bool RegExMatch(const boost::u32regex& expression, const QString& text, boost::match_flag_type flags)
{
    const auto* begin = reinterpret_cast<const UChar*>(text.utf16());
    boost::match_results<const UChar*> what;
    try {
        return boost::u32regex_match(begin, begin + text.size(), what, expression, flags);
    } catch (const std::exception&) {
        return false;
    }
}

// The pattern with each \d (and \D outside brackets) naming the ASCII digits only: ICU's \d takes
// the decimal digits of every script, and the numbers the fields take are ASCII. Letters (\w and
// the like) keep every script.
QString WithAsciiDigits(const QString& pattern)
{
    QString compiled;
    compiled.reserve(pattern.size());
    bool inBrackets = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar escaped = pattern[++i];
            if (escaped == u'd')
                compiled += inBrackets ? QStringLiteral("0-9") : QStringLiteral("[0-9]");
            else if (escaped == u'D' && !inBrackets)
                compiled += QStringLiteral("[^0-9]");
            else
                compiled += c + QString(escaped);
            continue;
        }
        if (c == u'[')
            inBrackets = true;
        else if (c == u']')
            inBrackets = false;
        compiled += c;
    }
    return compiled;
}

} // namespace

struct CBaseEdit::CompiledRegEx {
    boost::u32regex expression;
};

// The hidden copy on which a change is tried out: QLineEdit's own editing computes the text the
// change would give, and this control's text stays untouched until the answer is known.
class CBaseEdit::CProbeEdit final : public QLineEdit {
public:
    using QLineEdit::inputMethodEvent;
    using QLineEdit::keyPressEvent;

    void Load(const CBaseEdit& edit, const EditState& state)
    {
        setMaxLength(edit.maxLength());
        setReadOnly(edit.isReadOnly());
        setEchoMode(edit.echoMode());
        setText(state.text);
        SetSelection(*this, state);
    }

    static void SetSelection(QLineEdit& edit, const EditState& state)
    {
        if (state.selectionLength == 0)
            edit.setCursorPosition(state.cursor);
        else if (state.cursor == state.selectionStart)
            edit.setSelection(state.selectionStart + state.selectionLength, -state.selectionLength);
        else
            edit.setSelection(state.selectionStart, state.selectionLength);
    }
};

CBaseEdit::CBaseEdit(QWidget* parent) : QLineEdit(parent), m_pProbe(std::make_unique<CProbeEdit>())
{
    setTextMargins(0, 0, 0, kMarkRoom);
    connect(this, &QLineEdit::textChanged, this, &CBaseEdit::OnTextChanged);
}

CBaseEdit::~CBaseEdit() = default;

bool CBaseEdit::SetRegEx(const QString& pattern)
{
    try {
        const QString compiled = WithAsciiDigits(pattern);
        const auto* begin = reinterpret_cast<const UChar*>(compiled.utf16());
        m_pRegEx = std::make_unique<CompiledRegEx>(
            CompiledRegEx{boost::make_u32regex(begin, begin + compiled.size(), boost::regex_constants::perl)});
        return true;
    } catch (const boost::regex_error& error) {
        m_pRegEx.reset();
        UiServices::ShowMessage(this, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                                BaseEditTexts::SetRegExFailed + QString::fromUtf8(error.what()), QMessageBox::Ok);
        return false;
    }
}

bool CBaseEdit::MatchText(const QString& text)
{
    return m_pRegEx && RegExMatch(m_pRegEx->expression, text, boost::match_default);
}

bool CBaseEdit::CheckText(const QString&)
{
    return true;
}

bool CBaseEdit::IsPartialMatch(const QString& text) const
{
    if (text.isEmpty())
        return true;
    return m_pRegEx && RegExMatch(m_pRegEx->expression, text, boost::match_default | boost::match_partial);
}

bool CBaseEdit::IsWholeValid(const QString& text)
{
    return (MatchText(text) && CheckText(text)) || (AllowEmpty && text.isEmpty());
}

bool CBaseEdit::AcceptsChange(const QString& proposed, ChangeRule rule)
{
    if (!FilterEnabled)
        return true;
    if (!IsPartialMatch(proposed))
        return false;
    return rule == ChangeRule::PartialMatch || CheckText(proposed);
}

bool CBaseEdit::SetWindowText(const QString& text)
{
    const QString assigned = text.left(maxLength());
    if (FilterEnabled && !(MatchText(assigned) && CheckText(assigned)))
        return false;
    setText(assigned);
    MarkValid();
    return true;
}

bool CBaseEdit::IsValid() const
{
    return m_bValid || !FilterEnabled;
}

void CBaseEdit::MarkIfInvalid()
{
    m_bValid = !FilterEnabled || IsWholeValid(text());
    update();
}

CBaseEdit::EditState CBaseEdit::State() const
{
    return {text(), cursorPosition(), selectionStart(), selectionLength()};
}

void CBaseEdit::Restore(const EditState& state)
{
    const QScopedValueRollback applying(m_bApplying, true);
    setText(state.text);
    CProbeEdit::SetSelection(*this, state);
}

template <class Change>
QString CBaseEdit::Propose(Change&& change)
{
    m_pProbe->Load(*this, State());
    change(static_cast<QLineEdit&>(*m_pProbe));
    return m_pProbe->text();
}

// The change was judged before; should QLineEdit still come to another text than the one
// judged, that text is judged too, and the change taken back when it is refused.
template <class Change>
void CBaseEdit::Perform(Change&& change, ChangeRule rule, bool typing)
{
    const EditState before = State();
    {
        const QScopedValueRollback applying(m_bApplying, true);
        change(static_cast<QLineEdit&>(*this));
    }
    const EditState after = State();
    if (after.text == before.text)
        return;
    if (!AcceptsChange(after.text, rule)) {
        Restore(before);
        return;
    }
    Record(before, after, typing);
}

template <class Change>
bool CBaseEdit::Attempt(Change&& change, ChangeRule rule)
{
    if (!AcceptsChange(Propose(change), rule))
        return false;
    Perform(change, rule);
    return true;
}

void CBaseEdit::Record(const EditState& before, const EditState& after, bool typing)
{
    m_redoSteps.clear();
    if (typing && before.selectionLength == 0 && !m_undoSteps.isEmpty()) {
        HistoryStep& last = m_undoSteps.last();
        if (last.typing && last.after.text == before.text && last.after.cursor == before.cursor) {
            last.after = after;
            return;
        }
    }
    m_undoSteps.append({before, after, typing});
}

void CBaseEdit::StepHistory(QList<HistoryStep>& from, QList<HistoryStep>& to, bool forward)
{
    if (from.isEmpty() || isReadOnly())
        return;
    const HistoryStep step = from.last();
    const EditState& target = forward ? step.after : step.before;
    // A step back to a text the filter refuses (one assigned without checks) is refused too and
    // the history stays as it was.
    if (!AcceptsChange(target.text, ChangeRule::PartialMatchAndCheck))
        return;
    from.removeLast();
    Restore(target);
    to.append(step);
}

void CBaseEdit::OnTextChanged()
{
    if (!m_bApplying) {
        m_undoSteps.clear();
        m_redoSteps.clear();
    }
    MarkValid();
}

void CBaseEdit::MarkValid()
{
    if (m_bValid)
        return;
    m_bValid = true;
    update();
}

void CBaseEdit::cut()
{
    // Judged on the removal alone, so that a refused cut leaves the clipboard alone too.
    if (hasSelectedText()) {
        QString proposed = text();
        proposed.remove(selectionStart(), selectionLength());
        if (!AcceptsChange(proposed, ChangeRule::PartialMatch))
            return;
    }
    Perform([](QLineEdit& edit) { edit.cut(); }, ChangeRule::PartialMatch);
}

void CBaseEdit::paste()
{
    // QLineEdit would delete the selection for an empty clipboard; that paste is refused here.
    if (FilterEnabled && QGuiApplication::clipboard()->text().isEmpty())
        return;
    Attempt([](QLineEdit& edit) { edit.paste(); }, ChangeRule::PartialMatchAndCheck);
}

void CBaseEdit::undo()
{
    StepHistory(m_undoSteps, m_redoSteps, false);
}

void CBaseEdit::redo()
{
    StepHistory(m_redoSteps, m_undoSteps, true);
}

void CBaseEdit::insert(const QString& text)
{
    Attempt([&text](QLineEdit& edit) { edit.insert(text); }, ChangeRule::PartialMatchAndCheck);
}

void CBaseEdit::clear()
{
    Attempt([](QLineEdit& edit) { edit.clear(); }, ChangeRule::PartialMatch);
}

void CBaseEdit::DeleteSelection()
{
    Attempt([](QLineEdit& edit) { edit.del(); }, ChangeRule::PartialMatch);
}

void CBaseEdit::keyPressEvent(QKeyEvent* event)
{
    MarkValid();
    static const std::pair<QKeySequence::StandardKey, void (CBaseEdit::*)()> checkedKeys[] = {
        {QKeySequence::Paste, &CBaseEdit::paste},
        {QKeySequence::Cut, &CBaseEdit::cut},
        {QKeySequence::Undo, &CBaseEdit::undo},
        {QKeySequence::Redo, &CBaseEdit::redo},
    };
    for (const auto& [key, handler] : checkedKeys) {
        if (event->matches(key)) {
            if (!isReadOnly())
                (this->*handler)();
            event->accept();
            return;
        }
    }
    const QString proposed =
        Propose([event](QLineEdit& probe) { static_cast<CProbeEdit&>(probe).keyPressEvent(event); });
    // The copy may have marked the event as not handled; the edit itself answers that below.
    event->accept();
    if (proposed == text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!AcceptsChange(proposed, ChangeRule::PartialMatch))
        return;
    const bool typing = !event->text().isEmpty() && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete;
    Perform([this, event](QLineEdit&) { QLineEdit::keyPressEvent(event); }, ChangeRule::PartialMatch, typing);
}

void CBaseEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A commit is text typed through the input method; a refused one is dropped, the text being
    // composed is still shown.
    const QString proposed =
        Propose([event](QLineEdit& probe) { static_cast<CProbeEdit&>(probe).inputMethodEvent(event); });
    if (proposed != text() && !AcceptsChange(proposed, ChangeRule::PartialMatch)) {
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composing);
        return;
    }
    Perform([this, event](QLineEdit&) { QLineEdit::inputMethodEvent(event); }, ChangeRule::PartialMatch);
}

// The dropped text goes where the drop points, in place of nothing (QLineEdit drops the
// selection first only for a move within the edit itself, which the check after the drop covers).
void CBaseEdit::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData() ? event->mimeData()->text() : QString();
    if (!isReadOnly() && !dropped.isNull()) {
        const int at = cursorPositionAt(event->position().toPoint());
        const QString proposed = Propose([at, &dropped](QLineEdit& probe) {
            probe.setCursorPosition(at);
            probe.insert(dropped);
        });
        // A refused drop is not accepted, so that a source offering a move keeps its text.
        if (!AcceptsChange(proposed, ChangeRule::PartialMatchAndCheck)) {
            event->ignore();
            return;
        }
    }
    Perform([this, event](QLineEdit&) { QLineEdit::dropEvent(event); }, ChangeRule::PartialMatchAndCheck);
}

// Where the system has a selection clipboard, a middle click inserts it: judged like a paste.
void CBaseEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection() || isReadOnly()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    const QString selection = clipboard->text(QClipboard::Selection);
    const QString proposed = Propose([&selection](QLineEdit& probe) {
        probe.deselect();
        probe.insert(selection);
    });
    if (!AcceptsChange(proposed, ChangeRule::PartialMatchAndCheck))
        return;
    Perform([this, event](QLineEdit&) { QLineEdit::mouseReleaseEvent(event); }, ChangeRule::PartialMatchAndCheck);
}

void CBaseEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    RouteMenuActions(*menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The standard menu's editing actions call QLineEdit's unchecked slots; they are sent to the
// checked ones instead. The actions are known by their texts (before the shortcut after the tab).
// Undo and Redo follow this control's own history.
void CBaseEdit::RouteMenuActions(QMenu& menu)
{
    static const std::pair<const char*, void (CBaseEdit::*)()> routes[] = {
        {"&Undo", &CBaseEdit::undo},
        {"&Redo", &CBaseEdit::redo},
        {"Cu&t", &CBaseEdit::cut},
        {"&Paste", &CBaseEdit::paste},
        {"Delete", &CBaseEdit::DeleteSelection},
    };
    const bool editable = !isReadOnly();
    for (QAction* action : menu.actions()) {
        const QString label = action->text().section(u'\t', 0, 0);
        for (const auto& [text, handler] : routes) {
            if (label != QLineEdit::tr(text))
                continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, handler);
            if (handler == &CBaseEdit::undo)
                action->setEnabled(editable && !m_undoSteps.isEmpty());
            else if (handler == &CBaseEdit::redo)
                action->setEnabled(editable && !m_redoSteps.isEmpty());
        }
    }
}

void CBaseEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    update();
}

void CBaseEdit::focusOutEvent(QFocusEvent* event)
{
    // The control's own context menu takes the focus only for a moment; editing goes on.
    const QWidget* popup = QApplication::activePopupWidget();
    const bool ownPopup = event->reason() == Qt::PopupFocusReason && popup && popup->parentWidget() == this;
    if (!ownPopup)
        MarkIfInvalid();
    QLineEdit::focusOutEvent(event);
}

void CBaseEdit::paintEvent(QPaintEvent* event)
{
    ApplyColors();
    QLineEdit::paintEvent(event);
    if (!isReadOnly() && !IsValid() && m_bShowInvalidMark)
        DrawInvalidMark();
}

// A disabled control keeps the plain edit's colours; a read-only one has the
// window's background, as every field of the client that cannot be typed into.
void CBaseEdit::ApplyColors()
{
    QPalette colors;
    if (isReadOnly()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colors.setColor(group, QPalette::Base, colors.color(group, QPalette::Window));
    } else if (isEnabled()) {
        const ColorPair& pair = m_Colors[!IsValid() ? Invalid : hasFocus() ? ValidFocused : ValidUnfocused];
        if (pair.text.isValid())
            colors.setColor(QPalette::Text, pair.text);
        if (pair.background.isValid())
            colors.setColor(QPalette::Base, pair.background);
    }
    setPalette(colors);
}

QRect CBaseEdit::ClientRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

// The room the text is drawn in, placed as QLineEdit::paintEvent places it.
QRect CBaseEdit::FormattingRect() const
{
    const QRect contents = ClientRect().marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.boundingRect(text()).height(), metrics.height());
    int top = 0;
    switch (alignment() & Qt::AlignVertical_Mask) {
    case Qt::AlignTop: top = contents.y() + kTextVerticalInset; break;
    case Qt::AlignBottom: top = contents.y() + contents.height() - height - kTextVerticalInset; break;
    default: top = contents.y() + (contents.height() - height + 1) / 2; break;
    }
    return QRect(contents.x() + kTextHorizontalInset, top, contents.width() - 2 * kTextHorizontalInset - kCursorRoom,
                 height);
}

void CBaseEdit::DrawInvalidMark()
{
    const QRect format = FormattingRect();
    const QRect client = ClientRect();
    const int bottom = format.y() + format.height();
    if (client.y() + client.height() - bottom < kMarkRoom)
        return;

    const int firstVisible = cursorPositionAt(QPoint(format.left() + 1, format.top()));
    int width = fontMetrics().horizontalAdvance(displayText().mid(firstVisible));
    width = width == 0 ? kEmptyTextMarkWidth : std::min(width, format.width());

    int x = format.left();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        x += (format.width() - width) / 2;
    else if (horizontal & Qt::AlignRight)
        x += format.width() - width;

    QPolygon zigzag;
    zigzag << QPoint(x, bottom);
    for (int step = 1; step * kMarkStep <= width; ++step)
        zigzag << QPoint(x + step * kMarkStep, step % 2 ? bottom + kMarkDepth : bottom);

    QPainter painter(this);
    const QColor mark = m_crInvalidMark.isValid() ? m_crInvalidMark
                                                  : ColourContrast::ErrorMark(palette().color(QPalette::Base),
                                                                              palette().color(QPalette::Text));
    painter.setPen(QPen(mark));
    painter.drawPolyline(zigzag);
}

} // namespace FilterEdit
