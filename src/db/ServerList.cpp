/*
 * Turns the server name setting into hosts with ports, and tells whether a host is this machine. A
 * setting without a comma is parsed as it stands, while the entries of a list are trimmed first
 * and empty ones dropped.
 */
#include "db/ServerList.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

ServerAddress ParseEntry(const QString& entry, const QString& defaultPort)
{
    if (entry.startsWith(u'[')) {
        const qsizetype close = entry.indexOf(u']');
        // "[::1]:3307" has its bracket at 4, so the host is "::1" and the port "3307". Without a
        // closing bracket the entry is parsed like an unbracketed one.
        if (close > 0) {
            const QString host = entry.mid(1, close - 1);
            const QString rest = entry.mid(close + 1);
            return {host, rest.startsWith(u':') ? rest.mid(1) : defaultPort};
        }
    }
    // A bare IPv6 address has several colons and no port.
    if (entry.count(u':') == 1) {
        const qsizetype colon = entry.indexOf(u':');
        return {entry.left(colon), entry.mid(colon + 1)};
    }
    return {entry, defaultPort};
}

} // namespace

QList<ServerAddress> ParseServerList(const QString& setting, const QString& defaultPort)
{
    if (!setting.contains(u','))
        return {ParseEntry(setting, defaultPort)};
    QList<ServerAddress> servers;
    for (const QString& entry : setting.split(u',')) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty())
            servers.append(ParseEntry(trimmed, defaultPort));
    }
    // A setting of nothing but commas and spaces becomes the host name itself, so the list always
    // has a first server.
    if (servers.isEmpty())
        servers.append({setting, defaultPort});
    return servers;
}

bool IsLoopbackHost(const QString& host)
{
    static const QRegularExpression loopbackV4(
        QStringLiteral("^127\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){2}$"));
    return host.isEmpty() || host.compare(u"localhost", Qt::CaseInsensitive) == 0 || host == u"::1" ||
           loopbackV4.match(host).hasMatch();
}
