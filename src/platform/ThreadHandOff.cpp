#include "platform/ThreadHandOff.h"

#include <mutex>

namespace {

std::mutex& HandOffMutex()
{
    static std::mutex mutex;
    return mutex;
}

// A lock after the other thread's unlock sees all it wrote before.
void PassThrough()
{
    const std::lock_guard lock(HandOffMutex());
}

} // namespace

void HandOver()
{
    PassThrough();
}

void TakeOver()
{
    PassThrough();
}
