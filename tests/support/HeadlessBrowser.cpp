/*
 * Runs a page through chromium as a child process and turns the outcome into a Dump. Each step
 * that can fail, from finding the program to its exit code, returns early with a problem text, so
 * the empty problem is reached only at the last return. The child's standard output is the
 * document; its standard error is quoted in problems.
 */
#include "support/HeadlessBrowser.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr auto StopWait = std::chrono::seconds(5);

QString Tail(const QByteArray& output)
{
    // Keeps the end of the output, where the latest messages are; output of 2000 bytes or fewer
    // comes back whole.
    constexpr qsizetype Shown = 2000;
    return QString::fromLocal8Bit(output.right(Shown));
}

} // namespace

HeadlessBrowser::Dump HeadlessBrowser::DumpDom(const QUrl& page, std::chrono::seconds limit) const
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (program.isEmpty())
        return {{}, QStringLiteral("chromium is not installed (scripts/install-deps installs it)")};
    QTemporaryDir profile;
    if (!profile.isValid())
        return {{}, QStringLiteral("no scratch profile folder: %1").arg(profile.errorString())};

    // Declared after the profile, so it is destroyed first and the browser is gone before its
    // folder is removed.
    QProcess browser;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing of the run lands outside the scratch folder.
    environment.insert(QStringLiteral("HOME"), profile.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile.filePath(QStringLiteral("cache")));
    browser.setProcessEnvironment(environment);
    // Chromium takes its timeout in milliseconds: a limit of 30 s gives limitMs 30000 and
    // --timeout=15000.
    const auto limitMs = std::chrono::duration_cast<std::chrono::milliseconds>(limit);
    const QStringList arguments = {
        QStringLiteral("--headless"),
        QStringLiteral("--no-sandbox"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--user-data-dir=%1").arg(profile.filePath(QStringLiteral("profile"))),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-extensions"),
        QStringLiteral("--disable-background-networking"),
        // The probe reads the frames it loads from files next to it.
        QStringLiteral("--allow-file-access-from-files"),
        // The browser stops loading itself well before the limit and dumps what it has.
        QStringLiteral("--timeout=%1").arg(limitMs.count() / 2),
        QStringLiteral("--dump-dom"),
        page.toString(QUrl::FullyEncoded),
    };
    browser.start(program, arguments);
    if (!browser.waitForStarted(static_cast<int>(limitMs.count())))
        return {{}, QStringLiteral("chromium did not start: %1").arg(browser.errorString())};
    if (!browser.waitForFinished(static_cast<int>(limitMs.count()))) {
        // kill() returns at once; the second wait, of up to 5 s, lets the process end before its
        // output is read.
        browser.kill();
        browser.waitForFinished(static_cast<int>(std::chrono::milliseconds(StopWait).count()));
        return {{},
                QStringLiteral("chromium did not finish within %1 s; it was killed. Its last output:\n%2")
                    .arg(limit.count())
                    .arg(Tail(browser.readAllStandardError()))};
    }
    const QByteArray dom = browser.readAllStandardOutput();
    // A run that ended badly may still have written part of the document, so dom is handed back
    // along with the problem.
    if (browser.exitStatus() != QProcess::NormalExit || browser.exitCode() != 0)
        return {dom, QStringLiteral("chromium ended with exit code %1. Its last output:\n%2")
                         .arg(browser.exitCode())
                         .arg(Tail(browser.readAllStandardError()))};
    return {dom, QString()};
}
