#pragma once

#include <QtGlobal>

// The main window's command modes: they decide which buttons work, how New and
// Change are captioned and whether the form can be edited.
enum class CommandMode : quint32 {
    ModeBrowse = 0, // no issue shown; the form holds search criteria
    ModeNew = 1,    // a new issue is being entered
    ModeChange = 2, // the selected issue is being changed
    ModeView = 3,   // the selected issue is shown read-only
};

// Command numbers: each button sends its own; Esc and the close box send Exit.
namespace Command {
inline constexpr int NoSelection = -1;
inline constexpr int Selected = 1;
inline constexpr int Exit = 2;
inline constexpr int Refresh = 1003;
inline constexpr int Search = 1004;
inline constexpr int New = 1005;
inline constexpr int Change = 1006;
inline constexpr int SaveAs = 1007;
inline constexpr int Print = 1008;
inline constexpr int Attachments = 1025;
} // namespace Command
