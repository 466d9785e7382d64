#include "model/ReadBack.h"

#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/Statements.h"
#include "model/Timestamp.h"

bool InsertAndReadBack(CDatabaseConnector& db, const QString& statement, const char16_t* table, quint32& id,
                       qint64* modified, const QByteArray* parameter)
{
    if (!(parameter ? db.ExecuteSQL(statement, *parameter) : db.ExecuteSQL(statement)))
        return false;
    quint32 newId = 0;
    {
        CDatabaseRecordset reader(db.GetConnectionHandle());
        if (!reader.Open(FormatSQL(Sql::SelectLastInsertId, {table})) || reader.GetRowCount() != 1 ||
            !reader.GetFieldValue(1, newId) || newId == 0)
            return false;
    }
    id = newId;
    if (modified)
        ReadBackModified(db, table, newId, *modified);
    return true;
}

void ReadBackModified(CDatabaseConnector& db, const char16_t* table, quint32 id, qint64& time)
{
    CDatabaseRecordset reader(db.GetConnectionHandle());
    SQL_TIMESTAMP_STRUCT stamp{};
    if (reader.Open(FormatSQL(Sql::SelectModified, {table, id})) && reader.GetRowCount() == 1 &&
        reader.GetFieldValue(1, stamp))
        time = TimestampToTime(stamp);
}
