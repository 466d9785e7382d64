#pragma once

#include <QString>

#include <chrono>

// How long a test waits for what should come at once before it fails: a window
// or dialog to appear, a child process (another client, the browser) to answer
// and to end. Generous for a busy machine, short against a hang.
namespace WaitLimits {

inline constexpr std::chrono::seconds Window{10};
inline constexpr std::chrono::seconds Process{20};

// For Qt's waits that take milliseconds as an int.
inline int Milliseconds(std::chrono::seconds limit)
{
    return static_cast<int>(std::chrono::milliseconds(limit).count());
}

// "10 s", for failure messages.
inline QString Text(std::chrono::seconds limit)
{
    return QStringLiteral("%1 s").arg(limit.count());
}

} // namespace WaitLimits
