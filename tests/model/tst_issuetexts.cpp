// Texts that once ended a statement inside its literal or reached a printf format in the driver
// (U+0000, %n, %s, %%, backslashes), in every text field: inserted, read, updated and searched
// exactly.

#include "model/IssueDataList.h"
#include "support/IssueRows.h"
#include "support/ModelFixtures.h"
#include "support/TestDatabase.h"

#include <QTest>

namespace {

using Setter = void (CIssueDataItem::*)(QString);
using Getter = QString (CIssueDataItem::*)() const;

struct TextField {
    const char* column;
    Setter set;
    Getter get;
};

const TextField kFields[] = {
    {"title", &CIssueDataItem::SetTitle, &CIssueDataItem::GetTitle},
    {"product", &CIssueDataItem::SetProduct, &CIssueDataItem::GetProduct},
    {"component", &CIssueDataItem::SetComponent, &CIssueDataItem::GetComponent},
    {"version", &CIssueDataItem::SetVersion, &CIssueDataItem::GetVersion},
    {"platform", &CIssueDataItem::SetPlatform, &CIssueDataItem::GetPlatform},
    {"milestone", &CIssueDataItem::SetMilestone, &CIssueDataItem::GetMilestone},
    {"dependencies", &CIssueDataItem::SetDependencies, &CIssueDataItem::GetDependencies},
    {"distribution", &CIssueDataItem::SetDistribution, &CIssueDataItem::GetDistribution},
};

// Each field gets the text with its column's name behind it, so that fields stay apart.
void FillEveryField(CIssueDataItem& issue, const QString& text, const CIssueUserItem& user)
{
    for (const TextField& field : kFields)
        (issue.*field.set)(text + QString::fromLatin1(field.column));
    issue.m_nStatus = 1;
    issue.m_nImportance = 1;
    issue.SetReporter(&user);
    issue.SetResolver(&user);
    issue.SetConfirmer(&user);
}

// Whether every text column of the row holds exactly the UTF-8 bytes of what issue holds.
QString StoredDifference(quint32 id, const QString& text)
{
    for (const TextField& field : kFields) {
        const QString expected = text + QString::fromLatin1(field.column);
        const QString same = TestDatabase::QueryValue(
            QStringLiteral("SELECT HEX(`%1`) = '%2' FROM `IssueData` WHERE `id` = %3;")
                .arg(QString::fromLatin1(field.column), QString::fromLatin1(expected.toUtf8().toHex().toUpper()))
                .arg(id));
        if (same != u"1")
            return QString::fromLatin1(field.column);
    }
    return QString();
}

} // namespace

class TestIssueTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString problem = TestDatabase::Prepare(QStringLiteral("tst_issuetexts"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void storedUpdatedAndSearchedExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("changed");
        QTest::newRow("U+0000") << QStringLiteral("n") + QChar(0) << QStringLiteral("m") + QChar(0) + QChar(0);
        QTest::newRow("%s and U+0000") << QStringLiteral("%s%s%s%s") + QChar(0)
                                       << QStringLiteral("%s") + QChar(0) + "%s";
        QTest::newRow("%n and U+0000") << QStringLiteral("%n") + QChar(0) + QStringLiteral("%n")
                                       << QStringLiteral("%n%n");
        QTest::newRow("%%") << QStringLiteral("100%% %%d") << QStringLiteral("%%%");
        QTest::newRow("backslashes") << QStringLiteral("C:\\temp\\0\\'x\\") << QStringLiteral("\\\\\\%\\_");
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"x\"") << QStringLiteral("''\"\"");
    }

    void storedUpdatedAndSearchedExactly()
    {
        QFETCH(QString, text);
        QFETCH(QString, changed);
        QVERIFY(TestDatabase::Reset());
        QVERIFY(IssueRows::AddUsers({QStringLiteral("Ada")}));
        QVERIFY(IssueRows::AddIssue({.title = "Other", .reporter = 1, .resolver = 1, .confirmer = 1}));
        CIssueDataList issues;
        QVERIFY(issues.LoadAll());
        // A copy: every load replaces the user list.
        QVERIFY(issues.GetUserList().FindUserByID(1));
        const CIssueUserItem ada = *issues.GetUserList().FindUserByID(1);

        CIssueDataItem issue;
        FillEveryField(issue, text, ada);
        QVERIFY(issues.InsertItem(issue));
        QCOMPARE(issue.m_nID, 2u);
        QCOMPARE(StoredDifference(2, text), QString());

        // Read back exactly, so an Update over it finds the row as shown.
        QVERIFY(issues.LoadAll());
        const CIssueDataItem* loaded = issues.FindItem(2);
        QVERIFY(loaded);
        for (const TextField& field : kFields)
            QCOMPARE((loaded->*field.get)(), text + QString::fromLatin1(field.column));
        CIssueDataItem update;
        update.m_nID = 2;
        FillEveryField(update, changed, ada);
        const Result<IssueUpdate> updated = issues.UpdateItem(update, *loaded);
        QVERIFY(updated);
        QCOMPARE(updated.Value().outcome, IssueUpdate::Stored);
        QCOMPARE(StoredDifference(2, changed), QString());

        // Each field's text as a criterion finds the issue and only it.
        for (const TextField& field : kFields) {
            CIssueDataItem criteria;
            (criteria.*field.set)(changed + QString::fromLatin1(field.column));
            QVERIFY(issues.Search(&criteria));
            QCOMPARE(ModelFixtures::Ids(issues), QList<quint32>{2});
        }
    }
};

QTEST_GUILESS_MAIN(TestIssueTexts)
#include "tst_issuetexts.moc"
