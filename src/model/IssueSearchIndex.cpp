#include "model/IssueSearchIndex.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlFormat.h"
#include "model/Statements.h"
#include "model/TableNames.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The texts the index covers, by their field number in IssueSearchGram.
struct IndexedText {
    quint32 field;
    SqlIdentifier column;
    QString (CIssueDataItem::*text)() const;
};
constexpr IndexedText IndexedTexts[] = {
    {1, u"title", &CIssueDataItem::GetTitle},
    {2, u"product", &CIssueDataItem::GetProduct},
    {3, u"component", &CIssueDataItem::GetComponent},
    {4, u"version", &CIssueDataItem::GetVersion},
    {5, u"platform", &CIssueDataItem::GetPlatform},
    {6, u"milestone", &CIssueDataItem::GetMilestone},
    {7, u"dependencies", &CIssueDataItem::GetDependencies},
    {8, u"distribution", &CIssueDataItem::GetDistribution},
};

// A window's count reads at most this many of its newest issues: fewer are counted exactly, more
// are estimated from how densely they lie. A prefix with more candidates than its limit is not used
// (its candidates are gathered whole, not read newest first).
constexpr quint32 ProbeRows = 200;
constexpr quint32 PrefixProbeRows = 2000;
// Windows of one text whose counts are read (spread over the text).
constexpr qsizetype MostProbesPerText = 8;

// The weights of up to three characters of a criterion's text: every issue whose field holds the
// text has them in the index at the text's place. A prefix window (a text of one or two
// characters) is found at the start of the weights of a position. The estimate is how many issues
// hold the window (none: a prefix too common to be used).
struct Window {
    quint32 field = 0;
    bool prefix = false;
    QByteArray weights;
    std::optional<double> estimate;
};

// The least byte string above every one that starts with prefix; empty when there is none.
QByteArray PrefixEnd(QByteArray prefix)
{
    while (!prefix.isEmpty() && static_cast<uchar>(prefix.back()) == 0xFF)
        prefix.chop(1);
    if (!prefix.isEmpty())
        prefix.back() = static_cast<char>(static_cast<uchar>(prefix.back()) + 1);
    return prefix;
}

bool IsHex(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); });
}

// The positions of a text's windows whose counts are read: at most MostProbesPerText, spread from
// the first to the last (by the text's characters; the server's own count decides the windows).
std::vector<quint32> ProbedPositions(const QString& text)
{
    const qsizetype windows = std::max<qsizetype>(text.toUcs4().size() - 2, 1);
    const qsizetype taken = std::min(windows, MostProbesPerText);
    std::vector<quint32> positions;
    for (qsizetype i = 0; i < taken; ++i)
        positions.push_back(quint32(1 + (taken == 1 ? 0 : i * (windows - 1) / (taken - 1))));
    return positions;
}

// The probed windows of every text criterion, as the server weighs them, with the estimates of
// those of three characters; none when the index cannot tell (not complete, not readable, or an
// empty table).
std::vector<Window> ReadWindows(CDatabaseConnector& db, const CIssueDataItem& criteria)
{
    QStringList parts;
    for (const IndexedText& indexed : IndexedTexts) {
        const QString text = (criteria.*indexed.text)();
        if (!text.isEmpty())
            parts.append(FormatSQL(Sql::SearchWindows, TableName::SearchGram, indexed.field, TableName::SearchGram,
                                   indexed.field, TableName::SearchGram, indexed.field, ProbeRows - 1,
                                   TableName::SearchPosition, indexed.column, text, TableName::Data,
                                   ProbedPositions(text), TableName::SearchState));
    }
    std::vector<Window> windows;
    if (parts.isEmpty())
        return windows;
    CDatabaseRecordset reader(db.GetConnectionHandle());
    reader.Open(parts.join(u" UNION ALL ") + u';');
    for (; !reader.IsEOF(); reader.MoveNext()) {
        Window window;
        quint32 length = 0;
        QString hex;
        if (!reader.GetFieldValue(1, window.field) || !reader.GetFieldValue(2, length) ||
            !reader.GetFieldValue(3, hex) || !IsHex(hex))
            return {};
        window.prefix = length < 3;
        window.weights = QByteArray::fromHex(hex.toLatin1());
        if (window.prefix) {
            // A prefix without weights (characters the collation ignores) narrows nothing.
            if (!PrefixEnd(window.weights).isEmpty())
                windows.push_back(std::move(window));
            continue;
        }
        // The columns in order: the newest id, the one at the depth (none: fewer), then the count.
        quint32 newest = 0;
        quint32 deepest = 0;
        quint32 count = 0;
        reader.GetFieldValue(4, newest);
        const bool deep = reader.GetFieldValue(5, deepest);
        if (reader.GetFieldValue(6, count))
            window.estimate = count;
        else if (deep)
            window.estimate = double(ProbeRows) * newest / std::max(1.0, double(newest) - deepest + 1);
        windows.push_back(std::move(window));
    }
    return windows;
}

// Counts the candidates of the prefix windows (an estimate only below PrefixProbeRows).
void ReadPrefixEstimates(CDatabaseConnector& db, std::vector<Window>& windows)
{
    QStringList parts;
    for (quint32 index = 0; index < windows.size(); ++index) {
        const Window& window = windows[index];
        if (window.prefix)
            parts.append(FormatSQL(Sql::SearchPrefixProbe, index, TableName::SearchGram, window.field,
                                   HexDigits{window.weights}, HexDigits{PrefixEnd(window.weights)}, PrefixProbeRows));
    }
    if (parts.isEmpty())
        return;
    CDatabaseRecordset reader(db.GetConnectionHandle());
    reader.Open(parts.join(u" UNION ALL ") + u';');
    for (; !reader.IsEOF(); reader.MoveNext()) {
        quint32 index = 0;
        quint32 count = 0;
        if (reader.GetFieldValue(1, index) && index < windows.size() && reader.GetFieldValue(2, count) &&
            count < PrefixProbeRows)
            windows[index].estimate = count;
    }
}

// The window whose issues are the fewest candidates, if any is known. Prefixes are counted only
// when no window of three characters is rare already.
std::optional<Window> NarrowestWindow(CDatabaseConnector& db, const CIssueDataItem& criteria)
{
    std::vector<Window> windows = ReadWindows(db, criteria);
    const auto fewest = [&]() -> std::optional<Window> {
        const auto known = [](const Window& w) { return w.estimate.has_value(); };
        std::optional<Window> narrowest;
        for (const Window& window : windows) {
            if (known(window) && (!narrowest || *window.estimate < *narrowest->estimate))
                narrowest = window;
        }
        return narrowest;
    };
    if (const std::optional<Window> exact = fewest(); exact && *exact->estimate < ProbeRows)
        return exact;
    ReadPrefixEstimates(db, windows);
    return fewest();
}

} // namespace

SearchSource BuildSearchSource(CDatabaseConnector& db, const CIssueDataItem& criteria, const SqlClause& clause)
{
    const std::optional<Window> window = NarrowestWindow(db, criteria);
    if (!window)
        return {SqlClause::Of(Sql::SearchSource, TableName::Data, clause)};
    if (window->prefix)
        return {SqlClause::Of(Sql::SearchPrefixedSource, TableName::SearchGram, window->field,
                              HexDigits{window->weights}, HexDigits{PrefixEnd(window->weights)}, TableName::Data,
                              clause)};
    return {SqlClause::Of(Sql::SearchIndexedSource, TableName::SearchGram, TableName::Data, window->field,
                          HexDigits{window->weights}, clause),
            u"issue_id"};
}

QString BuildSearchStatement(CDatabaseConnector& db, const CIssueDataItem& criteria, const SqlClause& clause,
                             quint32 limit)
{
    const SearchSource source = BuildSearchSource(db, criteria, clause);
    return FormatSQL(Sql::SelectIssuesFrom, source.from,
                     SqlClause::Of(Sql::OrderById, source.idColumn, Sql::Descending), limit);
}
