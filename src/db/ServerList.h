#pragma once

#include <QList>
#include <QString>

// One server of the server name setting: a host name and its port.
struct ServerAddress {
    QString host;
    QString port;

    bool operator==(const ServerAddress&) const = default;
};

// The server name setting holds one name or a comma-separated list of them, each
// optionally with its own port ("db1,db2:3307,db3"; an IPv6 address with a port
// is written in brackets, "[::1]:3307"). Entries without a port take defaultPort.
// A single name without a port is exactly that name with defaultPort.
QList<ServerAddress> ParseServerList(const QString& setting, const QString& defaultPort);

// True for the names of this machine's loopback interface only: "localhost", a dotted
// 127.x.x.x address, "::1", and the empty name, with which the client library connects to
// this machine. Any other name or spelling is taken for another machine.
bool IsLoopbackHost(const QString& host);
