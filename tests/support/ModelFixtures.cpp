/*
 * Prepares rows and items for data model tests and reads stored values back. The reads go through
 * TestDatabase::QueryValue and so past the model's lists, which lets a test check what was stored
 * and not what the model holds.
 */
#include "ModelFixtures.h"

#include "TestDatabase.h"

#include <QTest>

namespace ModelFixtures {

CIssueUserItem StoreAuthor(CIssueUserList& users)
{
    TestDatabase::Execute(QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, 'Ada', '', 0);"));
    users.LoadAll();
    const CIssueUserItem* ada = users.FindUserByName(QStringLiteral("Ada"));
    // A copy, so the caller does not hold a pointer into the list; an item with default values
    // when no Ada was loaded.
    return ada ? *ada : CIssueUserItem();
}

CIssueNoteItem NoteOf(quint32 issueId, const CIssueUserItem* author, const QByteArray& content)
{
    CIssueNoteItem note;
    note.m_nIssueID = issueId;
    note.SetAuthor(author);
    note.m_nSize = static_cast<quint32>(content.size());
    note.SetContent(&content);
    return note;
}

bool UpdateStored(CIssueDataList& issues, CIssueDataItem& changed, const CIssueDataItem& shown)
{
    const Result<IssueUpdate> updated = issues.UpdateItem(changed, shown);
    // Value is read after the check that there is one; an outcome other than Stored gives false.
    return updated && updated.Value().outcome == IssueUpdate::Stored;
}

QList<quint32> Ids(const CIssueDataList& issues)
{
    QList<quint32> ids;
    for (int i = 0; i < issues.GetSize(); ++i)
        ids.append(issues.GetAt(i)->m_nID);
    return ids;
}

bool StoredIs(const char* table, const char* column, quint32 id, const QString& text)
{
    // Hex digits are compared, so a collation that ignores case or accents has no say: é has to be
    // C3A9. HEX gives upper case, hence toUpper. A NULL column makes the comparison NULL, which is
    // not 1.
    return TestDatabase::QueryValue(QStringLiteral("SELECT HEX(`%1`) = '%2' FROM `%3` WHERE `id` = %4;")
                                        .arg(QString::fromLatin1(column),
                                             QString::fromLatin1(text.toUtf8().toHex().toUpper()),
                                             QString::fromLatin1(table))
                                        .arg(id)) == u"1";
}

QString RowValue(const QString& table, const QString& expression, quint32 id)
{
    return TestDatabase::QueryValue(
        QStringLiteral("SELECT %1 FROM `%2` WHERE `id` = %3;").arg(expression, table).arg(id));
}

void AddUpdateTargetRows()
{
    QTest::addColumn<bool>("inTheList");
    QTest::addColumn<bool>("theElementItself");
    QTest::newRow("element with that id") << true << false;
    QTest::newRow("the element itself") << true << true;
    QTest::newRow("id not in the list") << false << false;
}

void AddFailureRows(const QStringList& operations)
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("fault");
    // Two rows per operation: INSERT gives "INSERT unreachable" and "INSERT rejected".
    for (const QString& operation : operations) {
        for (const char* fault : {"unreachable", "rejected"})
            QTest::addRow("%s %s", qPrintable(operation), fault) << operation << QString::fromLatin1(fault);
    }
}

} // namespace ModelFixtures
