#pragma once

#include "db/DatabaseConnector.h"

#include <QString>

// Runs an INSERT on the connection of db (with parameter as the bytes of its one
// ?, when given) and reads back, on that connection, the id the server gave the
// new row and, when modified is given, the time it stored in it (left as it is
// unless the row is found). False when the INSERT failed or the new id cannot be
// read; id is then left as it is.
bool InsertAndReadBack(CDatabaseConnector& db, const QString& statement, const char16_t* table, quint32& id,
                       qint64* modified, const QByteArray* parameter = nullptr);

// The stored `modified` of row id of table, converted; time is left as it is
// unless exactly one row comes back.
void ReadBackModified(CDatabaseConnector& db, const char16_t* table, quint32 id, qint64& time);
