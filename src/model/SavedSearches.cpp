/*
 * Turns an issue's search criteria into JSON and back, and keeps the named results together in one
 * profile entry. Saving, renaming and removing each read the whole entry, change the list in
 * memory and write all of it back, so nothing is cached between calls. Two tables pair a JSON key
 * with a getter and a setter, and both directions of the conversion walk them, which keeps what is
 * written and what is read in step.
 */
#include "model/SavedSearches.h"

#include "db/ProfileStore.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// The desktop settings' section (controls/DesktopSettings.h, which this layer cannot include).
const QString DesktopSection = QStringLiteral("Desktop");
// The format of the entry; a later client reads this one as it stands.
constexpr int Format = 1;

// One text criterion: its JSON key and the accessors that read and write it. The keys are part of
// the stored format, so a changed key would no longer find the values saved under the old one.
struct TextCriterion {
    const char* key;
    QString (CIssueDataItem::*get)() const;
    void (CIssueDataItem::*set)(QString);
};
constexpr TextCriterion TextCriteria[] = {
    {"title", &CIssueDataItem::GetTitle, &CIssueDataItem::SetTitle},
    {"product", &CIssueDataItem::GetProduct, &CIssueDataItem::SetProduct},
    {"component", &CIssueDataItem::GetComponent, &CIssueDataItem::SetComponent},
    {"version", &CIssueDataItem::GetVersion, &CIssueDataItem::SetVersion},
    {"platform", &CIssueDataItem::GetPlatform, &CIssueDataItem::SetPlatform},
    {"milestone", &CIssueDataItem::GetMilestone, &CIssueDataItem::SetMilestone},
    {"dependencies", &CIssueDataItem::GetDependencies, &CIssueDataItem::SetDependencies},
    {"distribution", &CIssueDataItem::GetDistribution, &CIssueDataItem::SetDistribution},
};

// The same for a role held by a user. The JSON holds the user's full name, which is looked up
// again when the search is filled in.
struct UserCriterion {
    const char* key;
    const CIssueUserItem* (CIssueDataItem::*get)() const;
    void (CIssueDataItem::*set)(const CIssueUserItem*);
};
constexpr UserCriterion UserCriteria[] = {
    {"reporter", &CIssueDataItem::GetReporter, &CIssueDataItem::SetReporter},
    {"resolver", &CIssueDataItem::GetResolver, &CIssueDataItem::SetResolver},
    {"confirmer", &CIssueDataItem::GetConfirmer, &CIssueDataItem::SetConfirmer},
};

QString Key(const char* key)
{
    return QString::fromLatin1(key);
}

bool Write(const std::vector<SavedSearch>& searches)
{
    QJsonArray list;
    for (const SavedSearch& search : searches)
        list.append(QJsonObject{{QStringLiteral("name"), search.name}, {QStringLiteral("criteria"), search.criteria}});
    const QJsonObject entry{{QStringLiteral("format"), Format}, {QStringLiteral("searches"), list}};
    return WriteProfileString(DesktopSection, SavedSearches::Entry,
                              QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact)));
}

// Compares exactly, so "Crash" and "crash" are two searches. The iterator holds only until the
// vector grows or loses an element.
auto Named(std::vector<SavedSearch>& searches, const QString& name)
{
    return std::find_if(searches.begin(), searches.end(), [&](const SavedSearch& s) { return s.name == name; });
}

} // namespace

SavedSearch SavedSearch::FromCriteria(const QString& name, const CIssueDataItem& criteria)
{
    SavedSearch search{name, {}};
    for (const TextCriterion& text : TextCriteria) {
        const QString value = (criteria.*text.get)();
        if (!value.isEmpty())
            search.criteria.insert(Key(text.key), value);
    }
    // 0 stands for no criterion and is left out; FillCriteria gets 0 back for a missing key. A
    // qint64 holds every quint32 value, where an int would turn those above 2147483647 negative.
    if (criteria.m_nStatus != 0)
        search.criteria.insert(QStringLiteral("status"), qint64(criteria.m_nStatus));
    if (criteria.m_nImportance != 0)
        search.criteria.insert(QStringLiteral("importance"), qint64(criteria.m_nImportance));
    for (const UserCriterion& user : UserCriteria) {
        if (const CIssueUserItem* set = (criteria.*user.get)())
            search.criteria.insert(Key(user.key), set->GetFullName());
    }
    return search;
}

bool SavedSearch::FillCriteria(CIssueDataItem& item, const CIssueUserList& users) const
{
    // Every field in the table is set, not just the kept ones: a missing key yields an empty
    // string, which clears what item held before.
    for (const TextCriterion& text : TextCriteria)
        (item.*text.set)(criteria.value(Key(text.key)).toString());
    item.m_nStatus = quint32(criteria.value(QStringLiteral("status")).toInteger());
    item.m_nImportance = quint32(criteria.value(QStringLiteral("importance")).toInteger());
    bool allFound = true;
    for (const UserCriterion& user : UserCriteria) {
        const QJsonValue name = criteria.value(Key(user.key));
        const CIssueUserItem* found = name.isString() ? users.FindUserByName(name.toString()) : nullptr;
        // A role that was not kept is no failure; a kept name that users lacks is. With an unknown
        // reporter and no resolver kept, the result turns false at the reporter and stays so,
        // while the loop still sets the remaining roles.
        allFound = allFound && (found || !name.isString());
        (item.*user.set)(found);
    }
    return allFound;
}

namespace SavedSearches {

std::vector<SavedSearch> Read()
{
    // Text that does not parse, or is not an object, gives an empty object here and so an empty
    // list.
    const QJsonObject entry =
        QJsonDocument::fromJson(GetProfileString(DesktopSection, Entry, QString()).toUtf8()).object();
    std::vector<SavedSearch> searches;
    for (const QJsonValue& value : entry.value(QStringLiteral("searches")).toArray()) {
        const QJsonObject search = value.toObject();
        const QString name = search.value(QStringLiteral("name")).toString();
        // Unnamed searches and later ones with a name already read are skipped, and so vanish from
        // the entry at the next write. The criteria are taken over whole, so keys unknown to the
        // tables survive a rewrite.
        if (!name.isEmpty() && Named(searches, name) == searches.end())
            searches.push_back({name, search.value(QStringLiteral("criteria")).toObject()});
    }
    return searches;
}

bool Save(const SavedSearch& search)
{
    std::vector<SavedSearch> searches = Read();
    // Replacing in place keeps the search's position; only a new name goes to the end.
    if (const auto found = Named(searches, search.name); found != searches.end())
        *found = search;
    else
        searches.push_back(search);
    return Write(searches);
}

bool Rename(const QString& name, const QString& newName)
{
    std::vector<SavedSearch> searches = Read();
    const auto found = Named(searches, name);
    // A search's own name counts as taken, so renaming it to the same name returns false and
    // writes nothing.
    if (found == searches.end() || newName.isEmpty() || Named(searches, newName) != searches.end())
        return false;
    found->name = newName;
    return Write(searches);
}

bool Remove(const QString& name)
{
    std::vector<SavedSearch> searches = Read();
    const auto found = Named(searches, name);
    // An unknown name returns false without touching the stored entry.
    if (found == searches.end())
        return false;
    searches.erase(found);
    return Write(searches);
}

} // namespace SavedSearches
