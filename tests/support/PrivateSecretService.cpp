/*
 * Runs a private D-Bus session bus and a gnome-keyring-daemon on it, both with their files in a
 * temporary folder. Start brings up the bus, publishes its address in the environment and then
 * starts the keyring, as the daemon needs the bus to register its name; an empty string means
 * success. Lookup asks that keyring through secret-tool, so it needs a Start that worked. The
 * destructor ends the processes in reverse order.
 */
#include "PrivateSecretService.h"

#include "WaitLimits.h"

#include "platform/Product.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString SecretServiceName = QStringLiteral("org.freedesktop.secrets");

// A session bus that listens on a socket in the folder and starts no service on demand:
// the only Secret Service on it is the one the test starts.
QString BusConfiguration(const QString& socket)
{
    // The path goes into XML, so characters such as & are escaped. The rule on own lets the
    // keyring daemon claim its name on this bus.
    return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
        .arg(socket.toHtmlEscaped());
}

// Gone, or a zombie that nobody reaps (a container's first process may not).
bool ProcessEnded(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = status.readAll();
    // The state letter follows the name in brackets, and a name may hold brackets too, so the last
    // one counts: in "812 (a) b) Z 1" the letter read is Z.
    const qsizetype afterName = line.lastIndexOf(')');
    // An empty read, as from a process that went between open and read, counts as ended.
    return afterName < 0 || line.mid(afterName + 2, 1) == "Z";
}

// Whether the child ended (and is reaped now).
bool ChildEnded(pid_t pid)
{
    // waitpid gives 0 while the child runs, its pid when it reaps it and -1 when there is no such
    // child any more, so asking again after the end still gives true.
    return ::waitpid(pid, nullptr, WNOHANG) != 0;
}

// Waits for ended without an event loop: the application object may be gone.
bool WaitUntil(const std::function<bool()>& ended)
{
    const auto deadline = std::chrono::steady_clock::now() + WaitLimits::Process;
    while (!ended()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Ends a process with SIGTERM, or with SIGKILL when it does not end in time.
void End(pid_t pid, const std::function<bool()>& ended)
{
    // The test for pid > 0 matters: kill takes 0 and negative numbers as groups of processes. When
    // SIGTERM cannot be sent, nothing is waited for.
    if (pid > 0 && ::kill(pid, SIGTERM) == 0 && !WaitUntil(ended)) {
        ::kill(pid, SIGKILL);
        WaitUntil(ended);
    }
}

} // namespace

PrivateSecretService::~PrivateSecretService()
{
    // The keyring goes while its bus still runs. It is no child of this process, having gone to
    // the background, so /proc tells of its end; the bus is a child and has to be reaped.
    End(m_KeyringPid, [this] { return ProcessEnded(m_KeyringPid); });
    End(m_BusPid, [this] { return ChildEnded(m_BusPid); });
}

QString PrivateSecretService::Start()
{
    if (!m_Folder.isValid())
        return QStringLiteral("cannot make a temporary folder: ") + m_Folder.errorString();
    if (const QString problem = StartBus(); !problem.isEmpty())
        return problem;
    // Inherited by secret-tool in Lookup, which so reaches this bus and not the user's own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_Address.toLocal8Bit());
    return StartKeyring();
}

QString PrivateSecretService::StartBus()
{
    const QString configuration = m_Folder.filePath(QStringLiteral("bus.conf"));
    const QString socket = m_Folder.filePath(QStringLiteral("bus"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) || file.write(BusConfiguration(socket).toUtf8()) < 0)
        return QStringLiteral("cannot write ") + configuration;
    file.close();
    // execvp wants writable char pointers, hence arrays with their own buffers. They are made
    // before the fork, so the child need not allocate memory, which could hang if another thread
    // held the allocator's lock.
    QByteArray program = "dbus-daemon";
    QByteArray configurationArgument = "--config-file=" + QFile::encodeName(configuration);
    QByteArray noFork = "--nofork";
    char* const arguments[] = {program.data(), configurationArgument.data(), noFork.data(), nullptr};
    m_BusPid = ::fork();
    if (m_BusPid == 0) {
        // The bus ends with the test process, however that ends; the keyring daemon ends with the bus.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Nothing typed at the test's terminal reaches the bus. If execvp fails, _exit leaves
        // without running the exit handlers the child has copied from the test.
        const int nothing = ::open("/dev/null", O_RDONLY);
        ::dup2(nothing, STDIN_FILENO);
        ::execvp(arguments[0], arguments);
        ::_exit(127);
    }
    if (m_BusPid < 0)
        return QStringLiteral("cannot fork");
    // A bus that still runs without listening is ended by the destructor.
    if (!QTest::qWaitFor([&] { return QFile::exists(socket) || ChildEnded(m_BusPid); },
                         WaitLimits::Milliseconds(WaitLimits::Process)) ||
        !QFile::exists(socket))
        return QStringLiteral("dbus-daemon (the package dbus-daemon) did not start");
    m_Address = QStringLiteral("unix:path=") + socket;
    return QString();
}

QString PrivateSecretService::StartKeyring()
{
    const QString home = m_Folder.filePath(QStringLiteral("home"));
    const QString runtime = m_Folder.filePath(QStringLiteral("run"));
    if (!QDir().mkpath(home) || !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("cannot make the keyring's folders in ") + m_Folder.path();
    // Starts empty, so the daemon inherits nothing of the user's session and finds its folders
    // under m_Folder.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_Address);
    QProcess keyring;
    keyring.setProcessEnvironment(environment);
    keyring.setProgram(QStringLiteral("gnome-keyring-daemon"));
    // --unlock creates the login keyring with the password read from standard input, then
    // the daemon leaves once it serves.
    keyring.setArguments(
        {QStringLiteral("--daemonize"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    keyring.start();
    const int limit = WaitLimits::Milliseconds(WaitLimits::Process);
    if (!keyring.waitForStarted(limit))
        return QStringLiteral("cannot start gnome-keyring-daemon (the package gnome-keyring): ") +
               keyring.errorString();
    keyring.write("password of the test's login keyring");
    // The end of input marks the end of the password.
    keyring.closeWriteChannel();
    // With --daemonize the started process ends once the daemon is in the background, so a normal
    // end with code 0 is the good case.
    if (!keyring.waitForFinished(limit) || keyring.exitStatus() != QProcess::NormalExit || keyring.exitCode() != 0)
        return QStringLiteral("gnome-keyring-daemon did not start: ") +
               QString::fromLocal8Bit(keyring.readAllStandardError());

    const QString connectionName = QStringLiteral("PrivateSecretService");
    QString problem;
    {
        // A connection of its own name, as the shared session bus may already be tied to another
        // address. The inner block lets bus go before disconnectFromBus drops that name.
        QDBusConnection bus = QDBusConnection::connectToBus(m_Address, connectionName);
        // The bus is also asked for the daemon's pid, which is not that of the QProcess started
        // above.
        QDBusConnectionInterface* daemon = bus.interface();
        if (!bus.isConnected() || !daemon)
            problem = QStringLiteral("cannot reach the bus: ") + bus.lastError().message();
        else if (!QTest::qWaitFor([daemon] { return daemon->isServiceRegistered(SecretServiceName).value(); }, limit))
            problem = QStringLiteral("no Secret Service on the bus after ") + WaitLimits::Text(WaitLimits::Process);
        else
            m_KeyringPid = static_cast<pid_t>(daemon->servicePid(SecretServiceName).value());
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return problem;
}

QString PrivateSecretService::Lookup(const QString& key) const
{
    QProcess lookup;
    lookup.setStandardInputFile(QProcess::nullDevice());
    lookup.start(QStringLiteral("secret-tool"),
                 {QStringLiteral("lookup"), QStringLiteral("server"), QString::fromUtf16(Product::Name),
                  QStringLiteral("user"), key, QStringLiteral("type"), QStringLiteral("plaintext")});
    // A tool that cannot start or does not end in time gives an empty string, the same as a key
    // with no entry.
    if (!lookup.waitForFinished(WaitLimits::Milliseconds(WaitLimits::Process)))
        return QString();
    return QString::fromUtf8(lookup.readAllStandardOutput());
}
