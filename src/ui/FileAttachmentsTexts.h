#pragma once

#include "platform/Product.h"

#include <QString>

// The texts of the attachments dialog.
namespace FileAttachmentsTexts {

inline const QString Caption = QStringLiteral("Files attached to issue");
inline const QString MessageCaption = QString::fromUtf16(Product::Name);
inline const QString Add = QStringLiteral("&Add");
inline const QString Delete = QStringLiteral("&Delete");
inline const QString Open = QStringLiteral("&Open");
inline const QString Save = QStringLiteral("&Save");
inline const QString Close = QStringLiteral("&Close");
inline const QString NameColumn = QStringLiteral("Name");
inline const QString SizeColumn = QStringLiteral("Size");
inline const QString ModifiedColumn = QStringLiteral("Modified");
inline const QString DateFormat = QStringLiteral("%m/%d/%Y %H:%M:%S");
// The widest text the "Modified" column shows.
inline const QString WidestDate = QStringLiteral("00/00/0000 00:00:00");
// The widest text the "Size" column shows.
inline const QString WidestSize = QStringLiteral("1024.00 MB");

inline const QString OpenCaption = QStringLiteral("Open");
inline const QString SaveCaption = QStringLiteral("Save As");
inline const QString AllFilesFilter = QStringLiteral("All files (*)");

inline const QString NotAttached = QStringLiteral("\"%1\" was not attached: %2.");
inline const QString NotRead = QStringLiteral("\"%1\" was not read: %2.");
inline const QString OutcomeUnknown =
    QStringLiteral("\"%1\" may or may not be attached: the connection to the database was lost while it was being "
                   "stored, and no server could be asked whether it was. Adding it again asks first, so it is never "
                   "attached twice.");
inline const QString NotDeleted = QStringLiteral("\"%1\" was not deleted: %2.");
inline const QString NoCurrentUser = QStringLiteral("the current user is not registered in the database");
inline const QString NotStored = QStringLiteral("the database did not store it");
inline const QString NoUsableName = QStringLiteral("the stored name has no usable last part");
inline const QString TimeNotShown = QStringLiteral("The time of \"%1\" cannot be shown: %2.");

} // namespace FileAttachmentsTexts
