/*
 * Makes the test server fail while an object lives. RejectedStatements changes the server itself,
 * while UnreachableServer and RefusedLogin change the stored connection settings; each destructor
 * undoes the change. The settings are rewritten for the database that TestDatabase::Name() gives,
 * so TestDatabase::Prepare has to come first.
 */
#include "ServerFaults.h"

#include "TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/Password.h"
#include "db/ProfileStore.h"

namespace {
int& AttemptCount()
{
    // One counter serves the whole process and each new UnreachableServer sets it back to 0, so
    // two alive at once would disturb each other's count.
    static int count = 0;
    return count;
}

int CountAttempt(const ConnectionFailure&)
{
    ++AttemptCount();
    return 0;
}
} // namespace

RejectedStatements::RejectedStatements(const QString& table, const QString& kind)
    : m_strTrigger(QStringLiteral("reject_%1_%2").arg(kind.toLower(), table))
{
    m_bActive =
        TestDatabase::Execute(QStringLiteral("CREATE TRIGGER `%1` BEFORE %2 ON `%3` FOR EACH ROW "
                                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'rejected by the test';")
                                  .arg(m_strTrigger, kind, table));
}

RejectedStatements::~RejectedStatements()
{
    // IF EXISTS keeps this harmless when the constructor could not create the trigger.
    TestDatabase::Execute(QStringLiteral("DROP TRIGGER IF EXISTS `%1`;").arg(m_strTrigger));
}

UnreachableServer::UnreachableServer() : m_Prompt(CountAttempt)
{
    AttemptCount() = 0;
    // Nothing listens on port 1 of the loopback address: the attempt is refused at once.
    WriteProfileString(Profile::Section, QStringLiteral("hostport"), QStringLiteral("1"));
}

UnreachableServer::~UnreachableServer()
{
    TestDatabase::WriteConnectionSettings(TestDatabase::Name());
}

int UnreachableServer::Attempts() const
{
    return AttemptCount();
}

RefusedLogin::RefusedLogin()
{
    SavePassword(QStringLiteral("wrong"));
}

RefusedLogin::~RefusedLogin()
{
    TestDatabase::WriteConnectionSettings(TestDatabase::Name());
}

ServerFault::ServerFault(const QString& fault, const QString& table, const QString& kind)
{
    // Any other fault name leaves both members empty, so IsActive returns false and a misspelled
    // data row can be noticed.
    if (fault == u"unreachable")
        m_unreachable.emplace();
    else if (fault == u"rejected")
        m_rejected.emplace(table, kind);
}

bool ServerFault::IsActive() const
{
    return m_unreachable.has_value() || (m_rejected && m_rejected->IsActive());
}
