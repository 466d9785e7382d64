#include "model/IssueSearchIndex.h"

#include "db/DatabaseConnector.h"
#include "db/DatabaseRecordset.h"
#include "db/SqlEncoding.h"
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
    const char16_t* column;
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
constexpr size_t MostProbesPerText = 8;

// The weights of up to three characters of a criterion's text: every issue whose field holds the
// text has them in the index at the text's place. A prefix window (a text of one or two
// characters) is found at the start of the weights of a position.
struct Window {
    quint32 field = 0;
    bool prefix = false;
    QByteArray weights;
};

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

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

// The windows of every text criterion, as the server weighs them; none when the index cannot tell
// (not complete, not readable, or an empty table).
std::vector<Window> ReadWindows(CDatabaseConnector& db, const CIssueDataItem& criteria)
{
    QStringList parts;
    for (const IndexedText& indexed : IndexedTexts) {
        const QString text = (criteria.*indexed.text)();
        if (!text.isEmpty())
            parts.append(
                FormatSQL(Sql::SearchWindows, {indexed.field, TableName::SearchPosition, indexed.column,
                                               EscapeSQLString(text), TableName::Data, TableName::SearchState}));
    }
    std::vector<Window> windows;
    if (parts.isEmpty())
        return windows;
    CDatabaseRecordset reader(db.GetConnectionHandle());
    reader.Open(parts.join(u" UNION ALL ") + u';');
    for (; !reader.IsEOF(); reader.MoveNext()) {
        Window window;
        quint32 position = 0;
        quint32 length = 0;
        QString hex;
        if (!reader.GetFieldValue(1, window.field) || !reader.GetFieldValue(2, position) ||
            !reader.GetFieldValue(3, length) || !reader.GetFieldValue(4, hex) || !IsHex(hex))
            return {};
        window.prefix = length < 3;
        window.weights = QByteArray::fromHex(hex.toLatin1());
        // A prefix without weights (characters the collation ignores) narrows nothing.
        if (window.prefix && PrefixEnd(window.weights).isEmpty())
            continue;
        windows.push_back(std::move(window));
    }
    return windows;
}

// At most MostProbesPerText windows of each text, spread from its first to its last.
std::vector<Window> ProbedWindows(const std::vector<Window>& windows)
{
    std::vector<Window> probed;
    for (auto start = windows.begin(); start != windows.end();) {
        const auto end = std::find_if(start, windows.end(), [&](const Window& w) { return w.field != start->field; });
        const size_t count = static_cast<size_t>(end - start);
        const size_t taken = std::min(count, MostProbesPerText);
        for (size_t i = 0; i < taken; ++i)
            probed.push_back(start[taken == 1 ? 0 : static_cast<std::ptrdiff_t>(i * (count - 1) / (taken - 1))]);
        start = end;
    }
    return probed;
}

// How many issues each window holds (nullopt: a prefix not to be used).
std::vector<std::optional<double>> ReadEstimates(CDatabaseConnector& db, const std::vector<Window>& windows)
{
    QStringList parts;
    for (quint32 index = 0; index < windows.size(); ++index) {
        const Window& window = windows[index];
        parts.append(window.prefix ? FormatSQL(Sql::SearchPrefixProbe,
                                               {index, TableName::SearchGram, window.field, Hex(window.weights),
                                                Hex(PrefixEnd(window.weights)), PrefixProbeRows})
                                   : FormatSQL(Sql::SearchWindowProbe, {index, TableName::SearchGram, window.field,
                                                                        Hex(window.weights), ProbeRows}));
    }
    std::vector<std::optional<double>> estimates(windows.size());
    CDatabaseRecordset reader(db.GetConnectionHandle());
    reader.Open(parts.join(u" UNION ALL ") + u';');
    for (; !reader.IsEOF(); reader.MoveNext()) {
        quint32 index = 0;
        quint32 count = 0;
        quint32 lowest = 0;
        quint32 highest = 0;
        if (!reader.GetFieldValue(1, index) || index >= windows.size() || !reader.GetFieldValue(2, count))
            continue;
        reader.GetFieldValue(3, lowest);
        reader.GetFieldValue(4, highest);
        if (windows[index].prefix) {
            if (count < PrefixProbeRows)
                estimates[index] = count;
        } else {
            estimates[index] =
                count < ProbeRows ? count : double(count) * highest / std::max(1.0, double(highest) - lowest + 1);
        }
    }
    return estimates;
}

// The window whose issues are the fewest candidates, if any is known.
std::optional<Window> NarrowestWindow(CDatabaseConnector& db, const CIssueDataItem& criteria)
{
    const std::vector<Window> windows = ProbedWindows(ReadWindows(db, criteria));
    if (windows.empty())
        return std::nullopt;
    const std::vector<std::optional<double>> estimates = ReadEstimates(db, windows);
    std::optional<Window> narrowest;
    double fewest = std::numeric_limits<double>::infinity();
    for (size_t index = 0; index < windows.size(); ++index) {
        if (estimates[index] && *estimates[index] < fewest) {
            fewest = *estimates[index];
            narrowest = windows[index];
        }
    }
    return narrowest;
}

} // namespace

SearchSource BuildSearchSource(CDatabaseConnector& db, const CIssueDataItem& criteria, const QString& clause)
{
    const std::optional<Window> window = NarrowestWindow(db, criteria);
    if (!window)
        return {FormatSQL(Sql::SearchSource, {TableName::Data, clause})};
    if (window->prefix)
        return {FormatSQL(Sql::SearchPrefixedSource, {TableName::SearchGram, window->field, Hex(window->weights),
                                                      Hex(PrefixEnd(window->weights)), TableName::Data, clause})};
    return {FormatSQL(Sql::SearchIndexedSource,
                      {TableName::SearchGram, TableName::Data, window->field, Hex(window->weights), clause}),
            u"issue_id"};
}

QString BuildSearchStatement(CDatabaseConnector& db, const CIssueDataItem& criteria, const QString& clause,
                             quint32 limit)
{
    const SearchSource source = BuildSearchSource(db, criteria, clause);
    return FormatSQL(Sql::SelectIssuesFrom,
                     {source.from, FormatSQL(Sql::OrderById, {source.idColumn, Sql::Descending}), limit});
}
