/*
 * Checks that the id a client reads back after an insert is that of its own row while other
 * clients insert into the same tables. main() runs the test, or RunChild() when started with
 * ChildOption. The test starts the children, holds them until every one has written "ready",
 * releases them together with "go" and collects their lines. It then compares the ids with one
 * another and with the rows on the server.
 */
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"
#include "support/WaitLimits.h"

#include "db/DatabaseConnector.h"
#include "db/ProfileStore.h"
#include "model/IssueDataList.h"
#include "platform/Product.h"

#include <QProcess>
#include <QSettings>
#include <QTest>

#include <iostream>
#include <map>
#include <string>

// Several clients inserting at the same moment: this program re-launched as
// child processes, each inserting into every table on connections of its own and
// printing the ids it read back.

namespace {

constexpr char ChildOption[] = "--insert-child";
// The expected numbers follow from these two: 8 * 10 = 80 rows in each of the four tables and 320
// reported lines.
constexpr int ChildCount = 8;
constexpr int Rounds = 10;
const QString DatabaseName = QStringLiteral("QuilletTestConcurrent");

// The parent splits the line at spaces and expects three fields, so a name must hold no space.
void Report(const char16_t* table, quint32 id, const QString& name)
{
    std::cout << QString::fromUtf16(table).toStdString() << ' ' << id << ' ' << name.toStdString() << std::endl;
}

// The child: waits for "go" on its input, then inserts a user, an issue of that
// user, a note and a file of that issue per round; prints "<table> <id> <name>".
int RunChild(const QString& tag)
{
    // Gives the child settings of its own. setPath() acts on QSettings objects made after it, so
    // it comes before the connection settings are written. The directory is removed when this
    // object goes at the end of the function.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    SetRegistryKey(QString::fromUtf16(Product::Company));
    TestDatabase::WriteConnectionSettings(DatabaseName);
    // std::endl flushes; without it the word could stay in the output buffer while the child waits
    // for "go" and the parent for "ready".
    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);

    CIssueUserList users;
    CIssueDataList issues;
    CIssueNoteList notes;
    CIssueFileList files;
    for (int round = 0; round < Rounds; ++round) {
        const QString name = QStringLiteral("%1-%2").arg(tag).arg(round);
        CIssueUserItem user;
        user.SetFullName(name);
        // A failed insert ends the child with the number of its step, 1 to 4, which the parent
        // sees as the exit code.
        if (!users.InsertUser(user))
            return 1;
        Report(u"IssueUser", user.GetID(), name);

        CIssueDataItem issue;
        issue.SetTitle(name);
        issue.SetReporter(&user);
        issue.SetResolver(&user);
        issue.SetConfirmer(&user);
        if (!issues.InsertItem(issue))
            return 2;
        Report(u"IssueData", issue.m_nID, name);

        const QByteArray content = name.toUtf8();
        CIssueNoteItem note;
        // The note and the file refer to the issue by the id just read back, so the issue has to
        // be inserted first.
        note.m_nIssueID = issue.m_nID;
        note.SetAuthor(&user);
        note.m_nSize = static_cast<quint32>(content.size());
        note.SetContent(&content);
        if (!notes.InsertIssueNote(note))
            return 3;
        Report(u"IssueNote", note.m_nID, name);

        CIssueFileItem file;
        file.m_nIssueID = issue.m_nID;
        file.SetAuthor(&user);
        file.SetFileName(name);
        file.m_nSize = static_cast<quint32>(content.size());
        file.SetContent(&content);
        if (!files.InsertIssueFile(file))
            return 4;
        Report(u"IssueFile", file.m_nID, name);
    }
    return 0;
}

} // namespace

class TestConcurrentInserts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_TEST_DATABASE(TestDatabase::Prepare(DatabaseName)); }

    void everyClientReadsBackItsOwnIds()
    {
        // Destroying a QProcess kills its process, so a check that fails half-way leaves no child
        // running.
        std::vector<std::unique_ptr<QProcess>> children;
        for (int i = 0; i < ChildCount; ++i) {
            auto child = std::make_unique<QProcess>();
            // Errors of the child go to the error output of the test, and its standard output
            // holds just the lines to be parsed.
            child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child->start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(ChildOption), QStringLiteral("client%1").arg(i)});
            QVERIFY(child->waitForStarted());
            children.push_back(std::move(child));
        }
        for (auto& child : children) {
            // waitForReadyRead() may return with part of a line, hence the loop until a whole one
            // is there.
            while (!child->canReadLine())
                QVERIFY2(child->waitForReadyRead(WaitLimits::Milliseconds(WaitLimits::Process)),
                         qPrintable(QStringLiteral("a client did not report ready within ") +
                                    WaitLimits::Text(WaitLimits::Process)));
            QCOMPARE(child->readLine().trimmed(), QByteArray("ready"));
        }
        // A loop of its own: were each child released as soon as it is ready, the first could be
        // done before the last had started.
        for (auto& child : children)
            child->write("go\n");

        // table -> id -> name
        std::map<QString, std::map<quint32, QString>> ids;
        std::map<QString, quint32> issueOf;
        std::map<QString, quint32> userOf;
        int reported = 0;
        for (auto& child : children) {
            QVERIFY2(
                child->waitForFinished(WaitLimits::Milliseconds(WaitLimits::Process)),
                qPrintable(QStringLiteral("a client did not end within ") + WaitLimits::Text(WaitLimits::Process)));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
            for (const QByteArray& line : child->readAllStandardOutput().split('\n')) {
                if (line.isEmpty())
                    continue;
                const QList<QByteArray> fields = line.split(' ');
                QCOMPARE(fields.size(), 3);
                const QString table = QString::fromLatin1(fields[0]);
                const quint32 id = fields[1].toUInt();
                const QString name = QString::fromUtf8(fields[2]);
                QVERIFY(id != 0);
                // emplace() does not insert an id the table already has, so two clients that read
                // back the same id fail here.
                QVERIFY2(ids[table].emplace(id, name).second, qPrintable(table + u' ' + QString::number(id)));
                if (table == u"IssueData")
                    issueOf[name] = id;
                if (table == u"IssueUser")
                    userOf[name] = id;
                ++reported;
            }
        }
        QCOMPARE(reported, 4 * ChildCount * Rounds);

        for (const auto& [table, rows] : ids) {
            QCOMPARE(int(rows.size()), ChildCount * Rounds);
            QCOMPARE(IssueRows::Count(table), ChildCount * Rounds);
        }
        const auto stored = [](const char* table, const char* expression, quint32 id) {
            return ModelFixtures::RowValue(QString::fromLatin1(table), QString::fromLatin1(expression), id);
        };
        // Distinct ids could still be swapped between clients, so each row must hold the name
        // reported with its id.
        for (const auto& [id, name] : ids[QStringLiteral("IssueUser")])
            QCOMPARE(stored("IssueUser", "`fullname`", id), name);
        for (const auto& [id, name] : ids[QStringLiteral("IssueData")])
            QCOMPARE(stored("IssueData", "CONCAT(`title`, ' ', `reporter_id`)", id),
                     name + u' ' + QString::number(userOf[name]));
        // These columns hold no name, so the note is tied to its client by the ids reported for
        // the issue and the user of that name.
        for (const auto& [id, name] : ids[QStringLiteral("IssueNote")])
            QCOMPARE(stored("IssueNote", "CONCAT(`issue_id`, ' ', `author_id`)", id),
                     QStringLiteral("%1 %2").arg(issueOf[name]).arg(userOf[name]));
        for (const auto& [id, name] : ids[QStringLiteral("IssueFile")])
            QCOMPARE(stored("IssueFile", "CONCAT(`filename`, ' ', `issue_id`)", id),
                     name + u' ' + QString::number(issueOf[name]));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The child has to branch off here, before qExec(), which would take its arguments for options
    // or names of tests.
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0)
        return RunChild(QString::fromLocal8Bit(argv[2]));
    TestConcurrentInserts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_concurrentinserts.moc"
