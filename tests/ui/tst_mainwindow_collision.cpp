// Update when someone else changed or deleted the issue after it was shown: detected every time,
// also within the same second; what only they changed is merged in, and the user decides about
// the fields both changed.

#include "support/IssueRows.h"
#include "support/MainWindowDriver.h"
#include "support/ServerFaults.h"
#include "support/TestDatabase.h"
#include "support/UiHooks.h"
#include "support/WindowAnswer.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "support/WaitLimits.h"
#include "ui/CollisionDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Gives null while no modal window is open or while the active one is of another class, so a
// different dialog is not taken for the collision dialog.
QWidget* ActiveCollisionDialog()
{
    return qobject_cast<CCollisionDlg*>(QApplication::activeModalWidget());
}

// Whether a text column of issue 1 holds exactly the UTF-8 bytes of text (compared by the server).
bool StoredIs(const char* column, const QString& text)
{
    // Comparing the hex digits keeps the column's collation out of it: a plain comparison could
    // treat "M2" and "m2", or a text with a trailing space, as equal. HEX gives capitals, hence
    // toUpper; "M2" becomes 4D32. The digits also need no quoting. The server answers 1 for a
    // match.
    return TestDatabase::QueryValue(
               QStringLiteral("SELECT HEX(`%1`) = '%2' FROM `IssueData` WHERE `id` = 1;")
                   .arg(QString::fromLatin1(column), QString::fromLatin1(text.toUtf8().toHex().toUpper()))) == u"1";
}

QString Stored(const char* column)
{
    return TestDatabase::QueryValue(
        QStringLiteral("SELECT `%1` FROM `IssueData` WHERE `id` = 1;").arg(QString::fromLatin1(column)));
}

// Counts the notes of all issues. The database is reset before each test, so the count starts at
// 0.
int NoteCount()
{
    return IssueRows::Count(QStringLiteral("IssueNote"));
}

// What the collision dialog listed and which button was clicked in it.
struct CollisionAnswer {
    // One entry per listed field, with three cells: the field's name, the value as it was shown,
    // and the value stored now, for example Status, Assigned, Opened.
    QList<QStringList> rows;
    QString explanation;
};

// Answers the collision dialog with the button of that name, noting the rows it listed.
WindowAnswer* AnswerCollision(const char* button, CollisionAnswer& seen)
{
    // The caller owns the returned object and has to create it before the press that opens the
    // dialog. The lambda keeps the button name as a pointer and seen by reference, so both must
    // outlive the answer.
    return new WindowAnswer(
        QStringLiteral("collision dialog"), ActiveCollisionDialog, [button, &seen](QWidget& dialog) {
            auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("fieldList"));
            // A failed check here leaves just the lambda, not the test function, so the tests also
            // look at Failure() and at the rows collected.
            QVERIFY(table);
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < 3; ++column)
                    cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
                seen.rows << cells;
            }
            auto* pressed = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
            QVERIFY(pressed);
            QTest::mouseClick(pressed, Qt::LeftButton);
        });
}

// While it lives, every UPDATE of an issue waits in a trigger until another thread, which watches
// the server's process list on a connection of its own, kills the connection that runs it: the
// server goes away in the middle of the Update.
class ConnectionKilledDuringUpdate {
public:
    ConnectionKilledDuringUpdate()
        : m_connectionString(CDatabaseConnector::BuildConnectionString(7, CDatabaseConnector::ReadSettings()))
    {
        // A trigger may not return a result set, so the value of SLEEP goes into a user variable.
        // The 20 seconds leave the watching thread time to find the connection; without a kill the
        // UPDATE would go on after them.
        m_bActive = TestDatabase::Execute(QStringLiteral(
            "CREATE TRIGGER `slow_update` BEFORE UPDATE ON `IssueData` FOR EACH ROW SET @slept = SLEEP(20);"));
        // Started last, when the trigger exists and the connection string is set, as the thread
        // reads that string without a lock.
        m_killer = std::thread([this] { KillTheUpdate(); });
    }
    ~ConnectionKilledDuringUpdate()
    {
        // The order matters: the flag ends the polling loop, join waits for the thread, which
        // still uses the members, and only then is the trigger dropped. Destroying a std::thread
        // that is still joinable would end the program.
        m_bStop = true;
        m_killer.join();
        TestDatabase::Execute(QStringLiteral("DROP TRIGGER IF EXISTS `slow_update`;"));
    }
    // The thread holds this object's address, so a copy or an assignment would not carry it along
    // correctly.
    ConnectionKilledDuringUpdate(const ConnectionKilledDuringUpdate&) = delete;
    ConnectionKilledDuringUpdate& operator=(const ConnectionKilledDuringUpdate&) = delete;

    // False when the trigger could not be created. The test checks this before pressing Update,
    // because without the trigger there is no sleeping connection to find.
    bool IsActive() const { return m_bActive; }
    // Whether the connection of the Update was found and the kill sent.
    bool Killed() const { return m_bKilled; }

private:
    // Runs on the killer thread. If it cannot connect, or finds no sleeping connection before the
    // deadline, it returns with m_bKilled still false, and the test fails on Killed().
    void KillTheUpdate()
    {
        CDatabaseConnector watcher;
        if (!watcher.DriverConnect(m_connectionString))
            return;
        const auto deadline = std::chrono::steady_clock::now() + WaitLimits::Window;
        while (!m_bStop && !m_bKilled && std::chrono::steady_clock::now() < deadline) {
            quint32 id = 0;
            {
                // The recordset lives in a block of its own, so it is gone before KILL is sent
                // over the same connection. Each round opens a new one to see the current process
                // list.
                CDatabaseRecordset reader(watcher.GetConnectionHandle());
                // The connection of this test's database that sleeps in the trigger.
                if (reader.Open(QStringLiteral("SELECT `ID` FROM `information_schema`.`PROCESSLIST` "
                                               "WHERE `DB` = DATABASE() AND `STATE` = 'User sleep' "
                                               "AND `ID` <> CONNECTION_ID();")) &&
                    !reader.IsEOF())
                    reader.GetFieldValue(1, id);
            }
            // An id of 0 means that no connection sleeps in the trigger yet, so the loop pauses
            // for 20 ms and looks again.
            if (id != 0) {
                // Set first: the Update may fail and the test look before KILL has answered.
                m_bKilled = true;
                // KILL CONNECTION ends the whole session and not just its statement, so the client
                // sees a lost connection and the unfinished UPDATE is rolled back.
                watcher.ExecuteSQL(QStringLiteral("KILL CONNECTION %1;").arg(id));
            } else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QString m_connectionString;
    bool m_bActive = false;
    // Both flags are atomic because they are shared by two threads: the test's thread sets this
    // one and reads m_bKilled, and the killer thread does the reverse.
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bKilled{false};
    std::thread m_killer;
};

} // namespace

class TestMainWindowCollision : public QObject {
    Q_OBJECT

    // Shows issue 1, enters Change mode, sets the milestone to M2 and types a note.
    static void EditIssue(MainWindowDriver& window)
    {
        window.ClickRow(0);
        QCOMPARE(window.IssueIdText(), QStringLiteral("1"));
        window.Press("Change");
        // A failed check in this helper returns from the helper alone; the calling test still goes
        // on.
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        window.Type("Milestone", QStringLiteral("M2"));
        window.TypeNote(QStringLiteral("my note"));
    }

private slots:
    void initTestCase()
    {
        const QString problem = MainWindowDriver::Prepare(QStringLiteral("QuilletMainWindowCollision"));
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
    }

    void init()
    {
        // Runs before every test function and every data row, so ids start afresh: the users
        // become 1 (Alice) and 2 (Bruno) and the issue becomes 1. The expected values rely on
        // this, such as Status 1 shown as "Assigned" and resolver 2 as "Bruno Keller".
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller")}));
        QVERIFY(IssueRows::AddIssue({.title = "Crash on start",
                                     .status = 1,
                                     .importance = 2,
                                     .milestone = "M1",
                                     .reporter = 1,
                                     .resolver = 2,
                                     .confirmer = 1,
                                     .distribution = "a@example.com"}));
    }

    void everyChangeOfAFieldIAlsoChangedIsAsked_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("assignee");
        // The modified time stays as it was shown: the same second as far as it can tell.
        QTest::newRow("milestone, same second")
            << "`milestone` = 'M3'" << QList<QStringList>{{"Milestone", "M1", "M3"}} << "Bruno Keller";
        QTest::newRow("letter case of the milestone")
            << "`milestone` = 'm1'" << QList<QStringList>{{"Milestone", "M1", "m1"}} << "Bruno Keller";
        QTest::newRow("trailing space in the milestone")
            << "`milestone` = 'M1 '" << QList<QStringList>{{"Milestone", "M1", "M1 "}} << "Bruno Keller";
        // The assignee only they changed is taken into the form, not asked about.
        QTest::newRow("assignee and milestone, a minute later")
            << "`resolver_id` = 1, `milestone` = 'M9', `modified` = '2026-01-01 12:01:00'"
            << QList<QStringList>{{"Milestone", "M1", "M9"}} << "Alice Moreau";
    }

    // The other change arrives between showing and Update; going back to editing stores nothing.
    void everyChangeOfAFieldIAlsoChangedIsAsked()
    {
        QFETCH(QString, change);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, assignee);
        UiHooks hooks;
        MainWindowDriver window;
        EditIssue(window);
        QVERIFY(TestDatabase::Execute(QStringLiteral("UPDATE `IssueData` SET %1 WHERE `id` = 1;").arg(change)));
        const QString storedBefore = Stored("milestone");

        CollisionAnswer seen;
        {
            const std::unique_ptr<WindowAnswer> answer(AnswerCollision("backButton", seen));
            window.Press("Change");
            QVERIFY2(answer->Failure().isEmpty(), qPrintable(answer->Failure()));
        }
        QCOMPARE(seen.rows, rows);
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(Stored("milestone"), storedBefore);
        QCOMPARE(NoteCount(), 0);
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        QCOMPARE(window.Edit("Milestone")->text(), QStringLiteral("M2"));
        QCOMPARE(window.Box("AssignedTo")->currentText(), assignee);
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("my note"));
    }

    // Two windows change different fields of the issue within the same second: the second
    // Update takes the first's changes in, asks nothing and stores both.
    void changesOfOtherFieldsAreMergedWithoutAQuestion()
    {
        UiHooks hooks;
        MainWindowDriver first;
        MainWindowDriver second;
        first.ClickRow(0);
        second.ClickRow(0);
        first.Press("Change");
        first.Choose("Status", QStringLiteral("Opened"));
        first.Type("Title", QStringLiteral("Crash on every start"));
        first.Press("Change");
        QCOMPARE(first.ButtonStates(), MainWindowDriver::ViewButtons);
        EditIssue(second);

        CollisionAnswer seen;
        {
            const std::unique_ptr<WindowAnswer> answer(AnswerCollision("backButton", seen));
            second.Press("Change");
        }
        QCOMPARE(seen.rows, QList<QStringList>{});
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(second.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(StoredIs("milestone", QStringLiteral("M2")));
        QVERIFY(StoredIs("title", QStringLiteral("Crash on every start")));
        QCOMPARE(Stored("status"), QStringLiteral("2"));
        QCOMPARE(NoteCount(), 1);
        QCOMPARE(second.Edit("Title")->text(), QStringLiteral("Crash on every start"));
        QCOMPARE(second.Box("Status")->currentText(), QStringLiteral("Opened"));
    }

    void choices_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("storedMilestone");
        QTest::addColumn<QString>("storedStatus");
        QTest::addColumn<int>("notes");
        QTest::addColumn<QString>("shownMilestone");
        QTest::addColumn<QString>("shownStatus");
        QTest::addColumn<bool>("stillChanging");
        // They changed the milestone, which is asked about, and the status, which is merged in.
        QTest::newRow("keep my changes") << QByteArray("keepMineButton") << "M2"
                                         << "2" << 1 << "M2"
                                         << "Opened" << false;
        QTest::newRow("take theirs") << QByteArray("takeTheirsButton") << "M3"
                                     << "2" << 0 << "M3"
                                     << "Opened" << true;
        QTest::newRow("back to editing") << QByteArray("backButton") << "M3"
                                         << "2" << 0 << "M2"
                                         << "Opened" << true;
    }

    void choices()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, storedMilestone);
        QFETCH(QString, storedStatus);
        QFETCH(int, notes);
        QFETCH(QString, shownMilestone);
        QFETCH(QString, shownStatus);
        QFETCH(bool, stillChanging);
        UiHooks hooks;
        MainWindowDriver window;
        EditIssue(window);
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("UPDATE `IssueData` SET `status` = 2, `milestone` = 'M3' WHERE `id` = 1;")));

        CollisionAnswer seen;
        {
            const std::unique_ptr<WindowAnswer> answer(AnswerCollision(button.constData(), seen));
            window.Press("Change");
            QVERIFY2(answer->Failure().isEmpty(), qPrintable(answer->Failure()));
        }
        QCOMPARE(seen.rows, (QList<QStringList>{{"Milestone", "M1", "M3"}}));
        QVERIFY(hooks.messages.isEmpty());
        QVERIFY(StoredIs("milestone", storedMilestone));
        QCOMPARE(Stored("status"), storedStatus);
        QCOMPARE(NoteCount(), notes);
        QCOMPARE(window.Edit("Milestone")->text(), shownMilestone);
        QCOMPARE(window.Box("Status")->currentText(), shownStatus);
        QCOMPARE(window.ButtonStates(),
                 stillChanging ? MainWindowDriver::ChangeButtons : MainWindowDriver::ViewButtons);
        if (stillChanging) {
            // The typed note waits for the next Update.
            QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("my note"));
        } else {
            QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `issue_id` FROM `IssueNote`;")),
                     QStringLiteral("1"));
        }
    }

    // After taking theirs, an Update stores the form over the row as it is now, without a dialog.
    void updateAfterTakingTheirs()
    {
        UiHooks hooks;
        MainWindowDriver window;
        EditIssue(window);
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("UPDATE `IssueData` SET `status` = 2, `milestone` = 'M9' WHERE `id` = 1;")));
        CollisionAnswer seen;
        {
            const std::unique_ptr<WindowAnswer> answer(AnswerCollision("takeTheirsButton", seen));
            window.Press("Change");
            QVERIFY2(answer->Failure().isEmpty(), qPrintable(answer->Failure()));
        }
        QCOMPARE(window.Edit("Milestone")->text(), QStringLiteral("M9"));
        window.Type("Milestone", QStringLiteral("M3"));
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(StoredIs("milestone", QStringLiteral("M3")));
        QCOMPARE(Stored("status"), QStringLiteral("2"));
        QCOMPARE(NoteCount(), 1);
    }

    // Two windows show the issue; both press Update one after the other, within the same second.
    void secondOfTwoWindowsIsTold()
    {
        UiHooks hooks;
        MainWindowDriver first;
        MainWindowDriver second;
        first.ClickRow(0);
        second.ClickRow(0);
        first.Press("Change");
        second.Press("Change");
        first.Choose("Status", QStringLiteral("Opened"));
        first.Type("Milestone", QStringLiteral("M3"));
        second.Type("Milestone", QStringLiteral("M2"));
        first.Press("Change");
        QCOMPARE(first.ButtonStates(), MainWindowDriver::ViewButtons);
        QCOMPARE(Stored("status"), QStringLiteral("2"));

        CollisionAnswer seen;
        {
            const std::unique_ptr<WindowAnswer> answer(AnswerCollision("backButton", seen));
            second.Press("Change");
            QVERIFY2(answer->Failure().isEmpty(), qPrintable(answer->Failure()));
        }
        QCOMPARE(seen.rows, (QList<QStringList>{{"Milestone", "M1", "M3"}}));
        QVERIFY(StoredIs("milestone", QStringLiteral("M3")));
        QVERIFY(hooks.messages.isEmpty());
    }

    void deletedIssueIsTold()
    {
        UiHooks hooks;
        // A second issue keeps the list from becoming empty after the deletion. With two issues
        // listed, issue 1 is in row 1, which the check of the id text confirms.
        QVERIFY(IssueRows::AddIssue({.title = "Stays", .reporter = 1, .resolver = 1, .confirmer = 1}));
        MainWindowDriver window;
        window.ClickRow(1);
        QCOMPARE(window.IssueIdText(), QStringLiteral("1"));
        window.Press("Change");
        window.TypeNote(QStringLiteral("my note"));
        QVERIFY(TestDatabase::Execute(QStringLiteral("DELETE FROM `IssueData` WHERE `id` = 1;")));
        window.Press("Change");
        QCOMPARE(hooks.messages.size(), 1);
        QCOMPARE(hooks.messages[0].icon, QMessageBox::Warning);
        QVERIFY2(hooks.messages[0].text.startsWith(QStringLiteral("Issue 1 was deleted by someone else")),
                 qPrintable(hooks.messages[0].text));
        QCOMPARE(NoteCount(), 0);
        // One row is left, so the Update did not create the deleted issue again, and the note
        // typed for it was dropped as well.
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueData")), 1);
        QCOMPARE(window.ListedIds(), QStringList{"2"});
        QCOMPARE(window.ButtonStates(), MainWindowDriver::BrowseButtons);
    }

    // Notes and attachments are appended by others; they never stand in the way of an Update.
    void notesAndAttachmentsOfOthersAreNoCollision()
    {
        UiHooks hooks;
        MainWindowDriver window;
        EditIssue(window);
        QVERIFY(IssueRows::AddNote(1, 2, QStringLiteral("2026-01-01 12:00:00"), QStringLiteral("their note")));
        QVERIFY(IssueRows::AddFile(1, 2, QStringLiteral("their.txt"), QByteArray("file")));
        window.Press("Change");
        QVERIFY(hooks.messages.isEmpty());
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(StoredIs("milestone", QStringLiteral("M2")));
        // Two notes: the one added by the other person and the one typed in the window.
        QCOMPARE(NoteCount(), 2);
    }

    // The connection is lost while the UPDATE runs: the failure says why, the form and the note
    // stay, and the row is as it was.
    void serverGoneDuringUpdate()
    {
        UiHooks hooks;
        MainWindowDriver window;
        EditIssue(window);
        {
            // The block limits the trigger to this one press. Its end joins the thread and drops
            // the trigger before the stored values are checked.
            ConnectionKilledDuringUpdate gone;
            QVERIFY(gone.IsActive());
            window.Press("Change");
            QVERIFY(gone.Killed());
        }
        const QString problem = hooks.CheckSingleError(
            {QStringLiteral("could not be stored"), QStringLiteral("Lost connection to server during query")});
        // An empty text means that exactly the expected error was shown, so the access to
        // messages[0] below is valid.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(hooks.messages[0].details.contains(QStringLiteral("SQLSTATE 08S01, error 2013")),
                 qPrintable(hooks.messages[0].details));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        QCOMPARE(window.Edit("Milestone")->text(), QStringLiteral("M2"));
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("my note"));
        QVERIFY(StoredIs("milestone", QStringLiteral("M1")));
        // The note belongs to the same Update, so it must not be stored when the UPDATE of the
        // issue fails.
        QCOMPARE(NoteCount(), 0);
    }

    // The server takes the UPDATE but keeps the row as shown (a trigger of its own): the user is
    // told that nothing was stored; the form and the note stay, and no note is stored.
    void rowKeptAsShownIsTold()
    {
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("CREATE TRIGGER `keep_row` BEFORE UPDATE ON `IssueData` FOR EACH ROW SET NEW.`milestone` = "
                           "OLD.`milestone`, NEW.`modified` = OLD.`modified`;")));
        const auto dropTrigger =
            qScopeGuard([] { TestDatabase::Execute(QStringLiteral("DROP TRIGGER IF EXISTS `keep_row`;")); });
        UiHooks hooks;
        MainWindowDriver window;
        EditIssue(window);
        window.Press("Change");
        const QString problem = hooks.CheckSingleError({QStringLiteral("took none of your changes")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        QCOMPARE(window.Edit("Milestone")->text(), QStringLiteral("M2"));
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("my note"));
        QVERIFY(StoredIs("milestone", QStringLiteral("M1")));
        QCOMPARE(NoteCount(), 0);
    }

    void serverFailsAtUpdate_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("server gone") << "unreachable"
                                     << "Can't connect to server";
        QTest::newRow("UPDATE refused") << "rejected"
                                        << "rejected by the test";
    }

    // The server is gone or refuses the UPDATE: the reason is shown, the form and the note stay.
    void serverFailsAtUpdate()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        UiHooks hooks;
        MainWindowDriver window;
        EditIssue(window);
        {
            // The fault lasts until the end of this block. The later press runs without it and can
            // therefore succeed.
            ServerFault failure(fault, QStringLiteral("IssueData"), QStringLiteral("UPDATE"));
            QVERIFY(failure.IsActive());
            window.Press("Change");
        }
        const QString problem = hooks.CheckSingleError({QStringLiteral("could not be stored"), reason});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(hooks.messages[0].details.contains(QStringLiteral("SQLSTATE")));
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ChangeButtons);
        QCOMPARE(window.Edit("Milestone")->text(), QStringLiteral("M2"));
        QCOMPARE(window.Notes()->toPlainText(), QStringLiteral("my note"));
        QVERIFY(StoredIs("milestone", QStringLiteral("M1")));
        QCOMPARE(NoteCount(), 0);

        // Back again, the same Update goes through, once.
        window.Press("Change");
        QCOMPARE(window.ButtonStates(), MainWindowDriver::ViewButtons);
        QVERIFY(StoredIs("milestone", QStringLiteral("M2")));
        // Exactly one note shows that the failed attempt left none behind and that the retry
        // stored it once.
        QCOMPARE(NoteCount(), 1);
    }
};

QTEST_MAIN(TestMainWindowCollision)
#include "tst_mainwindow_collision.moc"
