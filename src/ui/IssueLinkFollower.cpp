/*
 * Watches the mouse on two line edits and the notes box, and turns a click on an issue number into
 * the Activated signal. The event filter first decides whether the click counts, NumberUnder then
 * converts the mouse position to a text position, and IssueNumberAt reads the digits there. Zero
 * means no number all the way through, and the click then goes on to the field as usual.
 */
#include "ui/IssueLinkFollower.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

CIssueLinkFollower::CIssueLinkFollower(QLineEdit& dependsOn, QLineEdit& blocks, QPlainTextEdit& notes, QObject* parent)
    : QObject(parent), m_DependsOn(dependsOn), m_Blocks(blocks), m_Notes(notes)
{
    // The notes box is a scroll area, so its mouse events arrive at the viewport and not at the
    // box itself. Their positions are then already in the coordinates that cursorForPosition
    // expects.
    for (QObject* field : {static_cast<QObject*>(&m_DependsOn), static_cast<QObject*>(&m_Blocks),
                           static_cast<QObject*>(m_Notes.viewport())})
        field->installEventFilter(this);
}

quint32 CIssueLinkFollower::IssueNumberAt(const QString& text, int position, bool hashed)
{
    if (position < 0 || position > text.size())
        return 0;
    // The digits around the position, then what stands before them.
    qsizetype start = position;
    // Both scans start at the position and move apart, so it may lie before, inside or just after
    // the digits. In "12, 345", position 6 widens to 4 and 7 and gives 345, position 2 gives 12,
    // and position 3 touches no digit and gives 0.
    while (start > 0 && IsAsciiDigit(text[start - 1]))
        --start;
    qsizetype end = position;
    while (end < text.size() && IsAsciiDigit(text[end]))
        ++end;
    if (start == end)
        return 0;
    if (hashed && (start == 0 || text[start - 1] != u'#'))
        return 0;
    // Digits beyond the range of quint32, such as 4294967296, fail to convert and count as no
    // number.
    bool valid = false;
    const quint32 number = text.mid(start, end - start).toUInt(&valid);
    return valid ? number : 0;
}

quint32 CIssueLinkFollower::NumberUnder(QObject* watched, const QPoint& position) const
{
    if (watched == m_Notes.viewport()) {
        // The search stays within one block, so digits on neighbouring lines are not joined.
        const QTextCursor cursor = m_Notes.cursorForPosition(position);
        return IssueNumberAt(cursor.block().text(), cursor.positionInBlock(), true);
    }
    QLineEdit& field = watched == &m_Blocks ? m_Blocks : m_DependsOn;
    return IssueNumberAt(field.text(), field.cursorPositionAt(position), false);
}

bool CIssueLinkFollower::eventFilter(QObject* watched, QEvent* event)
{
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!doubleClick && event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    // The cast holds because the filter is installed only on the viewport and the two line edits;
    // another kind of widget would need its own case here and in NumberUnder.
    const bool readOnly =
        watched == m_Notes.viewport() ? m_Notes.isReadOnly() : static_cast<QLineEdit*>(watched)->isReadOnly();
    // Ctrl must be the only modifier, so Ctrl+Shift+click keeps its usual effect in the field.
    const bool ctrlClick = !doubleClick && mouse->modifiers() == Qt::ControlModifier;
    if (!ctrlClick && !(doubleClick && readOnly))
        return false;
    const quint32 number = NumberUnder(watched, mouse->position().toPoint());
    if (number == 0)
        return false;
    // Returning true keeps the click from the field, so its cursor and selection stay as they
    // were.
    emit Activated(number);
    return true;
}
