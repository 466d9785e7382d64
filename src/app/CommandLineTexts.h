/*
 * Holds the command line's wording as compile-time constants that ReadCommandLine hands to the
 * parser or fills in with arg(). QT_TR_NOOP leaves each literal as it is and only marks it for
 * Qt's translation tools.
 */
#pragma once

#include "platform/TranslatableText.h"

// The texts of the command line: its help and its complaints.
namespace CommandLineTexts {

// A named array because a string literal cannot be a template argument; inline makes it one
// object, and so Text one type, in every source file.
inline constexpr char Context[] = "CommandLineTexts";
using Text = TranslatableText<Context>;

inline constexpr Text Description{QT_TR_NOOP("Desktop client for a team's issue tracker kept in one shared MySQL or "
                                             "MariaDB database.")};
inline constexpr Text HelpHelp{QT_TR_NOOP("Print these options and end.")};
inline constexpr Text VersionHelp{QT_TR_NOOP("Print the version and end.")};
inline constexpr Text SettingsHelp{QT_TR_NOOP("Keep the settings in DIR instead of the desktop's configuration "
                                              "folder.")};
// Stands for the value in the option list; SettingsHelp refers to it by the same word.
inline constexpr Text SettingsValue{QT_TR_NOOP("DIR")};
inline constexpr Text IssueHelp{QT_TR_NOOP("Show issue N when the window opens.")};
inline constexpr Text IssueValue{QT_TR_NOOP("N")};
// %1 the value given.
inline constexpr Text IssueInvalid{QT_TR_NOOP("The issue must be a positive number, not \"%1\".")};
inline constexpr Text UnexpectedArgument{QT_TR_NOOP("Unexpected argument \"%1\".")};
inline constexpr Text SettingsEmpty{QT_TR_NOOP("The settings folder must not be empty.")};
// Printed after a complaint; %1 the program's name.
inline constexpr Text SeeHelp{QT_TR_NOOP("Try '%1 --help' for the options.")};

} // namespace CommandLineTexts
