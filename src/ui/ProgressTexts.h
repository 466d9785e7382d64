#pragma once

#include "platform/Product.h"

#include <QString>

// The texts of the progress dialog.
namespace ProgressTexts {
inline const QString Caption = QString::fromUtf16(Product::Name);
// %1 the action, %2 what it acts on.
inline const QString Doing = QStringLiteral("%1 %2 ...");
inline const QString DoingAlone = QStringLiteral("%1 ...");
inline const QString Size = QStringLiteral("Size: %1");
// %1 minutes, %2 seconds.
inline const QString Elapsed = QStringLiteral("Time elapsed: %1:%2");
inline const QString Cancel = QStringLiteral("&Cancel");
inline const QString Storing = QStringLiteral("Storing");
inline const QString Reading = QStringLiteral("Reading");
inline const QString Searching = QStringLiteral("Searching the issues");
inline const QString IssueSubject = QStringLiteral("issue %1");
} // namespace ProgressTexts
