#include "model/ReadBack.h"

#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "db/StatementCancel.h"
#include "model/Statements.h"
#include "model/Timestamp.h"

#include <optional>

namespace {

enum class Found { Yes, No, Unknown };

// The find of an insert whose outcome could not be learnt yet.
QString& OpenQuestion()
{
    static QString find;
    return find;
}

Found FindStored(CDatabaseConnector& db, const QString& find, quint32& id)
{
    if (!db.IsConnected())
        return Found::Unknown;
    // Without a cluster the variable is there in MariaDB and does nothing; elsewhere it fails harmlessly.
    // Later operations get a session without it.
    db.ExecuteSQL(FormatSQL(Sql::WaitForCommittedWrites));
    db.DiscardWhenClosed();
    CDatabaseRecordset reader(db.GetConnectionHandle());
    if (!reader.Open(find))
        return Found::Unknown;
    quint32 foundId = 0;
    if (reader.IsEOF() || !reader.GetFieldValue(1, foundId) || foundId == 0)
        return Found::No;
    id = foundId;
    return Found::Yes;
}

// Learns on the next server that answers whether the row was stored.
Found AskAgain(CDatabaseConnector& db, const QString& find, quint32& id)
{
    // The connection failed: it is not kept, and none that its server left is taken.
    db.DiscardWhenClosed();
    db.Close();
    const Found found = db.Connect(CDatabaseConnector::Session::Own) ? FindStored(db, find, id) : Found::Unknown;
    OpenQuestion() = found == Found::Unknown ? find : QString();
    return found;
}

// The new row's id and, when asked for, its stored time, read together; modified stays empty
// when the row is gone.
Result<quint32> ReadNewId(CDatabaseConnector& db, SqlIdentifier table, std::optional<qint64>* modified)
{
    CDatabaseRecordset reader(db.GetConnectionHandle());
    const QString statement = modified ? FormatSQL(Sql::SelectLastInsertIdAndModified, table, table)
                                       : FormatSQL(Sql::SelectLastInsertId, table);
    quint32 id = 0;
    if (!reader.Open(statement) || reader.GetRowCount() != 1 || !reader.GetFieldValue(1, id) || id == 0)
        return Result<quint32>::Failed(reader.LastError());
    SQL_TIMESTAMP_STRUCT stamp{};
    if (modified && reader.GetFieldValue(2, stamp))
        *modified = TimestampToTime(stamp);
    return id;
}

} // namespace

bool StoreOutcomeUnknown()
{
    return !OpenQuestion().isEmpty();
}

Result<> InsertAndReadBack(CDatabaseConnector& db, const QString& statement, SqlIdentifier table, quint32& id,
                           qint64* modified, const QByteArray* parameter, const QString& find)
{
    quint32 newId = 0;
    std::optional<qint64> newModified;
    bool stored = false;
    // Why the row is not stored: what the insert or the read of its id met, not what a later
    // question on another connection answered.
    DatabaseError failure;
    if (!find.isEmpty() && OpenQuestion() == find) {
        OpenQuestion().clear();
        stored = FindStored(db, find, newId) == Found::Yes;
    }
    if (!stored) {
        if (parameter ? db.ExecuteSQL(statement, *parameter) : db.ExecuteSQL(statement)) {
            // The row is in: its id is read even when the user has cancelled, so that it can be taken back.
            const CancelScope rowIsIn(nullptr);
            const Result<quint32> readId = ReadNewId(db, table, modified ? &newModified : nullptr);
            stored = bool(readId);
            if (stored)
                newId = readId.Value();
            else
                failure = readId.Error();
            // The row is in; only its id was lost with the connection.
            if (!stored && !find.isEmpty())
                stored = AskAgain(db, find, newId) == Found::Yes;
        } else {
            failure = db.LastError();
            if (!find.isEmpty() && failure.IsConnectionLost())
                stored = AskAgain(db, find, newId) == Found::Yes;
        }
    }
    if (!stored)
        return Result<>::Failed(failure, !find.isEmpty() && StoreOutcomeUnknown());
    id = newId;
    if (modified && newModified)
        *modified = *newModified;
    else if (modified)
        ReadBackModified(db, table, newId, *modified);
    return {};
}

void ReadBackModified(CDatabaseConnector& db, SqlIdentifier table, quint32 id, qint64& time)
{
    CDatabaseRecordset reader(db.GetConnectionHandle());
    SQL_TIMESTAMP_STRUCT stamp{};
    if (reader.Open(FormatSQL(Sql::SelectModified, table, id)) && reader.GetRowCount() == 1 &&
        reader.GetFieldValue(1, stamp))
        time = TimestampToTime(stamp).value_or(time);
}
