/*
 * Feeds a fixed set of statements to the mariadb program from a temporary file that lives as long
 * as the object, so Run can be repeated with the same input.
 */
#include "CommandLineClient.h"

#include "BenchDatabase.h"

#include <QProcess>

CommandLineClient::CommandLineClient(const QString& database, const QByteArray& statements)
    : m_strDatabase(database), m_pStatements(std::make_unique<QTemporaryFile>())
{
    if (m_pStatements->open()) {
        m_pStatements->write(statements);
        // The child process opens the file by name, so buffered bytes must be written out first.
        m_pStatements->flush();
    }
}

bool CommandLineClient::Run() const
{
    QProcess client;
    client.setStandardInputFile(m_pStatements->fileName());
    client.setStandardOutputFile(QProcess::nullDevice());
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QStringLiteral("mariadb"),
                 {QStringLiteral("--no-defaults"), QStringLiteral("--host=127.0.0.1"),
                  QStringLiteral("--port=") + BenchDatabase::Port(), QStringLiteral("--user=root"),
                  QStringLiteral("--password=") + BenchDatabase::Password(), QStringLiteral("--batch"),
                  QStringLiteral("--max-allowed-packet=1G"), m_strDatabase});
    // -1 waits without a time limit; a program that could not start gives false here.
    return client.waitForFinished(-1) && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}
