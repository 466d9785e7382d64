/*
 * Builds INSERT statements as text and runs them through TestDatabase::Execute, whose result the
 * Add functions hand back. Texts go through Literal, which quotes them, and binary content through
 * Hex. Values are given by position without column names, so their order here must follow the
 * columns of the tables.
 */
#include "IssueRows.h"

#include "TestDatabase.h"

namespace IssueRows {
namespace {

// Works on its own copy of text. Backslashes and quotes are doubled, so that the server reads them
// as characters of the string: it's becomes 'it''s'.
QString Literal(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

// The digits go in as a plain string, so the server compresses the text of the hex and not the
// bytes: 41 00 becomes '4100'.
QString Hex(const QByteArray& bytes)
{
    return Literal(QString::fromLatin1(bytes.toHex().toUpper()));
}

} // namespace

bool AddUsers(const QStringList& fullNames)
{
    QStringList statements;
    for (const QString& name : fullNames)
        statements.append(QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, %1, '', 0);").arg(Literal(name)));
    return TestDatabase::Execute(statements);
}

bool AddIssue(const Issue& issue)
{
    // Id 0 means that the issue brings no id: the column's default is used.
    const QString id = issue.id ? QString::number(issue.id) : QStringLiteral("DEFAULT");
    return TestDatabase::Execute(
        QStringLiteral(
            "INSERT INTO `IssueData` VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15);")
            .arg(id, Literal(issue.title), Literal(issue.product), Literal(issue.component), Literal(issue.version),
                 Literal(issue.platform), QString::number(issue.status), QString::number(issue.importance),
                 Literal(issue.milestone))
            .arg(QString::number(issue.reporter), QString::number(issue.resolver), QString::number(issue.confirmer),
                 Literal(issue.dependencies), Literal(issue.distribution), Literal(issue.modified)));
}

bool AddNote(quint32 issueId, quint32 authorId, const QString& modified, const QString& text)
{
    // The zero unit that ends utf16() is counted in: "ab" gives (2 + 1) * 2 = 6 bytes, and 6 is
    // stored as the size although Hex makes 12 digits of them.
    QByteArray content(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
    return TestDatabase::Execute(
        QStringLiteral("INSERT INTO `IssueNote` VALUES (DEFAULT, %1, %2, %3, %4, COMPRESS(%5));")
            .arg(issueId)
            .arg(authorId)
            .arg(content.size())
            .arg(Literal(modified), Hex(content)));
}

bool AddOutsizedRows(quint32 issueId, quint32 authorId, int count, quint32 bytes)
{
    // REPEAT('41', 3) gives 414141, the hex of three letters A: the same form as Hex makes, with
    // bytes as the decoded size.
    const QString content = QStringLiteral("COMPRESS(REPEAT('41', %1))").arg(bytes);
    QStringList rows;
    for (int row = 0; row < count; ++row) {
        rows << QStringLiteral("INSERT INTO `IssueNote` VALUES (DEFAULT, %1, %2, %3, NOW(), %4);")
                    .arg(issueId)
                    .arg(authorId)
                    .arg(bytes)
                    .arg(content);
        rows << QStringLiteral("INSERT INTO `IssueFile` VALUES (DEFAULT, %1, %2, 'big.bin', %3, NOW(), %4);")
                    .arg(issueId)
                    .arg(authorId)
                    .arg(bytes)
                    .arg(content);
    }
    return TestDatabase::Execute(rows);
}

bool AddFile(quint32 issueId, quint32 authorId, const QString& fileName, const QByteArray& bytes)
{
    return TestDatabase::Execute(
        QStringLiteral("INSERT INTO `IssueFile` VALUES (DEFAULT, %1, %2, %3, %4, NOW(), COMPRESS(%5));")
            .arg(issueId)
            .arg(authorId)
            .arg(Literal(fileName))
            .arg(bytes.size())
            .arg(Hex(bytes)));
}

int Count(const QString& table)
{
    // An answer that is no number counts as 0.
    return TestDatabase::QueryValue(QStringLiteral("SELECT COUNT(*) FROM `%1`;").arg(table)).toInt();
}

} // namespace IssueRows
