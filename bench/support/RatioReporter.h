#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by a table that sets each client measurement
// ("Client/<name>") beside its floor ("Floor/<name>") with their ratio, and any
// further pairs of measurements asked for with Compare.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Prints the ratio of two measurements by their full names.
    void Compare(std::string label, std::string measured, std::string reference);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Comparison {
        std::string label;
        std::string measured;
        std::string reference;
    };

    std::map<std::string, double> m_mapSeconds;
    std::vector<std::string> m_arrOrder;
    std::vector<Comparison> m_arrComparisons;
};
