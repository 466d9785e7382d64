/*
 * Times whole processes, from spawning to a successful exit: the client's start against that of a
 * minimal Qt program. Both get the same environment, built once before the rounds, which carries
 * the connection and the statements. A helper has to write the client's settings before the first
 * start, and the case ends with a note if that fails.
 */
#include "cases/Cases.h"

#include "support/BenchDatabase.h"
#include "support/Rounds.h"

#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/IssueDataList.h"
#include "model/Statements.h"
#include "model/TableNames.h"
#include "platform/AccountName.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

namespace {

// Ratio to the floor's time: 200 ms for the minimal program allow the client 230 ms.
constexpr double WholeStartGoal = 1.15;

// Starts program with the extra environment and waits for it; true when it ended with 0.
bool RunProgram(const std::string& program, const std::vector<std::string>& environment)
{
    // The pointers lead into the caller's strings, which must stay unchanged until posix_spawn
    // returns. The array has to end with a null pointer.
    std::vector<char*> variables;
    for (const std::string& variable : environment)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawn returns an error number directly; when it is not 0 there is no child to wait
    // for.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, variables.data()) != 0)
        return false;
    int status = 0;
    // A child ended by a signal fails WIFEXITED, so its exit status is not looked at. Waiting here
    // also keeps ended children from piling up over the rounds.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void RunWholeStartCase(ResultTable& table, const CaseOptions& options)
{
    const std::string folder = qEnvironmentVariable("QUILLET_BENCH_BIN").toStdString();
    BenchDatabase::Use(BenchDatabase::Issues100k);
    const Floor::Link link = BenchDatabase::FloorLink();
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    const auto narrow = [](const QString& text) { return QString::fromStdString(BenchDatabase::Narrow(text)); };
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt wants a private runtime folder, and says so on every start that has none.
    const QTemporaryDir runtimeFolder;
    // The folder is deleted when runtimeFolder goes out of scope, which is after the last round.
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), BenchDatabase::SettingsFolder());
    variables.insert(QStringLiteral("QUILLET_BENCH_CONNECTION"), QString::fromStdU16String(link.connectionString));
    variables.insert(QStringLiteral("QUILLET_BENCH_SESSION"), QString::fromStdString(link.sessionSetUp));
    variables.insert(QStringLiteral("QUILLET_BENCH_IDENTIFY"),
                     narrow(FormatSQL(Sql::SelectUserByName, TableName::User, CurrentAccountName())));
    variables.insert(QStringLiteral("QUILLET_BENCH_USERS"), narrow(FormatSQL(Sql::SelectUsers, TableName::User)));
    variables.insert(QStringLiteral("QUILLET_BENCH_ISSUES"),
                     narrow(FormatSQL(Sql::SelectIssues, TableName::Data, CIssueDataList::RowLimit)));
    // toStringList gives NAME=value, the form the spawned program needs. Converting here keeps
    // this work out of the timed rounds.
    std::vector<std::string> environment;
    for (const QString& variable : variables.toStringList())
        environment.push_back(variable.toStdString());
    // The client's own settings file in the same folder, written by the client's set-up helper.
    QProcess setup;
    setup.setProcessEnvironment(variables);
    setup.start(
        qEnvironmentVariable("QUILLET_BENCH_TOOLS") + QStringLiteral("/quillet-local-setup"),
        {qEnvironmentVariable("QUILLET_BENCH_DB_PORT"), BenchDatabase::Issues100k.name, BenchDatabase::Account()});
    setup.write(qEnvironmentVariable("QUILLET_BENCH_DB_PASSWORD").toUtf8() + '\n');
    // Gives the helper an end of file after the password line, so that it does not wait for more
    // input.
    setup.closeWriteChannel();
    // waitForFinished returns false when the helper did not start or still runs after Qt's default
    // of 30 s.
    if (!setup.waitForFinished() || setup.exitCode() != 0) {
        table.AddNote("Whole start", "quillet-local-setup failed", "", "");
        return;
    }
    // The floor has to come first, since figures[0] is reported as the floor and figures[1] as the
    // client.
    const std::vector<Variant> variants{
        {"minimal Qt program", [&] { return RunProgram(folder + "/bench-minimal-start", environment); }, {}},
        {"client", [&] { return RunProgram(folder + "/bench-client-start", environment); }, {}},
    };
    const std::vector<Figures> figures = RunInterleaved(variants, options.rounds, false);
    table.AddTimes("Whole start to the filled list (minimal Qt program as floor)", figures[0].medianSeconds,
                   figures[0].minimumSeconds, figures[1].medianSeconds, figures[1].minimumSeconds, WholeStartGoal,
                   figures[0].failed || figures[1].failed);
}
