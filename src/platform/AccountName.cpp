/*
 * Asks the password database for the real user's entry, retrying with a larger buffer while the
 * entry does not fit.
 */
#include "platform/AccountName.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

QString CurrentAccountName()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    constexpr size_t LargestBuffer = 1 << 20;
    passwd entry{};
    passwd* found = nullptr;
    int result = 0;
    // ERANGE means too small: 1024 doubles to 2048 and so on, up to 1 MiB.
    while ((result = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < LargestBuffer)
        buffer.resize(buffer.size() * 2);
    // A user without an entry gives result 0 with found still null.
    if (result != 0 || !found || !found->pw_name)
        return QString();
    return QString::fromLocal8Bit(found->pw_name);
}
