#pragma once

#include <QString>

#include <chrono>

// How long a test waits for what should come at once before it fails: a window
// or dialog to appear, a child process to answer and to end. Generous for a busy
// machine, short against a hang.
namespace WaitLimits {

inline constexpr std::chrono::milliseconds Window{10000};
inline constexpr std::chrono::milliseconds Process{20000};

// "10 s", for failure messages.
inline QString Text(std::chrono::milliseconds limit)
{
    return QStringLiteral("%1 s").arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count());
}

} // namespace WaitLimits
