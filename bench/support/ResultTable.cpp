/*
 * Collects measurements as rows of finished text and prints them as one aligned table. Each Add
 * method formats its figures and decides at once whether the goal is met, so Print only measures
 * column widths and writes. Rows appear in the order they were added.
 */
#include "support/ResultTable.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Times(double median, double minimum)
{
    // Takes seconds and shows milliseconds: 0.0123 and 0.0119 give "12.30 (11.90)".
    return Printed("%.2f", median * 1e3) + " (" + Printed("%.2f", minimum * 1e3) + ")";
}

std::string Met(bool met, bool failed)
{
    // A failed run outranks the comparison, so its figures never show as "yes" or "no".
    return failed ? "FAILED" : met ? "yes" : "no";
}

} // namespace

void ResultTable::AddTimes(const std::string& label, double floorMedian, double floorMinimum, double clientMedian,
                           double clientMinimum, double limit, bool failed)
{
    // A floor median of 0 gives ratio 0 instead of a division by zero. Floor 0.010 and client
    // 0.012 give 1.20. The goal is tested on the unrounded ratio, so 1.104 against a limit of 1.10
    // prints as 1.10 but is not met.
    const double ratio = floorMedian > 0 ? clientMedian / floorMedian : 0;
    m_arrRows.push_back({label, Times(floorMedian, floorMinimum), Times(clientMedian, clientMinimum),
                         Printed("%.2f", ratio), "<= " + Printed("%.2f", limit), Met(ratio <= limit, failed)});
}

void ResultTable::AddLatency(const std::string& label, double floorMedian, double floorMinimum, double clientMedian,
                             double clientMinimum, double limit, bool failed)
{
    // The limit is in seconds like the medians: 0.1 prints as "<= 100 ms". The floor is shown for
    // comparison and does not enter the goal.
    m_arrRows.push_back({label, Times(floorMedian, floorMinimum), Times(clientMedian, clientMinimum),
                         Printed("%.2f ms", clientMedian * 1e3), "<= " + Printed("%.0f ms", limit * 1e3),
                         Met(clientMedian <= limit, failed)});
}

void ResultTable::AddMemory(const std::string& label, double floorUnits, double clientUnits, double limit, bool failed)
{
    m_arrRows.push_back({label, Printed("%.2f n", floorUnits), Printed("%.2f n", clientUnits),
                         Printed("%.2f n", clientUnits), "<= " + Printed("%.0f n", limit),
                         Met(clientUnits <= limit, failed)});
}

void ResultTable::AddThroughput(const std::string& label, double floorRate, double clientRate, double limit)
{
    // The one goal where more is better, so the comparison is turned round. There is no failed
    // flag to pass on.
    m_arrRows.push_back({label, Printed("%.2f GB/s", floorRate), Printed("%.2f GB/s", clientRate),
                         Printed("%.2f GB/s", clientRate), ">= " + Printed("%.0f GB/s", limit),
                         Met(clientRate >= limit, false)});
}

void ResultTable::AddCounts(const std::string& label, int floorTrips, int floorConnections, int clientTrips,
                            int clientConnections, int limit, bool failed)
{
    const auto counts = [](int trips, int connections) {
        return std::to_string(trips) + " (" + std::to_string(connections) + ")";
    };
    // Connections stand in parentheses, as in "3 (1)", and do not count towards the goal.
    m_arrRows.push_back({label, counts(floorTrips, floorConnections), counts(clientTrips, clientConnections),
                         std::to_string(clientTrips), "<= " + std::to_string(limit),
                         Met(clientTrips <= limit, failed)});
}

void ResultTable::AddNote(const std::string& label, const std::string& floor, const std::string& client,
                          const std::string& figure)
{
    m_arrRows.push_back({label, floor, client, figure, "", ""});
}

void ResultTable::Print() const
{
    const Row header{"Case", "Floor ms median (min)", "Quillet ms median (min)", "Ratio / figure", "Goal", "Met"};
    std::vector<size_t> widths(6, 0);
    // Returns pointers into the row, which must outlive them; this lets the loops below treat the
    // six fields as columns.
    const auto cells = [](const Row& row) {
        return std::vector<const std::string*>{&row.label, &row.floor, &row.client, &row.figure, &row.goal, &row.met};
    };
    // The header takes part in the widths, so a column is never narrower than its title.
    for (const Row* row : {&header}) {
        const auto texts = cells(*row);
        for (size_t i = 0; i < 6; ++i)
            widths[i] = std::max(widths[i], texts[i]->size());
    }
    for (const Row& row : m_arrRows) {
        const auto texts = cells(row);
        for (size_t i = 0; i < 6; ++i)
            widths[i] = std::max(widths[i], texts[i]->size());
    }
    const auto print = [&](const Row& row) {
        const auto texts = cells(row);
        std::printf("|");
        // Pads on the right to the column's width, with a space on either side.
        for (size_t i = 0; i < 6; ++i)
            std::printf(" %-*s |", int(widths[i]), texts[i]->c_str());
        std::printf("\n");
    };
    print(header);
    std::printf("|");
    // The two extra dashes cover those spaces, keeping the bars in line.
    for (size_t width : widths)
        std::printf("%s|", std::string(width + 2, '-').c_str());
    std::printf("\n");
    for (const Row& row : m_arrRows)
        print(row);
    std::fflush(stdout);
}
