/*
 * Stores rows from several processes at once and checks that each node holds just what those
 * processes were told. main picks the role: given the child option it runs RunChild, otherwise the
 * tests. Launch starts this executable once per writer and holds all of them at a "ready" and "go"
 * handshake, WaitForAll turns the lines they print into Outcomes, and CompareEveryNode builds the
 * expected rows from those and queries the nodes. The printed lines are the only way results reach
 * the parent, so Report and WaitForAll must agree on their format.
 */
#include "support/TestCluster.h"
#include "support/TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>

// Clients writing on every node of the cluster at once: this program re-launched
// as child processes, each storing issues with a note and a file through the
// model on a server list of its own and printing what it was told.

namespace {

constexpr char ChildOption[] = "--writer-child";
// The parent creates this database in init and the children connect to it, so both roles must use
// the same name.
const QString DatabaseName = QStringLiteral("QuilletTestCluster");

// WaitForAll splits each line at single spaces and insists on four fields, so a name must not
// contain a space. std::endl flushes after every line; in a pipe's buffer the lines would reach
// the waiting parent late.
void Report(const char* outcome, const char16_t* table, quint32 id, const QString& name)
{
    std::cout << outcome << ' ' << QString::fromUtf16(table).toStdString() << ' ' << id << ' ' << name.toStdString()
              << std::endl;
}

QList<int> NodeList(const QString& text)
{
    QList<int> nodes;
    for (const QString& node : text.split(u','))
        nodes << node.toInt();
    return nodes;
}

// The child: registers its user, waits for "go", then stores per round an issue,
// and when that was stored, a note and a file of it. Prints "ok <table> <id> <name>"
// or "failed <table> 0 <name>" for each, and goes on after a failure.
int RunChild(const QString& tag, const QString& nodes, int rounds)
{
    // Each child keeps its settings in a directory of its own, so children running side by side do
    // not share any. The path comes first because QSettings applies it only to objects created
    // later.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    SetRegistryKey(QStringLiteral("Orvane"));
    SetDefaultConnectionFailedFunction(nullptr);
    TestCluster::UseServers(NodeList(nodes), DatabaseName);

    CIssueUserList users;
    CIssueUserItem user;
    user.SetFullName(tag);
    if (!users.InsertUser(user))
        return 1;
    Report("ok", u"IssueUser", user.GetID(), tag);
    std::cout << "ready" << std::endl;
    std::string go;
    // Blocks until the parent has seen every child's "ready"; the content of the line is not
    // looked at.
    std::getline(std::cin, go);

    CIssueDataList issues;
    for (int round = 0; round < rounds; ++round) {
        // Gives names such as "a1-0", unique over all writers and rounds. ExpectedRows takes the
        // tag back out as the part before the dash, so a tag must not contain one.
        const QString name = QStringLiteral("%1-%2").arg(tag).arg(round);
        CIssueDataItem issue;
        issue.SetTitle(name);
        issue.SetReporter(&user);
        issue.SetResolver(&user);
        issue.SetConfirmer(&user);
        // Without an issue id there is nothing to attach a note or file to, so a failed round
        // prints one line and a stored one three.
        if (!issues.InsertItem(issue)) {
            Report("failed", u"IssueData", 0, name);
            continue;
        }
        Report("ok", u"IssueData", issue.m_nID, name);

        // The name doubles as the content, which lets the parent work out the stored bytes from
        // the report alone.
        const QByteArray content = name.toUtf8();
        CIssueNoteItem note;
        note.m_nIssueID = issue.m_nID;
        note.SetAuthor(&user);
        note.m_nSize = static_cast<quint32>(content.size());
        note.SetContent(&content);
        CIssueNoteList notes;
        const bool noteStored = bool(notes.InsertIssueNote(note));
        Report(noteStored ? "ok" : "failed", u"IssueNote", noteStored ? note.m_nID : 0, name);

        CIssueFileItem file;
        file.m_nIssueID = issue.m_nID;
        file.SetAuthor(&user);
        file.SetFileName(name);
        file.m_nSize = static_cast<quint32>(content.size());
        file.SetContent(&content);
        CIssueFileList files;
        const bool fileStored = files.InsertIssueFile(file);
        Report(fileStored ? "ok" : "failed", u"IssueFile", fileStored ? file.m_nID : 0, name);
    }
    return 0;
}

// One child as the parent sees it. Launch fills it by position, so the order of the fields
// matters, and the unique_ptr makes it movable but not copyable.
struct Writer {
    QString tag;
    QString nodes;
    std::unique_ptr<QProcess> process;
    QByteArray pending;
    QList<QByteArray> lines;

    // Collects complete lines that arrived so far.
    void Read()
    {
        // Output arrives in pieces of any length. With "ok Iss" pending and "ueUser 1 a1\nrea"
        // arriving, lines gains "ok IssueUser 1 a1" and "rea" stays pending for the next call.
        pending += process->readAllStandardOutput();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            lines << pending.left(end);
            pending.remove(0, end + 1);
        }
    }
    int Count(const QByteArray& prefix) const
    {
        return int(
            std::count_if(lines.begin(), lines.end(), [&](const QByteArray& line) { return line.startsWith(prefix); }));
    }
};

// What the writers were told, table by table: id -> name for each "ok".
struct Outcomes {
    // The inner map is sorted by id, which gives ExpectedRows the same order as the queries' ORDER
    // BY.
    std::map<QString, std::map<quint32, QString>> stored;
    std::map<QString, std::set<QString>> failed;
    // Round name -> issue id. The note and the file of a round carry the same name, so this finds
    // the issue they belong to.
    std::map<QString, quint32> issueOf;
    // Writer tag -> user id, as a writer's user is named after its tag.
    std::map<QString, quint32> userOf;
};

// The rows a node holds, one "id value" line per row in id order, as the writers'
// reports say they must be.
QString ExpectedRows(const Outcomes& outcomes, const QString& table)
{
    QStringList rows;
    const auto found = outcomes.stored.find(table);
    if (found == outcomes.stored.end())
        return QString();
    for (const auto& [id, name] : found->second) {
        // "k3-12" gives "k3"; a user's name has no dash and comes back whole.
        const QString tag = name.section(u'-', 0, 0);
        const quint32 user = outcomes.userOf.count(tag) ? outcomes.userOf.at(tag) : 0;
        // The columns must follow the order in RowQueries. For a note named "a1-0" the last one is
        // "61312D30", the hexadecimal digits of its four bytes.
        if (table == u"IssueUser")
            rows << QStringLiteral("%1 %2").arg(id).arg(name);
        else if (table == u"IssueData")
            rows << QStringLiteral("%1 %2 %3").arg(id).arg(name).arg(user);
        else if (table == u"IssueNote") // the client stores a note's bytes as hexadecimal digits
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(id)
                        .arg(outcomes.issueOf.at(name))
                        .arg(user)
                        .arg(QString::fromLatin1(name.toUtf8().toHex().toUpper()));
        else
            rows << QStringLiteral("%1 %2 %3 %4").arg(id).arg(outcomes.issueOf.at(name)).arg(user).arg(name);
    }
    return rows.join(u'\n');
}

const std::map<QString, QString>& RowQueries()
{
    // Each query makes one text of a row. ORDER BY is needed because SQL promises no row order
    // without it, and a note's content is uncompressed to be comparable with the expected digits.
    static const std::map<QString, QString> queries{
        {QStringLiteral("IssueUser"),
         QStringLiteral("SELECT CONCAT_WS(' ', `id`, `fullname`) FROM `IssueUser` ORDER BY `id`;")},
        {QStringLiteral("IssueData"),
         QStringLiteral("SELECT CONCAT_WS(' ', `id`, `title`, `reporter_id`) FROM `IssueData` ORDER BY `id`;")},
        {QStringLiteral("IssueNote"),
         QStringLiteral("SELECT CONCAT_WS(' ', `id`, `issue_id`, `author_id`, "
                        "CONVERT(UNCOMPRESS(`content`) USING ascii)) FROM `IssueNote` ORDER BY `id`;")},
        {QStringLiteral("IssueFile"), QStringLiteral("SELECT CONCAT_WS(' ', `id`, `issue_id`, `author_id`, `filename`) "
                                                     "FROM `IssueFile` ORDER BY `id`;")},
    };
    return queries;
}

} // namespace

class TestClusterWriters : public QObject {
    Q_OBJECT

private:
    // Filled by Launch in the order of its list and kept until the next Launch.
    std::vector<Writer> m_writers;

    void Launch(const QList<std::pair<QString, QString>>& writers, int rounds)
    {
        m_writers.clear();
        for (const auto& [tag, nodes] : writers) {
            Writer writer{tag, nodes, std::make_unique<QProcess>(), {}, {}};
            // The children's error output goes straight to the test's own, where it can be read
            // and cannot mix with the report lines.
            writer.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.process->start(QCoreApplication::applicationFilePath(),
                                  {QString::fromLatin1(ChildOption), tag, nodes, QString::number(rounds)});
            QVERIFY(writer.process->waitForStarted());
            m_writers.push_back(std::move(writer));
        }
        // No writer gets its "go" before all are ready, or the first ones would store alone while
        // the others still start up.
        for (Writer& writer : m_writers) {
            while (writer.Count("ready") == 0) {
                QVERIFY2(writer.process->waitForReadyRead(60000), qPrintable(writer.tag));
                writer.Read();
            }
        }
        // Written at once to all: an unflushed "go" would reach a writer only once
        // the ones before it had finished.
        for (Writer& writer : m_writers)
            writer.process->write("go\n");
        for (Writer& writer : m_writers)
            QVERIFY(writer.process->waitForBytesWritten(10000));
    }

    void WaitForAll(Outcomes& outcomes)
    {
        for (Writer& writer : m_writers) {
            QVERIFY2(writer.process->waitForFinished(180000), qPrintable(writer.tag));
            QCOMPARE(writer.process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer.process->exitCode(), 0);
            // The process has ended, so this one call collects all that is left of its output.
            writer.Read();
            for (const QByteArray& line : writer.lines) {
                if (line == "ready")
                    continue;
                const QList<QByteArray> fields = line.split(' ');
                QCOMPARE(fields.size(), 4);
                const QString table = QString::fromLatin1(fields[1]);
                const quint32 id = fields[2].toUInt();
                const QString name = QString::fromUtf8(fields[3]);
                if (fields[0] == "failed") {
                    outcomes.failed[table].insert(name);
                    continue;
                }
                QCOMPARE(fields[0], QByteArray("ok"));
                QVERIFY(id != 0);
                // emplace refuses an id already present, so two writers told the same id for one
                // table fail here. Issue 7 and note 7 do not clash.
                QVERIFY2(outcomes.stored[table].emplace(id, name).second,
                         qPrintable(table + u' ' + QString::number(id)));
                if (table == u"IssueData")
                    outcomes.issueOf[name] = id;
                if (table == u"IssueUser")
                    outcomes.userOf[name] = id;
            }
        }
    }

    // Every node holds exactly the rows the writers were told were stored.
    void CompareEveryNode(const Outcomes& outcomes, const QList<int>& nodes)
    {
        for (const auto& [table, query] : RowQueries()) {
            // The whole table is compared as one text, so a missing, additional or altered row on
            // a node fails alike.
            const QString expected = ExpectedRows(outcomes, table);
            for (int node : nodes)
                QCOMPARE(TestCluster::Query(node, DatabaseName, query), expected);
        }
    }

private slots:
    void initTestCase()
    {
        const QString problem = TestCluster::Check();
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        TestDatabase::UsePrivateSettings();
    }

    // Runs before each test function. CompareEveryNode takes every row the writers did not report
    // for an error, so rows from an earlier test would fail the next one.
    void init() { QVERIFY(TestCluster::CreateDatabase(DatabaseName)); }

    void writersOnEveryNode()
    {
        constexpr int Rounds = 15;
        // Each list names a single node, so a writer has no other node to go on to.
        Launch({{"a1", "1"}, {"a2", "2"}, {"a3", "3"}, {"b1", "1"}, {"b2", "2"}, {"b3", "3"}}, Rounds);
        Outcomes outcomes;
        WaitForAll(outcomes);
        // WaitForAll adds an entry only for a "failed" line. Reading failed with [] before this
        // check would itself add an empty one and fail it.
        QVERIFY(outcomes.failed.empty());
        QCOMPARE(int(outcomes.stored[QStringLiteral("IssueData")].size()), 6 * Rounds);
        QCOMPARE(int(outcomes.stored[QStringLiteral("IssueNote")].size()), 6 * Rounds);
        QCOMPARE(int(outcomes.stored[QStringLiteral("IssueFile")].size()), 6 * Rounds);
        CompareEveryNode(outcomes, {1, 2, 3});
        qInfo("6 writers, 2 per node: %d issues, %d notes, %d files, every id distinct, read back exact on 3 nodes",
              int(outcomes.stored[QStringLiteral("IssueData")].size()),
              int(outcomes.stored[QStringLiteral("IssueNote")].size()),
              int(outcomes.stored[QStringLiteral("IssueFile")].size()));
    }

    // Node 3 is killed while a writer stores on it; that writer's list goes on
    // to node 1. Nothing reported stored is missing, nothing reported failed is
    // there, and node 3 comes back with the same rows.
    void nodeKilledDuringWrites()
    {
        constexpr int Rounds = 40;
        Launch({{"k1", "1,2"}, {"k2", "2,1"}, {"k3", "3,1,2"}}, Rounds);
        Writer& onNodeThree = m_writers.back();
        // Five of forty issues leave the writer plenty still to store when the node goes down. The
        // prefix counts issues only, not notes or files.
        while (onNodeThree.Count("ok IssueData") < 5) {
            QVERIFY(onNodeThree.process->waitForReadyRead(60000));
            onNodeThree.Read();
        }
        QVERIFY(TestCluster::Down(3));
        Outcomes outcomes;
        WaitForAll(outcomes);

        // Only printed at the end, not checked: how many stores fail depends on the moment the
        // node goes down.
        int failures = 0;
        for (const auto& [table, names] : outcomes.failed)
            failures += int(names.size());
        const int issues = int(outcomes.stored[QStringLiteral("IssueData")].size());
        // Every round prints one IssueData line, either "ok" or "failed", so 3 writers with 40
        // rounds must add up to 120.
        QVERIFY2(issues + int(outcomes.failed[QStringLiteral("IssueData")].size()) == 3 * Rounds,
                 "every round reported");
        CompareEveryNode(outcomes, {1, 2});

        QVERIFY(TestCluster::Up(3));
        CompareEveryNode(outcomes, {1, 2, 3});
        qInfo("3 writers, node 3 killed after %d of its issues: %d issues stored, %d stores reported failed, "
              "rows equal on all 3 nodes after the rejoin",
              5, issues, failures);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The program name, the option, tag, nodes and rounds make five, matching what Launch passes.
    // This is decided before qExec, which would take them for test options.
    if (argc == 5 && qstrcmp(argv[1], ChildOption) == 0)
        return RunChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]).toInt());
    TestClusterWriters test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clusterwriters.moc"
