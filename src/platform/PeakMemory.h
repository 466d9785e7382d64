#pragma once

#include <QtGlobal>

// The process's resident memory, from /proc/self/status, in bytes.
namespace PeakMemory {

// Returns freed heap to the system and starts a new peak at the present size
// (Linux: clear_refs 5).
void Reset();
qint64 Current();
// The largest resident size since the last Reset.
qint64 Peak();

} // namespace PeakMemory
