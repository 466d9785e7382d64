/*
 * Builds three versions of one issue from short texts, lets MergeOthersChanges work on them, and
 * checks both of its results: the list of fields to ask about and the edited issue, which it
 * changes in place. Apply turns text into fields and Fields turns them back, so a data row can
 * state its input and outcome in the same notation. No database is involved.
 */
#include "model/IssueDataItem.h"
#include "model/IssueUpdate.h"

#include <QTest>

// The three-way merge of an issue changed by someone else while it was edited: what only they
// changed is taken, what only I changed is kept, and only the fields we both changed to
// different values are asked about.

namespace {

// Sets "field=value" pairs, separated by ";", on an issue: title, status, milestone, resolver (a user id).
void Apply(const QString& changes, CIssueDataItem& issue)
{
    // Empty parts are skipped, so an empty text changes nothing; the row "only mine" relies on
    // this.
    for (const QString& change : changes.split(u';', Qt::SkipEmptyParts)) {
        const QString field = change.section(u'=', 0, 0);
        // Takes all that follows the first "=", so a value may contain that sign itself.
        const QString value = change.section(u'=', 1);
        if (field == u"title")
            issue.SetTitle(value);
        else if (field == u"status")
            issue.m_nStatus = value.toUInt();
        else if (field == u"milestone")
            issue.SetMilestone(value);
        else if (field == u"resolver") {
            CIssueUserItem user;
            user.m_nID = value.toUInt();
            issue.SetResolver(&user);
        }
    }
}

// Writes the four fields in a fixed order, which the expected texts must follow. An issue without
// a resolver gives 0.
QString Fields(const CIssueDataItem& issue)
{
    return QStringLiteral("title=%1;status=%2;milestone=%3;resolver=%4")
        .arg(issue.GetTitle())
        .arg(issue.m_nStatus)
        .arg(issue.GetMilestone())
        .arg(issue.GetResolver() ? issue.GetResolver()->m_nID : 0);
}

} // namespace

class TestIssueMerge : public QObject {
    Q_OBJECT

private slots:
    void merge_data()
    {
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QList<IssueField>>("asked");
        // The base is title Crash, status 1, milestone M1, resolver 2. Each side names only what
        // it changes, while the merged text names all four fields.
        QTest::newRow("different fields") << "milestone=M2"
                                          << "status=2;resolver=1"
                                          << "title=Crash;status=2;milestone=M2;resolver=1" << QList<IssueField>{};
        QTest::newRow("the same field, to the same value")
            << "status=5"
            << "status=5"
            << "title=Crash;status=5;milestone=M1;resolver=2" << QList<IssueField>{};
        // A field in conflict keeps my value in the merged issue and is reported as well; status
        // and milestone, each changed by one side, are merged without asking.
        QTest::newRow("the same field, to other values")
            << "title=Crash on start;status=3"
            << "title=Crash at start;milestone=M9"
            << "title=Crash on start;status=3;milestone=M9;resolver=2" << QList<IssueField>{IssueField::Title};
        // Values are compared exactly, so two spellings that differ only in case are a conflict.
        QTest::newRow("letter case only")
            << "title=CRASH"
            << "title=crash"
            << "title=CRASH;status=1;milestone=M1;resolver=2" << QList<IssueField>{IssueField::Title};
        // The changes name the resolver first, but the answer must list the title first.
        QTest::newRow("both, several, in column order")
            << "resolver=3;title=A"
            << "resolver=1;title=B"
            << "title=A;status=1;milestone=M1;resolver=3" << QList<IssueField>{IssueField::Title, IssueField::Resolver};
        QTest::newRow("only mine") << "milestone=M2"
                                   << ""
                                   << "title=Crash;status=1;milestone=M2;resolver=2" << QList<IssueField>{};
    }

    void merge()
    {
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QFETCH(QList<IssueField>, asked);
        CIssueDataItem shown;
        Apply(QStringLiteral("title=Crash;status=1;milestone=M1;resolver=2"), shown);
        CIssueDataItem edited;
        // Both versions start as copies of the shown issue, so a field that neither text names is
        // equal in all three.
        edited.CopyFrom(shown);
        Apply(mine, edited);
        CIssueDataItem stored;
        stored.CopyFrom(shown);
        Apply(theirs, stored);

        QCOMPARE(MergeOthersChanges(shown, stored, edited), asked);
        // Has to come after the merge, which writes their changes into the edited issue.
        QCOMPARE(Fields(edited), merged);
    }
};

QTEST_GUILESS_MAIN(TestIssueMerge)
#include "tst_issuemerge.moc"
