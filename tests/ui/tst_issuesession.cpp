/*
 * Drives an issue session against a test database, with a scripted view in place of a window, and
 * checks the mode, list, form and stored rows afterwards. Rows are laid down anew before each
 * test, and the tests rely on the two issues having ids 1 and 2. A started session is brought into
 * a mode by the calls a user's clicks would cause, its log and recorded signals are cleared, and
 * then one command or click is made and its traces are compared. Database work passes through the
 * view, which counts the thread it ran on.
 */
#include "support/IssueRows.h"
#include "support/TestDatabase.h"

#include "db/DatabaseError.h"
#include "model/IssueCodes.h"
#include "model/IssueDataItem.h"
#include "model/IssueUserList.h"
#include "ui/CommandMode.h"
#include "ui/DatabaseRunner.h"
#include "ui/IssueSession.h"
#include "ui/IssueSessionView.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <ctime>

namespace {

// The session's view without a window: the form is a set of values, and every
// call that shows or asks something is written to a log ("cleared", "shown 1",
// "ended", ...). Data operations run as the window runs them, off this thread.
class RecordingView : public IssueSessionView {
public:
    IssueFormValues form;
    QString notes;
    bool editable = false;
    QStringList log;
    // Given whenever the session asks about a collision. This default leaves the stored row alone,
    // so a test that wants another outcome must set it before sending the command.
    CollisionChoice collisionAnswer = CollisionChoice::BackToEditing;
    TypedWorkChoice typedWorkAnswer = TypedWorkChoice::KeepEditing;
    // RunDatabaseWork adds one to either this or the next counter per piece of work. Nothing
    // resets them, not even Enter, so they cover the session's whole life.
    int workOnThisThread = 0;
    int workOffThisThread = 0;

    IssueFormValues ReadForm() const override { return form; }
    QString GetNotesText() const override { return notes; }
    void SetNotesText(const QString& text) override { notes = text; }
    // The entries are joined without a separator, so any blank lines a test sees between them come
    // from the entries themselves.
    void ShowNotes(const QStringList& entries, bool) override { notes = entries.join(QString()); }
    void SetEditable(bool editableNow) override { editable = editableNow; }
    void ClearForm() override
    {
        // Only the form values go back to their defaults; the notes text and the editable flag are
        // left as they were.
        form = IssueFormValues();
        log.append(QStringLiteral("cleared"));
    }
    void ShowIssue(const CIssueDataItem& issue) override
    {
        form.title = issue.GetTitle();
        form.product = issue.GetProduct();
        form.component = issue.GetComponent();
        form.version = issue.GetVersion();
        form.platform = issue.GetPlatform();
        form.status = issue.m_nStatus;
        form.importance = issue.m_nImportance;
        // A missing person is passed on as id 0, which SetUser turns into an empty name.
        SetUser(form.reporter, form.reporterId, issue.GetReporter() ? issue.GetReporter()->m_nID : 0);
        SetUser(form.resolver, form.resolverId, issue.GetResolver() ? issue.GetResolver()->m_nID : 0);
        SetUser(form.confirmer, form.confirmerId, issue.GetConfirmer() ? issue.GetConfirmer()->m_nID : 0);
        log.append(QStringLiteral("shown %1").arg(issue.m_nID));
    }
    // Writes nothing to the log, so the "cleared" that tests see on entering New comes from
    // ClearForm alone.
    void SelectNewIssueDefaults(quint32 currentUserId) override
    {
        form.status = 1;
        form.importance = 1;
        SetUser(form.reporter, form.reporterId, currentUserId);
        SetUser(form.resolver, form.resolverId, currentUserId);
        SetUser(form.confirmer, form.confirmerId, currentUserId);
    }
    void FillUserBoxes(const CIssueUserList& users, bool keepChoices) override
    {
        // The names are rebuilt on each call, so a user no longer in the list is not resolved any
        // more. With keepChoices the ids and names already in the form stay exactly as they are,
        // even if a name has changed.
        m_Names.clear();
        for (int index = 0; index < users.GetSize(); ++index)
            m_Names.insert(users.GetAt(index)->m_nID, users.GetAt(index)->GetFullName().trimmed());
        if (!keepChoices) {
            SetUser(form.reporter, form.reporterId, 0);
            SetUser(form.resolver, form.resolverId, 0);
            SetUser(form.confirmer, form.confirmerId, 0);
        }
    }
    void SetAttachmentNames(const QString&) override {}
    void ShowStatus(const QString& text) override { log.append(QStringLiteral("status ") + text); }
    void ShowWarning(const QString& text) override { log.append(QStringLiteral("warning ") + text); }
    void ShowError(const QString& text) override { log.append(QStringLiteral("error ") + text); }
    void ShowDatabaseFailure(const QString& text, const DatabaseError&) override
    {
        log.append(QStringLiteral("failure ") + text);
    }
    CollisionChoice AskAboutCollision(const QList<IssueField>&, const CIssueDataItem& shown,
                                      const CIssueDataItem& stored, const CIssueUserList&) override
    {
        // Both titles go in through one arg call, so a title that itself contains a marker such as
        // %3 is not replaced in turn.
        log.append(QStringLiteral("collision %1: %2 / %3").arg(stored.m_nID).arg(shown.GetTitle(), stored.GetTitle()));
        return collisionAnswer;
    }
    void RunAttachmentsDialog(CIssueDataList&, CIssueDataItem& issue) override
    {
        log.append(QStringLiteral("attachments %1").arg(issue.m_nID));
    }
    void AddDroppedFiles(CIssueDataList&, CIssueDataItem&, const QStringList&) override {}
    void SaveIssueAsHtml(const CIssueDataItem& issue, const QString&) override
    {
        log.append(QStringLiteral("saved as %1").arg(issue.m_nID));
    }
    TypedWorkChoice AskAboutTypedWork(quint32 issueId) override
    {
        log.append(QStringLiteral("asked about typed work on %1").arg(issueId));
        return typedWorkAnswer;
    }
    bool AskToTakeBackDraft(quint32) override { return false; }
    void EndModalRun() override { log.append(QStringLiteral("ended")); }
    // Runs the work through RunOffUiThread and waits for it, so the caller sees a finished result
    // when this returns. The lambda may hold references to locals because Await hands back its
    // value before they go out of scope. The result is always true, so the session never meets a
    // refused run here.
    bool RunDatabaseWork(const WorkShown&, int, const std::function<void()>& work) override
    {
        QThread* caller = QThread::currentThread();
        const bool offThisThread = Await(RunOffUiThread([&] {
            work();
            return QThread::currentThread() != caller;
        }));
        // The conditional picks the counter itself, not a copy, so the increment lands in the
        // member.
        ++(offThisThread ? workOffThisThread : workOnThisThread);
        return true;
    }

private:
    // Keeps name and id in step. Id 0 means nobody; an id not in m_Names keeps its number but gets
    // an empty name, so FillUserBoxes has to come first for names to appear.
    void SetUser(QString& name, quint32& id, quint32 userId)
    {
        id = userId;
        name = userId != 0 ? m_Names.value(userId) : QString();
    }

    QHash<quint32, QString> m_Names;
};

// A session started as the window starts it, in Browse mode with issues 1 and 2 listed.
struct StartedSession {
    // Declared before the session, which takes a reference to it while being built. Members are
    // destroyed in reverse order, so the view also outlives the session.
    RecordingView view;
    CIssueSession session{view};
    // Has to be connected before the constructor body runs, or the change into the first Browse
    // mode would be missed and startEntersBrowseWithTheIssuesListed would count 0 instead of 1.
    QSignalSpy modes{&session, &CIssueSession::modeChanged};

    StartedSession()
    {
        // Begin is reached only if TakeStartReads returns true. A constructor cannot report a
        // failure to the test, so tests look at Started() afterwards.
        session.StartReads();
        if (session.TakeStartReads())
            session.Begin();
    }

    // Reaches a mode the way the user would: a click on issue 1, New, Change.
    void Enter(CommandMode mode)
    {
        // Change takes two steps, the click on issue 1 that leads to View and then the command.
        // Browse needs none, because a new session is already there; calling this on a session in
        // another mode would not bring it back.
        if (mode == CommandMode::ModeView || mode == CommandMode::ModeChange)
            session.OnClickIssueList(1);
        if (mode == CommandMode::ModeNew)
            session.DispatchCommand(Command::New);
        if (mode == CommandMode::ModeChange)
            session.DispatchCommand(Command::Change);
        // Drops what the way into the mode left behind, so that the log and the signal count hold
        // only the effects of the action under test.
        view.log.clear();
        modes.clear();
    }

    // Call it after Enter, since entering New clears the form. Status, importance and the three
    // people are not set here; they keep what SelectNewIssueDefaults chose.
    void FillValidIssue(const QString& title)
    {
        view.form.title = title;
        view.form.product = QStringLiteral("Client");
        view.form.component = QStringLiteral("Setup");
        view.form.version = QStringLiteral("1.0");
        view.form.platform = QStringLiteral("Linux");
    }
};

// Asks the database directly and not the session, so it tells what was really saved, whatever the
// form or list shows.
QString StoredTitle(quint32 id)
{
    return TestDatabase::QueryValue(QStringLiteral("SELECT `title` FROM `IssueData` WHERE `id` = %1;").arg(id));
}

} // namespace

// Lets a CommandMode travel in a QVariant, as the data columns and the arguments recorded by the
// signal spy need. The macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CommandMode)

class TestIssueSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The variable must be set before tzset, which makes the C library read it again; local
        // times then do not depend on the machine running the test.
        qputenv("TZ", "UTC");
        tzset();
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletIssueSession")));
    }

    void init()
    {
        // Qt Test calls init before every test function and every data row, so no row sees
        // another's changes. After the reset Alice is user 1 and Bruno user 2, the installer issue
        // is 1 and the one depending on it 2, and the next issue inserted becomes 3.
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Alice Moreau"), QStringLiteral("Bruno Keller")}));
        QVERIFY(
            IssueRows::AddIssue({.title = "Installer leaves a folder", .reporter = 1, .resolver = 2, .confirmer = 1}));
        QVERIFY(
            IssueRows::AddIssue({.title = "Depends on the installer", .reporter = 2, .resolver = 1, .confirmer = 2}));
    }

    void startEntersBrowseWithTheIssuesListed()
    {
        StartedSession started;
        QVERIFY(started.session.Started());
        QCOMPARE(started.session.CurrentMode(), CommandMode::ModeBrowse);
        QCOMPARE(started.session.ListModel().rowCount(), 2);
        // Column 1 holds the title and column 0 the id. Issue 2 is expected in row 0, since the
        // list starts with the newest issue.
        QCOMPARE(started.session.ListModel().index(0, 1).data().toString(), QStringLiteral("Depends on the installer"));
        // The Browse set-up ran in full although the first mode is Browse.
        QCOMPARE(started.modes.size(), 1);
        QVERIFY(started.view.log.contains(QStringLiteral("cleared")));
        QVERIFY(started.view.editable);
    }

    // Every command in every mode it can reach, as the mode table has it: the mode after
    // the command, whether the form is editable then, and what the view was told.
    void modeTable_data()
    {
        QTest::addColumn<CommandMode>("mode");
        // A plain int and not a closed set of commands, so that a row can also send a number such
        // as 4711.
        QTest::addColumn<int>("command");
        QTest::addColumn<CommandMode>("after");
        QTest::addColumn<bool>("editable");
        // Text to be found in the log. An empty string is stricter: the log must then have no
        // entry at all.
        QTest::addColumn<QString>("told");
        // Whether the command sets a mode up, seen as exactly one modeChanged signal. It can be
        // true with an unchanged log, as for Change in View.
        QTest::addColumn<bool>("setUp");

        using enum CommandMode;
        const std::pair<const char*, CommandMode> modes[] = {
            {"Browse", ModeBrowse}, {"New", ModeNew}, {"Change", ModeChange}, {"View", ModeView}};
        for (const auto& [name, mode] : modes) {
            // The loop yields ten rows: Refresh and "no selection" for all four modes, and
            // "selected" for Change and View only, because Enter selects no issue on the way to
            // Browse or New. "Refresh in View", for example, expects "cleared" and one signal,
            // while "Refresh in Browse" expects an empty log and none.
            const QByteArray in = QByteArray(" in ") + name;
            // Refresh: Browse, with the set-up skipped when already there (the typed criteria stay).
            QTest::newRow("Refresh" + in) << mode << Command::Refresh << ModeBrowse << true
                                          << (mode == ModeBrowse ? "" : "cleared") << (mode != ModeBrowse);
            // -1: Browse, with the set-up skipped when already there.
            QTest::newRow("no selection" + in) << mode << Command::NoSelection << ModeBrowse << true
                                               << (mode == ModeBrowse ? "" : "cleared") << (mode != ModeBrowse);
            // 1: the selected issue is shown, then View unless already there.
            if (mode != ModeBrowse && mode != ModeNew)
                QTest::newRow("selected" + in)
                    << mode << Command::Selected << ModeView << false << "shown 1" << (mode != ModeView);
        }
        QTest::newRow("Search in Browse, nothing typed")
            << ModeBrowse << Command::Search << ModeBrowse << true << "" << false;
        QTest::newRow("New in Browse") << ModeBrowse << Command::New << ModeNew << true << "cleared" << true;
        QTest::newRow("New in Change") << ModeChange << Command::New << ModeNew << true << "cleared" << true;
        QTest::newRow("New in View") << ModeView << Command::New << ModeNew << true << "cleared" << true;
        // Command::New means insert once the session is in New. The empty title stops it with a
        // warning, and the mode stays so the user can go on typing.
        QTest::newRow("Insert of an empty form")
            << ModeNew << Command::New << ModeNew << true << "warning Error: Title field cannot be empty!" << false;
        QTest::newRow("Change in View") << ModeView << Command::Change << ModeChange << true << "" << true;
        QTest::newRow("Change in Browse, no issue")
            << ModeBrowse << Command::Change << ModeBrowse << true << "" << false;
        // Command::Change saves when already in Change. With nothing edited it still returns to
        // View and shows the issue again.
        QTest::newRow("Update unchanged") << ModeChange << Command::Change << ModeView << false << "shown 1" << true;
        QTest::newRow("Save as in View") << ModeView << Command::SaveAs << ModeView << false << "saved as 1" << false;
        QTest::newRow("Print in View") << ModeView << Command::Print << ModeView << false << "" << false;
        QTest::newRow("Attachments in View")
            << ModeView << Command::Attachments << ModeView << false << "attachments 1" << false;
        QTest::newRow("Attachments in Change")
            << ModeChange << Command::Attachments << ModeChange << true << "attachments 1" << false;
        // Command::Exit depends on the mode: in New and Change it cancels to Browse, in Browse and
        // View it ends the modal run and leaves the mode alone.
        QTest::newRow("Cancel in New") << ModeNew << Command::Exit << ModeBrowse << true << "cleared" << true;
        QTest::newRow("Cancel in Change") << ModeChange << Command::Exit << ModeBrowse << true << "cleared" << true;
        QTest::newRow("Exit in Browse") << ModeBrowse << Command::Exit << ModeBrowse << true << "ended" << false;
        QTest::newRow("Exit in View") << ModeView << Command::Exit << ModeView << false << "ended" << false;
        QTest::newRow("another number") << ModeView << 4711 << ModeBrowse << true << "cleared" << true;
    }

    void modeTable()
    {
        QFETCH(CommandMode, mode);
        QFETCH(int, command);
        QFETCH(CommandMode, after);
        QFETCH(bool, editable);
        QFETCH(QString, told);
        QFETCH(bool, setUp);
        StartedSession started;
        QVERIFY(started.session.Started());
        started.Enter(mode);
        // Confirms the starting point, so that a failure on the way into the mode is not taken for
        // a fault of the command.
        QCOMPARE(started.session.CurrentMode(), mode);

        started.session.DispatchCommand(command);
        QCOMPARE(started.session.CurrentMode(), after);
        QCOMPARE(started.view.editable, editable);
        if (told.isEmpty())
            QCOMPARE(started.view.log, QStringList());
        else
            QVERIFY2(!started.view.log.filter(told).isEmpty(), qPrintable(started.view.log.join(u'|')));
        // A count and not just a check for presence, so a set-up that ran twice fails as well.
        QCOMPARE(started.modes.size(), setUp ? 1 : 0);
        if (setUp)
            QCOMPARE(started.modes.first().first().value<CommandMode>(), after);
    }

    // A click on a row shows its issue in View, from any mode and without saving; a click on
    // empty space enters Browse with the form cleared, also from Browse.
    void clickOnTheList_data()
    {
        QTest::addColumn<CommandMode>("mode");
        // The id of the clicked row's issue, or 0 for empty space.
        QTest::addColumn<quint32>("clicked");
        QTest::addColumn<CommandMode>("after");
        QTest::addColumn<QString>("told");
        using enum CommandMode;
        QTest::newRow("row in Browse") << ModeBrowse << 2u << ModeView << "shown 2";
        QTest::newRow("row in New") << ModeNew << 2u << ModeView << "shown 2";
        QTest::newRow("row in Change") << ModeChange << 2u << ModeView << "shown 2";
        QTest::newRow("same row in View") << ModeView << 1u << ModeView << "shown 1";
        QTest::newRow("empty space in View") << ModeView << 0u << ModeBrowse << "cleared";
        QTest::newRow("empty space in Browse") << ModeBrowse << 0u << ModeBrowse << "cleared";
    }

    void clickOnTheList()
    {
        QFETCH(CommandMode, mode);
        QFETCH(quint32, clicked);
        QFETCH(CommandMode, after);
        QFETCH(QString, told);
        StartedSession started;
        started.Enter(mode);
        started.session.OnClickIssueList(clicked);
        QCOMPARE(started.session.CurrentMode(), after);
        // Unlike the filter in modeTable, this wants a whole log entry equal to the text, so
        // "shown 2" would not match "shown 21".
        QVERIFY2(started.view.log.contains(told), qPrintable(started.view.log.join(u'|')));
        const CIssueDataItem* selected = started.session.SelectedIssue();
        // No selection is compared as 0, which is also the value of a click on empty space, so one
        // check serves both kinds of row.
        QCOMPARE(selected ? selected->m_nID : 0u, clicked);
        // The reads ran off this thread.
        QCOMPARE(started.view.workOnThisThread, 0);
    }

    // Insert stores the issue and the typed note off this thread; the list shows it first
    // and the issue is shown in View with its thread.
    void insertStoresTheIssueAndItsNote()
    {
        StartedSession started;
        started.Enter(CommandMode::ModeNew);
        started.FillValidIssue(QStringLiteral("Crash on start"));
        started.view.notes = QStringLiteral("  Seen twice.\n");
        started.session.DispatchCommand(Command::New);

        QCOMPARE(started.session.CurrentMode(), CommandMode::ModeView);
        // The two issues stored by init have ids 1 and 2, so the inserted one is 3.
        QCOMPARE(StoredTitle(3), QStringLiteral("Crash on start"));
        QCOMPARE(IssueRows::Count(QStringLiteral("IssueNote")), 1);
        QCOMPARE(started.session.ListModel().index(0, 0).data().toString(), QStringLiteral("3"));
        QVERIFY(started.session.SelectedIssue());
        QCOMPARE(started.session.SelectedIssue()->GetNoteList().GetSize(), 1);
        // The typed text had two leading spaces and a line break at its end. The thread shows it
        // trimmed, below its "wrote:" heading and followed by a blank line.
        QVERIFY(started.view.notes.endsWith(QStringLiteral(" wrote:\n\nSeen twice.\n\n")));
        QCOMPARE(started.view.workOnThisThread, 0);
        // Counts from the construction of the session, so any additional database work sent
        // through the view, at the start or during the insert, changes this number.
        QCOMPARE(started.view.workOffThisThread, 2);
    }

    // Someone else changed the issue while it was edited: the user decides.
    void updateAfterAnotherChange_data()
    {
        QTest::addColumn<IssueSessionView::CollisionChoice>("answer");
        QTest::addColumn<CommandMode>("after");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("formTitle");
        using Choice = IssueSessionView::CollisionChoice;
        // Keeping mine overwrites the other title and ends in View. Taking theirs leaves the row
        // and puts its title into the form; going back leaves both as they are. These two stay in
        // Change.
        QTest::newRow("keep mine") << Choice::KeepMine << CommandMode::ModeView << "Mine"
                                   << "Mine";
        QTest::newRow("take theirs") << Choice::TakeTheirs << CommandMode::ModeChange << "Theirs"
                                     << "Theirs";
        QTest::newRow("back to editing") << Choice::BackToEditing << CommandMode::ModeChange << "Theirs"
                                         << "Mine";
    }

    void updateAfterAnotherChange()
    {
        QFETCH(IssueSessionView::CollisionChoice, answer);
        QFETCH(CommandMode, after);
        QFETCH(QString, stored);
        QFETCH(QString, formTitle);
        StartedSession started;
        started.Enter(CommandMode::ModeChange);
        // Has to follow Enter: the session has by then read the old title, and only this makes the
        // stored row differ from what it knows.
        QVERIFY(TestDatabase::Execute(QStringLiteral("UPDATE `IssueData` SET `title` = 'Theirs' WHERE `id` = 1;")));
        started.view.form.title = QStringLiteral("Mine");
        started.view.collisionAnswer = answer;
        started.session.DispatchCommand(Command::Change);

        // The first title is the one the session had loaded, not the "Mine" typed into the form;
        // the second is what the database holds now.
        QVERIFY2(started.view.log.contains(QStringLiteral("collision 1: Installer leaves a folder / Theirs")),
                 qPrintable(started.view.log.join(u'|')));
        QCOMPARE(started.session.CurrentMode(), after);
        QCOMPARE(StoredTitle(1), stored);
        QCOMPARE(started.view.form.title, formTitle);
        QCOMPARE(started.view.workOnThisThread, 0);
    }

    // The issue was deleted meanwhile: the user is told, the list is read again, Browse.
    void updateOfADeletedIssue()
    {
        StartedSession started;
        started.Enter(CommandMode::ModeChange);
        // Done after the session has opened the issue for editing, so it learns of the deletion
        // only when it saves.
        QVERIFY(TestDatabase::Execute(QStringLiteral("DELETE FROM `IssueData` WHERE `id` = 1;")));
        started.session.DispatchCommand(Command::Change);
        QVERIFY(!started.view.log.filter(QStringLiteral("warning Issue 1 was deleted by someone else")).isEmpty());
        QCOMPARE(started.session.CurrentMode(), CommandMode::ModeBrowse);
        // One row left of two shows that the list was read from the database again and not just
        // kept.
        QCOMPARE(started.session.ListModel().rowCount(), 1);
        QVERIFY(!started.session.SelectedIssue());
    }
};

// A QCoreApplication is enough, since the recording view contains no widgets.
QTEST_GUILESS_MAIN(TestIssueSession)
#include "tst_issuesession.moc"
