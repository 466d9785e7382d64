#include "TableLock.h"

#include "TestDatabase.h"

TableLock::TableLock()
{
    m_bHeld = m_Holder.Connect() && m_Holder.ExecuteSQL(QStringLiteral("LOCK TABLES `IssueData` WRITE;"));
}

bool TableLock::IsWaitedFor(const QString& verb) const
{
    const QString waiting =
        QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE `DB` = '%1' AND "
                       "`STATE` = 'Waiting for table metadata lock' AND `INFO` LIKE '%2 %IssueData%'")
            .arg(TestDatabase::Name(), verb);
    return TestDatabase::QueryValue(waiting) == u"1";
}

bool TableLock::Release()
{
    return m_Holder.ExecuteSQL(QStringLiteral("UNLOCK TABLES;"));
}
