/*
 * Watches one field for file drags and drops and hands dropped paths to a callback, asking afresh
 * at each such event whether files are accepted.
 */
#include "ui/FileDropTarget.h"

#include "ui/FileAttachmentsDlg.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

CFileDropTarget::CFileDropTarget(QWidget& field, std::function<bool()> accepts,
                                 std::function<void(const QStringList&)> dropped)
    : QObject(&field), m_Accepts(std::move(accepts)), m_Dropped(std::move(dropped))
{
    field.setAcceptDrops(true);
    field.installEventFilter(this);
}

bool CFileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const bool isDrag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove;
    if (!isDrag && event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // Drag enter and move events derive from QDropEvent, so one cast serves all three.
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList paths = DroppedFiles(*drop->mimeData());
    const bool accepted = m_Accepts() && !paths.isEmpty();
    if (accepted)
        drop->acceptProposedAction();
    else if (isDrag)
        drop->ignore();
    if (accepted && !isDrag)
        m_Dropped(paths);
    // Refused events end here too, so the field never handles a drag or drop itself.
    return true;
}
