#pragma once

#include <QString>

#include <functional>

// The one way code without windows of its own can put a message in front of the
// user. The widgets layer installs a handler that shows a message box; tests
// install their own to record what would have been shown.
enum class NoticeIcon { None, Information, Warning, Error };

using NoticeHandler = std::function<void(NoticeIcon icon, const QString& caption, const QString& text)>;

void SetNoticeHandler(NoticeHandler handler);
void ShowNotice(NoticeIcon icon, const QString& caption, const QString& text);
