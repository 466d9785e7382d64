#include "controls/BaseEdit.h"

#include "controls/BaseEditTexts.h"
#include "controls/UiServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPolygon>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <boost/regex.hpp>

#include <algorithm>
#include <stdexcept>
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

// Matching can give up on pathological texts (Boost's complexity limit); that counts as no match.
bool RegExMatch(const boost::wregex& expression, const QString& text, boost::match_flag_type flags)
{
    const std::wstring subject = text.toStdWString();
    boost::wsmatch what;
    try {
        return boost::regex_match(subject, what, expression, flags);
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

struct CBaseEdit::CompiledRegEx {
    boost::wregex expression;
};

// Carries the checks of every change QLineEdit makes through its own editing paths: QLineEdit
// applies a change, asks the validator, and undoes the change itself when the answer is Invalid.
class CBaseEdit::CChangeValidator final : public QValidator
{
public:
    explicit CChangeValidator(CBaseEdit& edit) : QValidator(&edit), m_rEdit(edit) {}

    State validate(QString& text, int&) const override
    {
        const bool accepted = m_rEdit.AcceptsChange(text, m_rEdit.m_eRule);
        m_rEdit.m_bRefusalPending = !accepted;
        return accepted ? Acceptable : Invalid;
    }

private:
    CBaseEdit& m_rEdit;
};

CBaseEdit::CBaseEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new CChangeValidator(*this));
    setTextMargins(0, 0, 0, kMarkRoom);
    connect(this, &QLineEdit::textChanged, this, &CBaseEdit::OnTextChanged);
}

CBaseEdit::~CBaseEdit() = default;

bool CBaseEdit::SetRegEx(const QString& pattern)
{
    try {
        m_pRegEx = std::make_unique<CompiledRegEx>(
            CompiledRegEx{boost::wregex(pattern.toStdWString(), boost::regex_constants::perl)});
        return true;
    } catch (const boost::regex_error& error) {
        m_pRegEx.reset();
        UiServices::ShowMessage(this, QMessageBox::NoIcon, QCoreApplication::applicationName(),
                                BaseEditTexts::SetRegExFailed + QString::fromUtf8(error.what()),
                                QMessageBox::Ok);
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
    return m_pRegEx
           && RegExMatch(m_pRegEx->expression, text, boost::match_default | boost::match_partial);
}

bool CBaseEdit::IsWholeValid(const QString& text)
{
    return (MatchText(text) && CheckText(text)) || (AllowEmpty && text.isEmpty());
}

bool CBaseEdit::AcceptsChange(const QString& proposed, ChangeRule rule)
{
    if (!FilterEnabled || m_bProbing)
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

void CBaseEdit::OnTextChanged()
{
    if (std::exchange(m_bRefusalPending, false))
        ResumeChecks();
    MarkValid();
}

// Once QLineEdit has kept a text its validator refused (an assignment through
// QLineEdit::setText()), it lets every following change through until one is accepted. Assigning
// the text again with the checks held back ends that.
void CBaseEdit::ResumeChecks()
{
    const QString kept = text();
    const int cursor = cursorPosition();
    const QSignalBlocker blocker(this);
    const QScopedValueRollback probing(m_bProbing, true);
    QLineEdit::setText(kept.isEmpty() ? QStringLiteral(" ") : QString());
    QLineEdit::setText(kept);
    setCursorPosition(cursor);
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
    // Judged before QLineEdit copies, so that a refused cut leaves the clipboard alone too.
    if (hasSelectedText()) {
        QString proposed = text();
        proposed.remove(selectionStart(), selectionLength());
        if (!AcceptsChange(proposed, ChangeRule::PartialMatch))
            return;
    }
    const QScopedValueRollback rule(m_eRule, ChangeRule::PartialMatch);
    QLineEdit::cut();
}

void CBaseEdit::paste()
{
    // QLineEdit would delete the selection for an empty clipboard; that paste is refused here.
    if (FilterEnabled && QGuiApplication::clipboard()->text().isEmpty())
        return;
    const QScopedValueRollback rule(m_eRule, ChangeRule::PartialMatchAndCheck);
    QLineEdit::paste();
}

void CBaseEdit::undo()
{
    if (isUndoAvailable())
        StepHistory(&QLineEdit::undo, &QLineEdit::redo);
}

void CBaseEdit::redo()
{
    if (isRedoAvailable())
        StepHistory(&QLineEdit::redo, &QLineEdit::undo);
}

void CBaseEdit::DeleteSelection()
{
    const QScopedValueRollback rule(m_eRule, ChangeRule::PartialMatch);
    del();
}

void CBaseEdit::StepHistory(void (QLineEdit::*step)(), void (QLineEdit::*back)())
{
    if (FilterEnabled
        && !AcceptsChange(ProbeHistoryStep(step, back), ChangeRule::PartialMatchAndCheck))
        return;
    (this->*step)();
}

// QLineEdit does not validate undo and redo and offers no look into its history, so the step is
// taken with the signals held back, its result read, and the step taken back.
QString CBaseEdit::ProbeHistoryStep(void (QLineEdit::*step)(), void (QLineEdit::*back)())
{
    const QString before = text();
    const int cursor = cursorPosition();
    const int selectionFrom = selectionStart();
    const int selected = selectionLength();

    const QSignalBlocker blocker(this);
    const QScopedValueRollback probing(m_bProbing, true);
    (this->*step)();
    const QString proposed = text();
    (this->*back)();
    // Undo and redo group their commands slightly differently; should stepping back miss the
    // text, the text is kept and the history is given up.
    if (text() != before)
        setText(before);
    if (selected == 0)
        setCursorPosition(cursor);
    else if (cursor == selectionFrom)
        setSelection(selectionFrom + selected, -selected);
    else
        setSelection(selectionFrom, selected);
    return proposed;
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
    const QScopedValueRollback rule(m_eRule, ChangeRule::PartialMatch);
    QLineEdit::keyPressEvent(event);
}

void CBaseEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A commit is text typed through the input method.
    const QScopedValueRollback rule(m_eRule, ChangeRule::PartialMatch);
    QLineEdit::inputMethodEvent(event);
}

void CBaseEdit::dropEvent(QDropEvent* event)
{
    const QString before = text();
    QLineEdit::dropEvent(event);
    // A refused drop is not accepted, so that a source offering a move keeps its text.
    if (text() == before)
        event->ignore();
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
void CBaseEdit::RouteMenuActions(QMenu& menu)
{
    static const std::pair<const char*, void (CBaseEdit::*)()> routes[] = {
        {"&Undo", &CBaseEdit::undo},
        {"&Redo", &CBaseEdit::redo},
        {"Cu&t", &CBaseEdit::cut},
        {"&Paste", &CBaseEdit::paste},
        {"Delete", &CBaseEdit::DeleteSelection},
    };
    for (QAction* action : menu.actions()) {
        const QString label = action->text().section(u'\t', 0, 0);
        for (const auto& [text, handler] : routes) {
            if (label != QLineEdit::tr(text))
                continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, handler);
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
    const bool ownPopup =
        event->reason() == Qt::PopupFocusReason && popup && popup->parentWidget() == this;
    if (!ownPopup) {
        m_bValid = !FilterEnabled || IsWholeValid(text());
        update();
    }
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
        const ColorPair& pair = m_Colors[!IsValid() ? Invalid
                                         : hasFocus() ? ValidFocused
                                                      : ValidUnfocused];
        colors.setColor(QPalette::Text, pair.text);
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
    case Qt::AlignTop:
        top = contents.y() + kTextVerticalInset;
        break;
    case Qt::AlignBottom:
        top = contents.y() + contents.height() - height - kTextVerticalInset;
        break;
    default:
        top = contents.y() + (contents.height() - height + 1) / 2;
        break;
    }
    return QRect(contents.x() + kTextHorizontalInset, top,
                 contents.width() - 2 * kTextHorizontalInset - kCursorRoom, height);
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
    const Qt::Alignment horizontal =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        x += (format.width() - width) / 2;
    else if (horizontal & Qt::AlignRight)
        x += format.width() - width;

    QPolygon zigzag;
    zigzag << QPoint(x, bottom);
    for (int step = 1; step * kMarkStep <= width; ++step)
        zigzag << QPoint(x + step * kMarkStep, step % 2 ? bottom + kMarkDepth : bottom);

    QPainter painter(this);
    painter.setPen(QPen(m_crInvalidMark));
    painter.drawPolyline(zigzag);
}

} // namespace FilterEdit
