#pragma once

#include <QString>
#include <QStringList>

// Points a test at the private three-node Galera cluster that scripts/test
// starts (scripts/db-cluster), nodes numbered 1 to 3.
namespace TestCluster {

// Empty when the cluster is there; otherwise why not.
QString Check();
QString Port(int node);
QString Password();

// The loopback address and port of each node, in order, as the server name setting holds them.
QString ServerList(const QList<int>& nodes);

// Writes the connection settings of the given servers (see ServerList) into the settings store.
void UseServers(const QList<int>& nodes, const QString& database);

// Creates database afresh with the schema, through node 1.
bool CreateDatabase(const QString& database);

// The first column of every row of query on node, each row's value on a line of its
// own; the read waits until the node has applied every write the cluster committed before.
QString Query(int node, const QString& database, const QString& query);

// Takes the node down as a crash would, or starts it again and waits until it is Synced.
bool Down(int node);
bool Up(int node);

} // namespace TestCluster
