/*
 * Collects each benchmark's real time in seconds as runs are reported, and prints the ratio tables
 * at the end. ReportRuns fills the map and notes the order in which names first appeared; Finalize
 * then pairs the entries by name. Pairs with a side missing are left out, so Compare may name a
 * measurement that did not run.
 */
#include "RatioReporter.h"

#include <cstdio>

namespace {
const std::string ClientPrefix = "Client/";
const std::string FloorPrefix = "Floor/";

void PrintRatio(const std::string& label, double measured, double reference)
{
    // 30 ms measured against a reference of 20 ms prints 1.50; above 1 the measured side is
    // slower.
    std::printf("  %-34s %10.2f ms %10.2f ms %8.2f\n", label.c_str(), measured * 1e3, reference * 1e3,
                measured / reference);
}
}

void RatioReporter::Compare(std::string label, std::string measured, std::string reference)
{
    m_arrComparisons.push_back({std::move(label), std::move(measured), std::move(reference)});
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates such as mean and median are skipped, so with repetitions the last one without
        // an error stays in the map.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const std::string& name = run.run_name.function_name;
        if (!m_mapSeconds.count(name))
            m_arrOrder.push_back(name);
        // The adjusted time is in the run's own unit: 12.5 ms divided by 1000 is stored as 0.0125.
        m_mapSeconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nClient against the mariadb command-line floor (real time per operation)\n");
    std::printf("  %-34s %13s %13s %8s\n", "operation", "client", "floor", "ratio");
    for (const std::string& name : m_arrOrder) {
        if (name.rfind(ClientPrefix, 0) != 0)
            continue;
        const std::string operation = name.substr(ClientPrefix.size());
        const auto floor = m_mapSeconds.find(FloorPrefix + operation);
        if (floor != m_mapSeconds.end())
            PrintRatio(operation, m_mapSeconds[name], floor->second);
    }
    bool headed = false;
    for (const Comparison& comparison : m_arrComparisons) {
        const auto measured = m_mapSeconds.find(comparison.measured);
        const auto reference = m_mapSeconds.find(comparison.reference);
        if (measured == m_mapSeconds.end() || reference == m_mapSeconds.end())
            continue;
        // Waits for the first complete pair, so the heading never stands over an empty table.
        if (!headed) {
            std::printf("\nFurther comparisons\n");
            headed = true;
        }
        PrintRatio(comparison.label, measured->second, reference->second);
    }
    std::fflush(stdout);
}
