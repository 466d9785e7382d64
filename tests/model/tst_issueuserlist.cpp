/*
 * Tests the user list against a real database table, from identifying the account that runs the
 * process to loading, inserting, finding and updating users. Rows are mostly planted with plain
 * SQL and then read through the list, or written through the list and then checked with plain SQL,
 * so that an error in reading is not hidden by the same error in writing. The tests share one
 * table, which is emptied before each of them, and some change its columns or make the server fail
 * for a while. Where a call fails, the return value, the list in memory and the caller's item are
 * checked as well.
 */
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/ServerFaults.h"
#include "support/TestAccount.h"
#include "support/TestDatabase.h"

#include "model/IssueUserList.h"

#include <QScopeGuard>
#include <QTest>

namespace {

// Counts rows in the table, whatever a list in memory holds, so a test can tell whether a user was
// really added.
int StoredUserCount()
{
    return IssueRows::Count(QStringLiteral("IssueUser"));
}

// Adds a row without going through the list under test and returns its id, which is the highest
// one as long as ids ascend and nothing else inserts in between. Apostrophes are doubled in the
// name only: O'Brien is sent as O''Brien, while the address goes into the statement as it is and
// must not contain one.
quint32 StoreUser(const QString& name, const QString& address = QString(), int notification = 0)
{
    TestDatabase::Execute(QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, '%1', '%2', %3);")
                              .arg(QString(name).replace(u'\'', QStringLiteral("''")), address)
                              .arg(notification));
    return TestDatabase::QueryValue(QStringLiteral("SELECT MAX(`id`) FROM `IssueUser`;")).toUInt();
}

// Full names in list order, so that one comparison checks content, order and size together. The
// placeholder that LoadAll adds shows up as a single space.
QStringList Names(const CIssueUserList& users)
{
    QStringList names;
    for (int i = 0; i < users.GetSize(); ++i)
        names.append(users.GetAt(i)->GetFullName());
    return names;
}

// Builds an item in memory only. It gets its id from InsertUser, or from SetID where a test aims
// at an existing row.
CIssueUserItem NewUser(const QString& name, const QString& address = QString(), bool notification = false)
{
    CIssueUserItem user;
    user.SetFullName(name);
    user.SetEmailAddress(address);
    user.SetNotification(notification);
    return user;
}

} // namespace

// QVERIFY and QCOMPARE leave the running function at the first failure, so anything that must be
// undone has to be undone before the checks or by an object's destructor.
class TestIssueUserList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestUsers")));
        // The identification tests compare with this name and store rows under it, so an empty one
        // would make them meaningless.
        QVERIFY(!AccountOfThisProcess().isEmpty());
    }

    // Qt Test runs this before every test function and again before each of its data rows.
    // Numbering has to start afresh too: loadAllOrdersByFullName expects id 1 for the first row it
    // stores.
    void init() { QVERIFY(TestDatabase::Reset()); }

    // A name and an address of more bytes than a first read takes (in columns made wider, as
    // another tool's table may have them) come back whole.
    void longNameAndAddressComeBackWhole_data()
    {
        // Counts characters, not bytes: all but the last take four bytes and the last takes one.
        // So 255 gives 254 * 4 + 1 = 1,017 bytes and 700 gives 2,797.
        QTest::addColumn<int>("characters");
        QTest::newRow("255, the schema's widest") << 255;
        QTest::newRow("256: 1,021 bytes") << 256;
        QTest::newRow("700") << 700;
    }

    void longNameAndAddressComeBackWhole()
    {
        QFETCH(int, characters);
        const auto restore = qScopeGuard([] {
            TestDatabase::Execute(QStringLiteral("ALTER TABLE `IssueUser` MODIFY `fullname` VARCHAR(255) NOT NULL "
                                                 "DEFAULT '', MODIFY `emailaddr` VARCHAR(255) NOT NULL DEFAULT '';"));
        });
        QVERIFY(TestDatabase::Execute(QStringLiteral("ALTER TABLE `IssueUser` MODIFY `fullname` VARCHAR(1000) NOT "
                                                     "NULL DEFAULT '', MODIFY `emailaddr` VARCHAR(1000) NOT NULL "
                                                     "DEFAULT '';")));
        // Four UTF-8 bytes each.
        const QString name = QStringLiteral("\U0001F600").repeated(characters - 1) + u'n';
        // Differs from the name in the repeated character and in the last letter, so that swapped
        // columns or a lost final byte would show.
        const QString address = QStringLiteral("\U0001F60E").repeated(characters - 1) + u'a';
        CIssueUserItem user;
        user.SetFullName(name);
        user.SetEmailAddress(address);
        CIssueUserList users;
        QVERIFY(users.InsertUser(user));
        QVERIFY(users.LoadAll());
        const CIssueUserItem* loaded = users.FindUserByID(user.m_nID);
        QVERIFY(loaded);
        QCOMPARE(loaded->GetFullName(), name);
        QCOMPARE(loaded->GetEmailAddress(), address);
    }

    // The account comes from the password database, whatever the environment says.
    void firstStartRegistersTheAccount()
    {
        // The environment belongs to the process, so both values stay set for the tests that run
        // after this one.
        qputenv("USER", "someone-else");
        qputenv("LOGNAME", "someone-else");
        CIssueUserList users;
        QVERIFY(users.IdentifyCurrentUser());
        const QString account = AccountOfThisProcess();
        QCOMPARE(users.GetCurrentUserName(), account);
        QVERIFY(users.GetCurrentUserID() != 0);
        QVERIFY(users.GetCurrentUserEmail().isEmpty());
        QCOMPARE(StoredUserCount(), 1);
        const quint32 id = users.GetCurrentUserID();
        const QString table = QStringLiteral("IssueUser");
        QCOMPARE(ModelFixtures::RowValue(table, QStringLiteral("`fullname`"), id), account);
        // CONCAT gives NULL as soon as one part is NULL, so "[] 0" proves that the address is
        // stored as an empty string and that notification is off.
        QCOMPARE(ModelFixtures::RowValue(table, QStringLiteral("CONCAT('[', `emailaddr`, '] ', `notification`)"), id),
                 QStringLiteral("[] 0"));

        // A second list stands for the next start of the program: it has to find the row that the
        // first one added, not add another.
        CIssueUserList nextStart;
        QVERIFY(nextStart.IdentifyCurrentUser());
        QCOMPARE(nextStart.GetCurrentUserID(), users.GetCurrentUserID());
        QCOMPARE(StoredUserCount(), 1);
    }

    // The row of another user comes first, so the expected id is not simply the lowest in the
    // table. The last check shows that the lookup by name finds nobody when two rows match, so
    // identification cannot rest on that lookup alone.
    void registeredTwiceTheOldestRowIsTheAccount()
    {
        StoreUser(QStringLiteral("someone"));
        const quint32 oldest = StoreUser(AccountOfThisProcess());
        StoreUser(AccountOfThisProcess());
        CIssueUserList users;
        QVERIFY(users.IdentifyCurrentUser());
        QCOMPARE(users.GetCurrentUserID(), oldest);
        QCOMPARE(StoredUserCount(), 3);
        QVERIFY(!users.FindUserByName(AccountOfThisProcess(), CIssueUserList::FromDatabase{}));
    }

    // Stored by another tool, or before the account was renamed: the row is the
    // account's, no second row is added.
    void accountStoredInOtherLetterCaseIsTheCurrentUser()
    {
        const QString account = AccountOfThisProcess();
        const QString stored = SwapLetterCase(account);
        // A name made of digits, for example, is the same after swapping, and the test would only
        // repeat the exact match.
        if (stored == account)
            QSKIP("the account name has no letters");
        StoreUser(QStringLiteral("someone"));
        const quint32 id = StoreUser(stored);
        CIssueUserList users;
        QVERIFY(users.IdentifyCurrentUser());
        QCOMPARE(users.GetCurrentUserID(), id);
        // The name reported is the account's own spelling, not the one in the row.
        QCOMPARE(users.GetCurrentUserName(), account);
        QCOMPARE(StoredUserCount(), 2);
    }

    // LoadAll rebuilds the list, but the current user's id, name and address must outlast that,
    // and the id must still lead to an item in the new list.
    void currentUserSurvivesLoadAll()
    {
        CIssueUserList users;
        QVERIFY(users.IdentifyCurrentUser());
        users.SetCurrentUserEmail(QStringLiteral("me@example.org"));
        QVERIFY(users.LoadAll());
        QCOMPARE(users.GetCurrentUserName(), AccountOfThisProcess());
        QCOMPARE(users.GetCurrentUserEmail(), QStringLiteral("me@example.org"));
        QVERIFY(users.FindUserByID(users.GetCurrentUserID()));
    }

    // After LoadAll the list holds one item more than the table has rows: a placeholder with id 0
    // and a single space as its name. FindUserByID(0) returns that very element, as the comparison
    // is between pointers.
    void loadAllOfAnEmptyTableGivesThePlaceholder()
    {
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        QCOMPARE(users.GetSize(), 1);
        const CIssueUserItem* placeholder = users.GetAt(0);
        QCOMPARE(placeholder->GetFullName(), QStringLiteral(" "));
        QCOMPARE(placeholder->GetID(), 0u);
        QVERIFY(placeholder->GetEmailAddress().isEmpty());
        QVERIFY(!placeholder->GetNotification());
        QCOMPARE(users.FindUserByID(0), placeholder);
    }

    void loadAllOrdersByFullName()
    {
        // Stored out of order on purpose: by id the list would read charlie, Alice, bob.
        StoreUser(QStringLiteral("charlie"), QStringLiteral("c@example.org"), 1);
        StoreUser(QStringLiteral("Alice"));
        StoreUser(QStringLiteral("bob"));
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        QCOMPARE(Names(users), QStringList({QStringLiteral(" "), QStringLiteral("Alice"), QStringLiteral("bob"),
                                            QStringLiteral("charlie")}));
        const CIssueUserItem* charlie = users.GetAt(3);
        QCOMPARE(charlie->GetID(), 1u);
        QCOMPARE(charlie->GetEmailAddress(), QStringLiteral("c@example.org"));
        QVERIFY(charlie->GetNotification());
        // A second load replaces the items, so the size stays at three users and the placeholder
        // instead of growing.
        QVERIFY(users.LoadAll());
        QCOMPARE(users.GetSize(), 4);
    }

    // Read whole, so that it is kept as stored unless the user edits it.
    void longAddressIsReadWhole()
    {
        QVERIFY(TestDatabase::Execute(QStringLiteral("ALTER TABLE `IssueUser` MODIFY `emailaddr` VARCHAR(400);")));
        const QString address = QString(300, u'a');
        StoreUser(QStringLiteral("Long"), address);
        CIssueUserList users;
        // The result is kept and checked only after the column has its old width again, as a
        // failed check here would leave it wide for later tests. The table is emptied first
        // because 300 characters do not fit into VARCHAR(255).
        const bool loaded = users.LoadAll();
        QVERIFY(TestDatabase::Reset());
        QVERIFY(TestDatabase::Execute(QStringLiteral("ALTER TABLE `IssueUser` MODIFY `emailaddr` VARCHAR(255);")));
        QVERIFY(loaded);
        QCOMPARE(users.GetSize(), 2);
        QCOMPARE(users.GetAt(1)->GetEmailAddress(), address);
    }

    // A name longer than 255 UTF-16 units (the column counts characters) is read whole.
    void longNameIsReadWhole()
    {
        // 200 characters fit the column, yet they take 400 UTF-16 units and 800 UTF-8 bytes, so a
        // buffer sized by the column's 255 would be too short.
        const QString name = QStringLiteral(u"\U0001F600").repeated(200);
        StoreUser(name, QString());
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        QCOMPARE(users.GetSize(), 2);
        QCOMPARE(users.GetAt(1)->GetFullName(), name);
    }

    void namesRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("apostrophe") << QStringLiteral("O'Brien");
        QTest::newRow("backslash before apostrophe") << QStringLiteral("a\\'b");
        // Where the server reads a backslash as an escape, an unescaped one here would swallow the
        // quote that closes the literal.
        QTest::newRow("trailing backslash") << QStringLiteral("DOMAIN\\");
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
        QTest::newRow("LIKE characters") << QStringLiteral("100%_sure");
        QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ñandú 名前");
    }

    // Follows one user along three ways: the copy that InsertUser puts into the list, the lookup
    // in the table, and the list after a reload. The address has an apostrophe in every row, so it
    // needs the same care as the name.
    void namesRoundTrip()
    {
        QFETCH(QString, name);
        CIssueUserList users;
        CIssueUserItem user = NewUser(name, QStringLiteral("o'b@example.org"), true);
        QVERIFY(users.InsertUser(user));
        QVERIFY(user.GetID() != 0);
        // No placeholder yet, since only LoadAll adds it.
        QCOMPARE(users.GetSize(), 1);
        QCOMPARE(users.GetAt(0)->GetID(), user.GetID());
        QCOMPARE(users.GetAt(0)->GetFullName(), name);

        const auto stored = users.FindUserByName(name, CIssueUserList::FromDatabase{});
        QVERIFY(stored);
        QCOMPARE(stored->GetID(), user.GetID());
        QCOMPARE(stored->GetFullName(), name);
        QCOMPARE(stored->GetEmailAddress(), QStringLiteral("o'b@example.org"));
        QVERIFY(stored->GetNotification());

        QVERIFY(users.LoadAll());
        const CIssueUserItem* loaded = users.FindUserByName(name);
        QVERIFY(loaded);
        QCOMPARE(loaded->GetID(), user.GetID());
    }

    // A new user goes before even the placeholder, regardless of the name order that LoadAll
    // produces. The list keeps its own copy, so later changes to the caller's item do not reach
    // it.
    void insertPutsTheCopyInFront()
    {
        StoreUser(QStringLiteral("Alice"));
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        CIssueUserItem user = NewUser(QStringLiteral("Zed"));
        QVERIFY(users.InsertUser(user));
        QCOMPARE(Names(users), QStringList({QStringLiteral("Zed"), QStringLiteral(" "), QStringLiteral("Alice")}));
        user.SetFullName(QStringLiteral("changed"));
        QCOMPARE(users.GetAt(0)->GetFullName(), QStringLiteral("Zed"));
    }

    void findUserByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << QStringLiteral("Alice Smith") << true;
        QTest::newRow("other letter case") << QStringLiteral("alice smith") << false;
        QTest::newRow("prefix") << QStringLiteral("Alice") << false;
        QTest::newRow("trailing space") << QStringLiteral("Alice Smith ") << false;
        // An empty name must not lead to the placeholder, whose name is a space.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("not stored") << QStringLiteral("Bob") << false;
    }

    // The lookup in memory compares exactly, unlike the one in the database, which accepts another
    // letter case.
    void findUserByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        const quint32 id = StoreUser(QStringLiteral("Alice Smith"));
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        const CIssueUserItem* user = users.FindUserByName(name);
        QCOMPARE(user != nullptr, found);
        if (found)
            QCOMPARE(user->GetID(), id);
    }

    void findUserByNameInTheDatabase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("one row") << QStringLiteral("Alice") << true;
        // The server's comparison ignores letter case.
        QTest::newRow("other letter case") << QStringLiteral("aLICE") << true;
        // Two matches are ambiguous, and the lookup then returns nothing instead of picking one.
        QTest::newRow("two rows") << QStringLiteral("Twice") << false;
        QTest::newRow("no row") << QStringLiteral("Nobody") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void findUserByNameInTheDatabase()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        const quint32 alice = StoreUser(QStringLiteral("Alice"), QStringLiteral("a@example.org"), 1);
        StoreUser(QStringLiteral("Twice"));
        StoreUser(QStringLiteral("Twice"));
        // Never loaded, so what is found can only come from the table.
        const CIssueUserList users;
        const auto user = users.FindUserByName(name, CIssueUserList::FromDatabase{});
        QCOMPARE(user != nullptr, found);
        if (found) {
            QCOMPARE(user->GetID(), alice);
            QCOMPARE(user->GetEmailAddress(), QStringLiteral("a@example.org"));
            QVERIFY(user->GetNotification());
        }
    }

    void update_data() { ModelFixtures::AddUpdateTargetRows(); }

    // UpdateUser writes the row whether or not the list holds the user. Its result also depends on
    // the list: with inTheList false the row is changed and the call still returns false.
    void update()
    {
        QFETCH(bool, inTheList);
        QFETCH(bool, theElementItself);
        const quint32 id = StoreUser(QStringLiteral("Alice"));
        CIssueUserList users;
        if (inTheList)
            QVERIFY(users.LoadAll());
        CIssueUserItem changed = NewUser(QStringLiteral("Alice B."), QStringLiteral("ab@example.org"), true);
        changed.SetID(id);
        CIssueUserItem* element = users.FindUserByID(id);
        // Here the argument is the list's own element, so the update has to cope with source and
        // target being the same object.
        if (theElementItself) {
            QVERIFY(element);
            element->CopyFrom(changed);
            QVERIFY(users.UpdateUser(*element));
        } else {
            QCOMPARE(users.UpdateUser(changed), inTheList);
        }
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral(
                     "SELECT CONCAT(`fullname`, '|', `emailaddr`, '|', `notification`) FROM `IssueUser`;")),
                 QStringLiteral("Alice B.|ab@example.org|1"));
        if (inTheList) {
            const CIssueUserItem* updated = users.FindUserByID(id);
            QVERIFY(updated);
            QCOMPARE(updated->GetFullName(), QStringLiteral("Alice B."));
            QCOMPARE(updated->GetEmailAddress(), QStringLiteral("ab@example.org"));
            QVERIFY(updated->GetNotification());
        }
    }

    void failedStatementChangesNothing_data() { ModelFixtures::AddFailureRows({"INSERT", "UPDATE"}); }

    void failedStatementChangesNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        const quint32 id = StoreUser(QStringLiteral("Alice"));
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        CIssueUserItem user = NewUser(QStringLiteral("Alice B."));
        // An update needs the id of the stored row. For an insert, 77 is an arbitrary mark that
        // must still be there after the failure, showing that the caller's item got no new id.
        user.SetID(operation == u"UPDATE" ? id : 77);
        {
            // The fault object lives in this block only, so the queries below run after it is
            // gone.
            ServerFault failure(fault, QStringLiteral("IssueUser"), operation);
            QVERIFY(failure.IsActive());
            QVERIFY(!(operation == u"INSERT" ? users.InsertUser(user) : users.UpdateUser(user)));
        }
        QCOMPARE(user.GetID(), operation == u"UPDATE" ? id : 77u);
        QCOMPARE(Names(users), QStringList({QStringLiteral(" "), QStringLiteral("Alice")}));
        QCOMPARE(StoredUserCount(), 1);
        QCOMPARE(TestDatabase::QueryValue(QStringLiteral("SELECT `fullname` FROM `IssueUser`;")),
                 QStringLiteral("Alice"));
    }

    // With an empty table, identification has to insert a row. If the server refuses, the id stays
    // 0 and no half-registered user is left in the list.
    void rejectedRegistrationIsNoIdentification()
    {
        RejectedStatements rejected(QStringLiteral("IssueUser"), QStringLiteral("INSERT"));
        QVERIFY(rejected.IsActive());
        CIssueUserList users;
        QVERIFY(!users.IdentifyCurrentUser());
        QCOMPARE(users.GetCurrentUserID(), 0u);
        QCOMPARE(users.GetSize(), 0);
    }

    void withoutConnectionNothingIsFound()
    {
        StoreUser(QStringLiteral("Alice"));
        CIssueUserList users;
        QVERIFY(users.LoadAll());
        UnreachableServer server;
        // The list still holds Alice at this point, so finding nobody shows that the lookup does
        // not fall back on memory.
        QVERIFY(!users.FindUserByName(QStringLiteral("Alice"), CIssueUserList::FromDatabase{}));
        QVERIFY(!users.IdentifyCurrentUser());
        QCOMPARE(users.GetCurrentUserID(), 0u);
        QVERIFY(!users.LoadAll());
        // A failed load does not keep the earlier users: Alice is gone and just the placeholder
        // remains.
        QCOMPARE(Names(users), QStringList({QStringLiteral(" ")}));
        // Makes sure that the calls failed while trying to connect, not before they got that far.
        QVERIFY(server.Attempts() > 0);
    }
};

// Supplies a main function without a GUI application. The moc output is included after it because
// a class with Q_OBJECT defined in a source file needs its meta-object code in the same unit.
QTEST_GUILESS_MAIN(TestIssueUserList)
#include "tst_issueuserlist.moc"
