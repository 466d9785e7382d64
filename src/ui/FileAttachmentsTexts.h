#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// The texts of the attachments dialog.
namespace FileAttachmentsTexts {

inline constexpr char Context[] = "FileAttachmentsTexts";
using Text = TranslatableText<Context>;

inline constexpr Text Caption{QT_TR_NOOP("Files attached to issue")};
inline const QString MessageCaption = QString::fromUtf16(Product::Name);
inline constexpr Text Add{QT_TR_NOOP("&Add")};
inline constexpr Text Delete{QT_TR_NOOP("&Delete")};
inline constexpr Text Open{QT_TR_NOOP("&Open")};
inline constexpr Text Save{QT_TR_NOOP("&Save")};
inline constexpr Text Close{QT_TR_NOOP("&Close")};
// What a screen reader calls the list of the files.
inline constexpr Text FileListName{QT_TR_NOOP("Attached files")};
inline constexpr Text NameColumn{QT_TR_NOOP("Name")};
inline constexpr Text SizeColumn{QT_TR_NOOP("Size")};
inline constexpr Text ModifiedColumn{QT_TR_NOOP("Modified")};
// A QDateTime pattern, and the widest text it gives in the "Modified" column.
inline constexpr Text DateFormat{QT_TR_NOOP("MM/dd/yyyy HH:mm:ss")};
// The widest text the "Modified" column shows.
inline constexpr Text WidestDate{QT_TR_NOOP("00/00/0000 00:00:00")};
// The widest text the "Size" column shows.

inline constexpr Text OpenCaption{QT_TR_NOOP("Open")};
inline constexpr Text SaveCaption{QT_TR_NOOP("Save As")};
inline constexpr Text AllFilesFilter{QT_TR_NOOP("All files (*)")};

inline constexpr Text NotAttached{QT_TR_NOOP("\"%1\" was not attached: %2.")};
inline constexpr Text OutcomeUnknown{
    QT_TR_NOOP("\"%1\" may or may not be attached: the connection to the database was lost while it was being "
               "stored, and no server could be asked whether it was. Adding it again asks first, so it is never "
               "attached twice.")};
inline constexpr Text NotDeleted{QT_TR_NOOP("\"%1\" was not deleted: %2.")};
inline constexpr Text NoCurrentUser{QT_TR_NOOP("the current user is not registered in the database")};
inline constexpr Text NotStored{QT_TR_NOOP("the database did not store it")};
inline constexpr Text NoUsableName{QT_TR_NOOP("the stored name has no usable last part")};
inline constexpr Text TimeNotShown{QT_TR_NOOP("The time of \"%1\" cannot be shown: %2.")};
inline const QString NotRead = QStringLiteral("\"%1\" was not read: %2.");

} // namespace FileAttachmentsTexts
