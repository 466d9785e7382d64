/*
 * Holds the wording of the saved searches' menu, its dialogs and its messages. QT_TR_NOOP leaves a
 * literal as it is and only marks it for lupdate, so the translation has to be looked up when the
 * text is used.
 */
#pragma once

#include "platform/Product.h"
#include "platform/TranslatableText.h"

#include <QString>

// Every text of the saved searches' menu and its questions.
namespace SavedSearchesTexts {

// Spelled like the namespace, which lupdate takes as the context of the literals marked in it;
// rename both together.
inline constexpr char Context[] = "SavedSearchesTexts";
using Text = TranslatableText<Context>;

inline const QString Caption = QString::fromUtf16(Product::Name);

inline constexpr Text Menu{QT_TR_NOOP("Saved s&earches")};
inline constexpr Text Keep{QT_TR_NOOP("&Keep this search ...")};
inline constexpr Text Rename{QT_TR_NOOP("&Rename")};
inline constexpr Text Delete{QT_TR_NOOP("&Delete")};
inline constexpr Text NoneKept{QT_TR_NOOP("(no search kept)")};

inline constexpr Text KeepCaption{QT_TR_NOOP("Keep the search")};
inline constexpr Text RenameCaption{QT_TR_NOOP("Rename the search")};
inline constexpr Text NameLabel{QT_TR_NOOP("Name of the search:")};

inline constexpr Text NoCriterion{
    QT_TR_NOOP("The form holds no criterion to keep: type or choose what to search for first.")};
// %1 the search's name.
inline constexpr Text ReplaceKept{
    QT_TR_NOOP("A search named \"%1\" is kept already. Replace it with the criteria of the form?")};
// %1 is the new name that was asked for, not the present one.
inline constexpr Text NameTaken{QT_TR_NOOP("A search named \"%1\" is kept already, so the search was not renamed.")};
inline constexpr Text ConfirmDelete{QT_TR_NOOP("Delete the saved search \"%1\"?")};
// Shown after a failed save as well as after a failed removal.
inline constexpr Text NotWritten{
    QT_TR_NOOP("Error: The saved searches could not be written to the settings file, so nothing was changed.")};

} // namespace SavedSearchesTexts
