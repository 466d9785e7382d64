// Linked into the tests only when they are built with a sanitizer.
//
// QProcess starts a program through clone(CLONE_VM | CLONE_VFORK): until the exec,
// the child runs in the test's own memory, on the thread state of the sanitizer's
// runtime that belongs to the thread that started it. What the runtime records there
// for the child's calls leaves that thread's later locks unseen, and ThreadSanitizer
// then reports memory handed over under a lock as a race. Such a start becomes a
// fork here, which the runtime knows, with the descriptor of the child that Qt asked
// for opened afterwards.
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <dlfcn.h>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

constexpr int SharedMemoryStart = CLONE_VM | CLONE_VFORK;

int StartAsFork(int (*childMain)(void*), void* argument, int flags, pid_t* childDescriptor)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(childMain(argument));
    if (child < 0 || !(flags & CLONE_PIDFD))
        return child;
    // A child that ended already is still there to be opened until it is waited for.
    const long descriptor = syscall(SYS_pidfd_open, child, 0);
    if (descriptor < 0) {
        const int reason = errno;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        errno = reason;
        return -1;
    }
    *childDescriptor = static_cast<pid_t>(descriptor);
    return child;
}

} // namespace

extern "C" int clone(int (*childMain)(void*), void* stack, int flags, void* argument, ...) noexcept
{
    va_list rest;
    va_start(rest, argument);
    auto* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    auto* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    if ((flags & SharedMemoryStart) == SharedMemoryStart && !(flags & CLONE_THREAD))
        return StartAsFork(childMain, argument, flags, parentTid);
    static const auto systemClone = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
    return systemClone(childMain, stack, flags, argument, parentTid, tls, childTid);
}
