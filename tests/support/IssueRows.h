#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Rows put straight into the test database, as other clients would have stored them.
namespace IssueRows {

// Users with these full names; after TestDatabase::Reset their ids are 1, 2, ... in order.
bool AddUsers(const QStringList& fullNames);

struct Issue {
    quint32 id = 0;
    QString title{};
    QString product = QStringLiteral("Quillet");
    QString component = QStringLiteral("Main window");
    QString version = QStringLiteral("1.0");
    QString platform = QStringLiteral("All");
    quint32 status = 1;
    quint32 importance = 1;
    QString milestone{};
    quint32 reporter = 0;
    quint32 resolver = 0;
    quint32 confirmer = 0;
    QString dependencies{};
    QString distribution{};
    QString modified = QStringLiteral("2026-01-01 12:00:00");
};
bool AddIssue(const Issue& issue);

// A note stored as the client stores one: UTF-16LE text with its zero unit.
bool AddNote(quint32 issueId, quint32 authorId, const QString& modified, const QString& text);
bool AddFile(quint32 issueId, quint32 authorId, const QString& fileName, const QByteArray& bytes);

// count notes and count attachments ("big.bin") of issueId that decode to bytes
// each: a few kilobytes stored, made by the server (REPEAT) in place of a long statement.
bool AddOutsizedRows(quint32 issueId, quint32 authorId, int count, quint32 bytes);

int Count(const QString& table);

} // namespace IssueRows
