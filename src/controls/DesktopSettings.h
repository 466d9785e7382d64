#pragma once

#include <QString>

// Where the client keeps what the desktop remembers between runs, in the user's
// settings file next to the connection settings (which it leaves as they are).
namespace DesktopSettings {
inline const QString Section = QStringLiteral("Desktop");
// The folder of the last file chosen in a file dialog.
inline const QString LastFolder = QStringLiteral("lastFolder");
// The main window's size and position (QWidget::saveGeometry).
inline const QString WindowGeometry = QStringLiteral("windowGeometry");
// The issue list's column widths (QHeaderView::saveState).
inline const QString IssueListColumns = QStringLiteral("issueListColumns");
} // namespace DesktopSettings
