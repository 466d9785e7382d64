#pragma once

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"

#include <QString>

// Runs query on a connection of its own and hands the reader to readRow once for
// each row of the result, in order. False only without a connection; a query
// that fails reads no rows. error, when given, receives why the connection or the
// query failed (empty when neither did). Whatever readRow throws passes on after the reader
// and the connection are closed.
template <class ReadRow>
bool ReadRows(const QString& query, ReadRow readRow, DatabaseError* error = nullptr)
{
    CDatabaseConnector db;
    if (!db.Connect()) {
        if (error)
            *error = db.LastError();
        return false;
    }
    CDatabaseRecordset reader(db.GetConnectionHandle());
    reader.Open(query);
    if (error)
        *error = reader.LastError();
    for (; !reader.IsEOF(); reader.MoveNext())
        readRow(reader);
    return true;
}
