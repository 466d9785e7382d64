/*
 * Steers the tests' three-node database cluster: environment variables supply its ports, folder
 * and password, and a script takes single nodes down or brings them up. Database work runs over
 * the stored connection settings, so CreateDatabase and Query rewrite those settings before they
 * connect and leave them pointing at the node they used. A test that wants other servers
 * afterwards has to call UseServers again.
 */
#include "TestCluster.h"

#include "TestDatabase.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"

#include <QProcess>

namespace {

QStringList Ports()
{
    return qEnvironmentVariable("QUILLET_TEST_CLUSTER_PORTS").split(u' ', Qt::SkipEmptyParts);
}

bool RunClusterCommand(const QString& command, int node)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    // Success takes three things: the script ends within 240 seconds, it does not crash, and its
    // exit code is 0.
    process.start(QStringLiteral(QUILLET_SOURCE_DIR "/scripts/db-cluster"),
                  {command, qEnvironmentVariable("QUILLET_TEST_CLUSTER_DIR"), QString::number(node)});
    // A joining node may need a full snapshot transfer.
    return process.waitForFinished(240000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

namespace TestCluster {

QString Check()
{
    if (Ports().size() != 3 || qEnvironmentVariable("QUILLET_TEST_CLUSTER_DIR").isEmpty())
        return QStringLiteral("QUILLET_TEST_CLUSTER_PORTS is not set: run the tests through scripts/test");
    return QString();
}

QString Port(int node)
{
    // Nodes count from 1 and the list from 0, so node 3 reads entry 2; a node out of range yields
    // an empty port.
    return Ports().value(node - 1);
}

QString Password()
{
    return qEnvironmentVariable("QUILLET_TEST_CLUSTER_PASSWORD");
}

QString ServerList(const QList<int>& nodes)
{
    QStringList servers;
    for (int node : nodes)
        servers << QStringLiteral("127.0.0.1:") + Port(node);
    return servers.join(u',');
}

void UseServers(const QList<int>& nodes, const QString& database)
{
    CDatabaseConnector::WriteSettings(
        {ServerList(nodes), Port(nodes.value(0)), database, QString(), QStringLiteral("root"), Password()});
}

bool CreateDatabase(const QString& database)
{
    // Connect without naming a database, because the one to be created may not exist yet.
    UseServers({1}, QString());
    if (!TestDatabase::Execute({QStringLiteral("DROP DATABASE IF EXISTS `%1`;").arg(database),
                                QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4;").arg(database)}))
        return false;
    UseServers({1}, database);
    return TestDatabase::Execute(TestDatabase::StatementsOfFile(TestDatabase::SchemaStatementsFile()));
}

QString Query(int node, const QString& database, const QString& query)
{
    UseServers({node}, database);
    CDatabaseConnector connector;
    connector.m_pfnConnectionFailed = nullptr;
    // The setting holds for this session alone, so it has to be made on the connection that then
    // runs the query.
    if (!connector.Connect() || !connector.ExecuteSQL(QStringLiteral("SET SESSION wsrep_sync_wait = 1;")))
        return QStringLiteral("<node %1 not reached>").arg(node);
    CDatabaseRecordset reader(connector.GetConnectionHandle());
    if (!reader.Open(query))
        return QStringLiteral("<query failed on node %1>").arg(node);
    // Failures above come back as text in angle brackets, so a comparison that fails shows the
    // reason in place of rows.
    QStringList rows;
    for (; !reader.IsEOF(); reader.MoveNext()) {
        QString value;
        reader.GetFieldValue(1, value);
        rows << value;
    }
    return rows.join(u'\n');
}

bool Down(int node)
{
    return RunClusterCommand(QStringLiteral("down"), node);
}

bool Up(int node)
{
    return RunClusterCommand(QStringLiteral("up"), node);
}

} // namespace TestCluster
