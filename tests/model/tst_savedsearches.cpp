/*
 * Checks that named searches survive the way through the settings: criteria become a SavedSearch,
 * are written as JSON under one entry of the "Desktop" section, and are read back and filled into
 * a fresh item. Equality is judged by the search clause that both items build. Users are kept by
 * name, so filling needs the user list that initTestCase loads from the database. The entry is
 * shared by all tests and is cleared before each one. Some tests write the entry directly, to
 * check reading apart from saving.
 */
#include "support/TestDatabase.h"

#include "db/ProfileStore.h"
#include "model/IssueDataList.h"
#include "model/SavedSearches.h"

#include <QTest>

// Named searches kept in the desktop settings as their criteria: saved, read back into criteria
// that search exactly as before, replaced, renamed and removed, and read as this format stands.

namespace {

// What this version writes for FullCriteria under the name "Mine": a later client reads it as it is.
const QString StoredEntry = QStringLiteral(
    R"({"format":1,"searches":[{"criteria":{"component":"UI","confirmer":"Bob","dependencies":"12","distribution":"a@b",)"
    R"("importance":4,"milestone":"M1","platform":"Linux","product":"Quillet","reporter":"Ada","resolver":"Bob",)"
    R"("status":3,"title":"100% \"crash\"","version":"1.0"},"name":"Mine"}]})");

// The values match StoredEntry field by field, so a change here needs the same change there. The
// title holds quotes and a percent sign, to cover escaping in JSON and in the clause. Ada and Bob
// must already be loaded into users.
void FullCriteria(CIssueDataItem& criteria, const CIssueUserList& users)
{
    criteria.SetTitle(QStringLiteral("100% \"crash\""));
    criteria.SetProduct(QStringLiteral("Quillet"));
    criteria.SetComponent(QStringLiteral("UI"));
    criteria.SetVersion(QStringLiteral("1.0"));
    criteria.SetPlatform(QStringLiteral("Linux"));
    criteria.m_nStatus = 3;
    criteria.m_nImportance = 4;
    criteria.SetMilestone(QStringLiteral("M1"));
    criteria.SetReporter(users.FindUserByName(QStringLiteral("Ada")));
    criteria.SetResolver(users.FindUserByName(QStringLiteral("Bob")));
    criteria.SetConfirmer(users.FindUserByName(QStringLiteral("Bob")));
    criteria.SetDependencies(QStringLiteral("12"));
    criteria.SetDistribution(QStringLiteral("a@b"));
}

// Reads the entry anew on each call and keeps the stored order, which the tests compare as well.
QStringList Names()
{
    QStringList names;
    for (const SavedSearch& search : SavedSearches::Read())
        names.append(search.name);
    return names;
}

} // namespace

class TestSavedSearches : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_TEST_DATABASE(TestDatabase::Prepare(QStringLiteral("QuilletTestSavedSearches")));
        // These two names are the ones the criteria refer to. They must be stored before LoadAll,
        // which fills the list that names are looked up in.
        QVERIFY(TestDatabase::Execute(
            QStringLiteral("INSERT INTO `IssueUser` VALUES (DEFAULT, 'Ada', '', 0), (DEFAULT, 'Bob', '', 0);")));
        QVERIFY(m_users.LoadAll());
    }

    // Without this, searches saved by one test would still be there in the next and shift what
    // Read()[0] returns.
    void init() { QVERIFY(WriteProfileString(QStringLiteral("Desktop"), SavedSearches::Entry, QString())); }

    // Every criterion comes back as it was given: the search clause is the same.
    void savedCriteriaSearchAsBefore()
    {
        CIssueDataItem criteria;
        FullCriteria(criteria, m_users);
        QVERIFY(SavedSearches::Save(SavedSearch::FromCriteria(QStringLiteral("Mine"), criteria)));
        // The text is compared exactly, so even another order of the keys or a changed escape
        // counts as a change of format.
        QCOMPARE(GetProfileString(QStringLiteral("Desktop"), SavedSearches::Entry, QString()), StoredEntry);
        const std::vector<SavedSearch> saved = SavedSearches::Read();
        QCOMPARE(saved.size(), size_t(1));
        CIssueDataItem back;
        // True means that every user named in the search was found.
        QVERIFY(saved[0].FillCriteria(back, m_users));
        QCOMPARE(CIssueDataList::BuildSearchClause(back).Text(), CIssueDataList::BuildSearchClause(criteria).Text());
        QCOMPARE(back.GetResolver()->m_nID, m_users.FindUserByName(QStringLiteral("Bob"))->m_nID);
    }

    // The entry as this version writes it (and as a settings file keeps it across an upgrade).
    void storedEntryIsRead()
    {
        // Written past Save, so that this test depends on reading alone.
        QVERIFY(WriteProfileString(QStringLiteral("Desktop"), SavedSearches::Entry, StoredEntry));
        const std::vector<SavedSearch> saved = SavedSearches::Read();
        QCOMPARE(saved.size(), size_t(1));
        QCOMPARE(saved[0].name, QStringLiteral("Mine"));
        CIssueDataItem back;
        QVERIFY(saved[0].FillCriteria(back, m_users));
        CIssueDataItem criteria;
        FullCriteria(criteria, m_users);
        QCOMPARE(CIssueDataList::BuildSearchClause(back).Text(), CIssueDataList::BuildSearchClause(criteria).Text());
    }

    void nothingGivenNothingKept()
    {
        const CIssueDataItem none;
        QVERIFY(SavedSearches::Save(SavedSearch::FromCriteria(QStringLiteral("All"), none)));
        // A search without criteria is still kept under its name, with nothing listed for the
        // fields that were not set.
        QVERIFY(SavedSearches::Read()[0].criteria.isEmpty());
    }

    // Names are unique and places are stable. Saving A, B and A again leaves A, B; renaming A to C
    // gives C, B; removing C leaves B.
    void replacedRenamedRemoved()
    {
        CIssueDataItem first;
        first.SetTitle(QStringLiteral("one"));
        CIssueDataItem second;
        second.SetProduct(QStringLiteral("two"));
        QVERIFY(SavedSearches::Save(SavedSearch::FromCriteria(QStringLiteral("A"), first)));
        QVERIFY(SavedSearches::Save(SavedSearch::FromCriteria(QStringLiteral("B"), second)));
        QVERIFY(SavedSearches::Save(SavedSearch::FromCriteria(QStringLiteral("A"), second)));
        QCOMPARE(Names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // A was first saved with a title and then with a product. Being equal to B now shows that
        // saving replaces the old criteria as a whole and does not merge them.
        QCOMPARE(SavedSearches::Read()[0].criteria, SavedSearches::Read()[1].criteria);
        // A rename is refused when the new name is taken, and the next one because no search has
        // the old name. The list checked further down shows that neither changed anything.
        QVERIFY(!SavedSearches::Rename(QStringLiteral("A"), QStringLiteral("B")));
        QVERIFY(!SavedSearches::Rename(QStringLiteral("C"), QStringLiteral("D")));
        QVERIFY(SavedSearches::Rename(QStringLiteral("A"), QStringLiteral("C")));
        QCOMPARE(Names(), (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
        QVERIFY(SavedSearches::Remove(QStringLiteral("C")));
        QVERIFY(!SavedSearches::Remove(QStringLiteral("C")));
        QCOMPARE(Names(), QStringList{QStringLiteral("B")});
    }

    // A user kept by name who is no longer in the table is said so, and not searched for.
    void missingUserIsSaid()
    {
        QVERIFY(WriteProfileString(QStringLiteral("Desktop"), SavedSearches::Entry,
                                   QStringLiteral(R"({"format":1,"searches":[{"name":"Z","criteria":)"
                                                  R"({"title":"t","reporter":"Zed","resolver":"Ada"}}]})")));
        CIssueDataItem back;
        // Zed is not in the table, so the result is false, yet filling goes on: the reporter stays
        // null, while the resolver and the title are set. A caller can therefore get usable
        // criteria along with a false result.
        QVERIFY(!SavedSearches::Read()[0].FillCriteria(back, m_users));
        QVERIFY(!back.GetReporter());
        QCOMPARE(back.GetResolver()->GetFullName(), QStringLiteral("Ada"));
        QCOMPARE(back.GetTitle(), QStringLiteral("t"));
    }

    void unreadableEntryKeepsNone()
    {
        QVERIFY(WriteProfileString(QStringLiteral("Desktop"), SavedSearches::Entry, QStringLiteral("{not json")));
        // Text that does not parse gives an empty list, just as if nothing had been saved.
        QVERIFY(SavedSearches::Read().empty());
    }

private:
    // Filled once in initTestCase and left unchanged by the tests; it turns the names in a saved
    // search back into users.
    CIssueUserList m_users;
};

QTEST_GUILESS_MAIN(TestSavedSearches)
#include "tst_savedsearches.moc"
