/*
 * Tests the command line at two levels. Some tests start the built client as a process through
 * RunClient and check its exit code and output; the others call ReadCommandLine within the test
 * and check the outcome, the start request or the error text. The functions ending in _data supply
 * rows, and Qt Test runs the slot of the same name without the suffix once for each row.
 */
#include "app/CommandLine.h"

#include <QProcess>
#include <QTest>

#include "support/WaitLimits.h"

namespace {

// The build defines QUILLET_BUILD_DIR as a string literal, which joins the next one into a single
// path; the client has to be built before these tests run.
const QString Program = QStringLiteral(QUILLET_BUILD_DIR "/src/quillet");

// What one run of the client left behind. The exit code stays -1 and both texts stay empty when
// the client did not start, ran out of time or crashed, so a check for 0 fails then.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The client as a user starts it, without any display: a window system it tried
// to reach (the X11 one, named here) would end it with an abort.
Run RunClient(const QStringList& arguments, const QString& language = QStringLiteral("C"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so one left over from the
    // tester's session would defeat the language parameter.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LANG"), language);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Program, arguments);
    Run run;
    // Returns run as it was constructed. If the client is still running after the time limit, the
    // destructor of QProcess kills it.
    if (!process.waitForFinished(WaitLimits::Milliseconds(WaitLimits::Process)) ||
        process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its rows by name,
// so both have to be renamed together.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        // Parts that must all occur in the help, in whatever order; the whole text is not
        // compared, so other wording may change freely.
        const QStringList help{QStringLiteral("--settings <DIR>"), QStringLiteral("--issue <N>"),
                               QStringLiteral("--version"), QStringLiteral("Usage: ")};
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                                   << QStringList{QStringLiteral("quillet " QUILLET_VERSION "\n")};
        // A version request wins over a start request given before it: the version is printed and
        // issue 3 is not opened.
        QTest::newRow("-v with an option")
            << QStringList{QStringLiteral("--issue"), QStringLiteral("3"), QStringLiteral("-v")}
            << QStringList{QStringLiteral("quillet " QUILLET_VERSION "\n")};
    }

    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        const Run run = RunClient(arguments);
        // Checked before the output, since a failed start is best explained by the error stream
        // shown with it.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        for (const QString& part : expected)
            QVERIFY2(run.out.contains(part), qPrintable(run.out));
        // Catches complaints, about a display for instance, that leave the exit code at 0.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    }

    // Stricter than the search for a part above: apart from white space at the ends, the output
    // must be the version line and nothing else.
    void theVersionIsTheProjectsOne()
    {
        QCOMPARE(RunClient({QStringLiteral("--version")}).out.trimmed(), QStringLiteral("quillet " QUILLET_VERSION));
    }

    void helpSpeaksTheUsersLanguage()
    {
        // LANG alone selects German here, as RunClient removes the variables that would override
        // it. The expected sentence contains an "Ö", so the encoding of the output is tested too.
        const Run run = RunClient({QStringLiteral("--help")}, QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("Issue N beim Öffnen des Fensters zeigen.")), qPrintable(run.out));
    }

    void readsTheStartRequest_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("settingsFolder");
        QTest::addColumn<quint32>("issueId");
        // An option that is not given is expected as an empty folder or as issue 0. The u suffix
        // matters: Qt Test insists that the value has the column's type, quint32, and a plain 0 is
        // an int.
        QTest::newRow("nothing") << QStringList{} << QString() << 0u;
        QTest::newRow("settings") << QStringList{QStringLiteral("--settings"), QStringLiteral("/tmp/team")}
                                  << QStringLiteral("/tmp/team") << 0u;
        QTest::newRow("settings=") << QStringList{QStringLiteral("--settings=/srv/q")} << QStringLiteral("/srv/q")
                                   << 0u;
        QTest::newRow("issue") << QStringList{QStringLiteral("--issue"), QStringLiteral("42")} << QString() << 42u;
        QTest::newRow("both") << QStringList{QStringLiteral("--issue=7"), QStringLiteral("--settings"),
                                             QStringLiteral("d")}
                              << QStringLiteral("d") << 7u;
    }

    void readsTheStartRequest()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, settingsFolder);
        QFETCH(quint32, issueId);
        // The program's name goes in front, as in the arguments of main.
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("quillet")} + arguments);
        QVERIFY2(line.outcome == CommandLine::Outcome::Start, qPrintable(line.text));
        QCOMPARE(line.start.settingsFolder, settingsFolder);
        QCOMPARE(line.start.issueId, issueId);
    }

    void refusesWrongArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        // The reason is only a part of the message; for a wrong number it includes the refused
        // value in quotes.
        QTest::newRow("issue not a number")
            << QStringList{QStringLiteral("--issue"), QStringLiteral("x")} << QStringLiteral("not \"x\"");
        // 0 cannot be asked for, since a start request uses it for "no issue".
        QTest::newRow("issue 0") << QStringList{QStringLiteral("--issue=0")} << QStringLiteral("not \"0\"");
        QTest::newRow("issue negative") << QStringList{QStringLiteral("--issue=-4")} << QStringLiteral("not \"-4\"");
        QTest::newRow("issue without value") << QStringList{QStringLiteral("--issue")} << QStringLiteral("issue");
        QTest::newRow("empty settings") << QStringList{QStringLiteral("--settings=")} << QStringLiteral("empty");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << QStringLiteral("colour");
        // A bare number is not taken as an issue; it needs --issue.
        QTest::newRow("stray argument") << QStringList{QStringLiteral("12")} << QStringLiteral("\"12\"");
    }

    void refusesWrongArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("quillet")} + arguments);
        QVERIFY(line.outcome == CommandLine::Outcome::Error);
        QVERIFY2(line.text.contains(reason), qPrintable(line.text));
        // Each refusal must also name the command that shows the help.
        QVERIFY2(line.text.contains(QStringLiteral("quillet --help")), qPrintable(line.text));
    }
};

// The guiless main creates a QCoreApplication, so the test itself needs no display either. The
// .moc file is included because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
