// Quillet's benchmark: every case the user waits for, run by the client and by
// a raw ODBC floor in the same process, interleaved, against the private server
// that scripts/bench starts and seeds. Prints one table.
//
//   quillet-bench [--rounds N] [--only data|content|roundtrips|start|poll]

#include "cases/Cases.h"
#include "support/BenchDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include <malloc.h>

int main(int argc, char** argv)
{
    // A fixed threshold: large blocks always come from (and go back to) the
    // system, so each run's peak is measured from the same start.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QCoreApplication application(argc, argv);
    CaseOptions options;
    std::string only;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            options.rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
    }
    const QString problem = BenchDatabase::Problem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    ResultTable table;
    if (only.empty() || only == "data")
        RunDataCases(table, options);
    if (only.empty() || only == "content")
        RunContentCases(table, options);
    if (only.empty() || only == "roundtrips")
        RunRoundTripCases(table, options);
    if (only.empty() || only == "start")
        RunWholeStartCase(table, options);
    if (only.empty() || only == "poll")
        RunPollCases(table, options);
    table.Print();
    return 0;
}
