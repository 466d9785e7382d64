#pragma once

#include "db/DatabaseConnector.h"
#include "db/Result.h"
#include "db/SqlFormat.h"

#include <QString>

// Runs an INSERT on the connection of db (with parameter as the bytes of its one
// ?, when given) and reads back, on that connection, the id the server gave the
// new row and, when modified is given, the time it stored in it (left as it is
// unless the row is found). Fails when the INSERT failed or the new id cannot be
// read, with the error that met them; id is then left as it is.
//
// When the connection is lost once the INSERT was sent, whether the row was stored
// is unknown: db connects again (to the next server that answers) and find, a
// query of the row's id by its values, tells. A row found is the one stored (never
// a second copy); none found means nothing was stored (failed, with the lost
// connection's error). When no server answers, the question stays open (the outcome
// is unknown) and the next insert with the same find asks it first.
Result<> InsertAndReadBack(CDatabaseConnector& db, const QString& statement, SqlIdentifier table, quint32& id,
                           qint64* modified, const QByteArray* parameter = nullptr, const QString& find = QString());

// True while the last insert whose answer was lost could not learn whether its row
// was stored (no server answered); the next insert of the same values asks first.
bool StoreOutcomeUnknown();

// The stored `modified` of row id of table, converted; time is left as it is
// unless exactly one row comes back and its time converts.
void ReadBackModified(CDatabaseConnector& db, SqlIdentifier table, quint32 id, qint64& time);
