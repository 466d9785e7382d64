#pragma once

#include <functional>
#include <string>
#include <vector>

// One way of doing what a case measures: the floor or the client.
struct Variant {
    std::string name;
    // The measured work; false when it failed or gave a wrong result.
    std::function<bool()> run;
    // Untimed, after each run: checks what the run left (for example reads a store
    // back and compares it) and tidies up; false when the result is wrong.
    std::function<bool()> after;
};

struct Figures {
    double medianSeconds = 0;
    double minimumSeconds = 0;
    // Peak resident memory above the size just before the run, in bytes (median of the runs).
    double medianPeakBytes = 0;
    bool failed = false;
};

// Runs every variant once untimed, then rounds each, interleaved in one process:
// round r starts with variant r modulo their number, so no variant is always
// first or always after the same one. Quick cases get more rounds, as many as
// fit into about six seconds (at least rounds, at most 201), since a shared
// machine disturbs short runs the most. With memory, each run starts a new peak
// first (outside the time).
std::vector<Figures> RunInterleaved(const std::vector<Variant>& variants, int rounds, bool memory);
