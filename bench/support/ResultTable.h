#pragma once

#include <string>
#include <vector>

// The one table the benchmark prints: each case with the floor's and the
// client's figure, their ratio (or the client's own figure) and the goal.
class ResultTable {
public:
    // Times as "median (minimum)" in milliseconds; the goal is ratio <= limit.
    void AddTimes(const std::string& label, double floorMedian, double floorMinimum, double clientMedian,
                  double clientMinimum, double limit, bool failed);
    // Times as above; the goal is the client's median <= limit seconds.
    void AddLatency(const std::string& label, double floorMedian, double floorMinimum, double clientMedian,
                    double clientMinimum, double limit, bool failed);
    // Peak memory in units of n; the goal is client <= limit.
    void AddMemory(const std::string& label, double floorUnits, double clientUnits, double limit, bool failed);
    // Throughput in GB/s; the goal is client >= limit.
    void AddThroughput(const std::string& label, double floorRate, double clientRate, double limit);
    // Round trips and connections opened, the floor's and the client's; the goal is client trips <= limit.
    void AddCounts(const std::string& label, int floorTrips, int floorConnections, int clientTrips,
                   int clientConnections, int limit, bool failed);
    // A row that only informs (no goal).
    void AddNote(const std::string& label, const std::string& floor, const std::string& client,
                 const std::string& figure);

    void Print() const;

private:
    struct Row {
        std::string label;
        std::string floor;
        std::string client;
        std::string figure;
        std::string goal;
        std::string met;
    };
    std::vector<Row> m_arrRows;
};
