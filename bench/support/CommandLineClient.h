#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <memory>

// The floor of a measurement: the mariadb command-line client running the same
// statements on the same server, its output thrown away. The statements are
// written to a file once, outside the measured time, and fed to the client's input.
class CommandLineClient {
public:
    CommandLineClient(const QString& database, const QByteArray& statements);

    // Runs the client once; false when it could not be run or reported an error.
    bool Run() const;

private:
    QString m_strDatabase;
    std::unique_ptr<QTemporaryFile> m_pStatements;
};
