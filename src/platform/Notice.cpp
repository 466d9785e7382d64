/*
 * Messages go to the one process-wide handler while one is set, and otherwise to Qt's warning log
 * as caption and text.
 */
#include "platform/Notice.h"

#include <QDebug>

namespace {
NoticeHandler& Handler()
{
    static NoticeHandler handler;
    return handler;
}
} // namespace

void SetNoticeHandler(NoticeHandler handler)
{
    Handler() = std::move(handler);
}

void ShowNotice(NoticeIcon icon, const QString& caption, const QString& text)
{
    if (Handler())
        Handler()(icon, caption, text);
    else
        qWarning().noquote() << caption << ":" << text;
}
