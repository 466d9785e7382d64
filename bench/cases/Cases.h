#pragma once

#include "support/ResultTable.h"

// The groups of cases the benchmark runs; each adds its rows to the table.
struct CaseOptions {
    int rounds = 21;
};

// Start (identify, users, 100 newest) at 1k, 100k and 1M issues; searches (at 1M beside the plain scan);
// clicks on an issue with 1M other notes and on one with 16 MiB of files.
void RunDataCases(ResultTable& table, const CaseOptions& options);
// Storing and reading back 1, 4 and 16 MiB: time and peak memory; the hex codec.
void RunContentCases(ResultTable& table, const CaseOptions& options);
// Start, click, Update with a note, Refresh and Search through a proxy that delays
// each packet as a network of 20 ms and of 100 ms round trip would: round trips,
// connections opened and time, against one open connection sending the same statements together.
void RunRoundTripCases(ResultTable& table, const CaseOptions& options);
// The whole client's start against a minimal Qt Widgets program, as processes.
void RunWholeStartCase(ResultTable& table, const CaseOptions& options);
// The change feed: one poll against the floor; the server's cost of 200 clients polling every 5 s.
void RunPollCases(ResultTable& table, const CaseOptions& options);
