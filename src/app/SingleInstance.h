#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>

// One running client per settings file, so that two windows never write the same file: the
// first start listens on a local socket named after the file (in the user's runtime folder,
// for the user alone); a later start hands it the issue to show and ends.
class CSingleInstance : public QObject {
    Q_OBJECT

public:
    explicit CSingleInstance(const QString& settingsFile, QObject* parent = nullptr);

    // True when a client of the same settings runs and took the request to show issueId
    // (0: none); this start then ends.
    bool HandOver(quint32 issueId);
    // Takes the later starts' requests from now on; false when it cannot (the client then
    // runs as if alone).
    bool Listen();

signals:
    // A later start asked for the window, with the issue it names (0: none).
    void Raised(quint32 issueId);

private:
    void TakeRequest();
    // One line, "issue N": anything else is no request (the socket is the user's alone, but
    // another program of theirs may write to it).
    void ReadRequest(QLocalSocket& socket);

    QString m_strName;
    QLocalServer m_Server;
};
