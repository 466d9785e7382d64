/*
 * Measures variants in turn and reduces their samples to one Figures each, in the order of the
 * input. An untimed pass comes first, and its total length decides how many timed rounds follow.
 * Both passes go through the lambda once, which collects seconds and peaks by variant index.
 */
#include "support/Rounds.h"

#include "platform/PeakMemory.h"

#include <algorithm>
#include <chrono>

namespace {

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // With an even count the two middle values are averaged: 1, 2, 4, 10 gives 3.
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

std::vector<Figures> RunInterleaved(const std::vector<Variant>& variants, int rounds, bool memory)
{
    const size_t count = variants.size();
    std::vector<Figures> figures(count);
    std::vector<std::vector<double>> seconds(count);
    std::vector<std::vector<double>> peaks(count);
    const auto once = [&](size_t index, bool timed) {
        const Variant& variant = variants[index];
        if (memory)
            PeakMemory::Reset();
        const double baseline = memory ? double(PeakMemory::Current()) : 0;
        const auto start = std::chrono::steady_clock::now();
        const bool succeeded = variant.run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const double peak = memory ? double(PeakMemory::Peak()) - baseline : 0;
        // Called after the clock and the peak were read, so its cost is in neither figure, and
        // even when run failed.
        const bool checked = !variant.after || variant.after();
        // A failure in the warm-up counts too, and no later success clears it.
        if (!succeeded || !checked)
            figures[index].failed = true;
        if (timed) {
            seconds[index].push_back(elapsed.count());
            peaks[index].push_back(peak);
        }
    };
    const auto warmUpStart = std::chrono::steady_clock::now();
    for (size_t index = 0; index < count; ++index)
        once(index, false);
    const std::chrono::duration<double> warmUp = std::chrono::steady_clock::now() - warmUpStart;
    constexpr double BudgetSeconds = 6;
    constexpr int MostRounds = 201;
    // A warm-up of 0.5 s allows 12 rounds; one of 10 ms would allow 600 and is held to 201. A
    // higher number from the caller still wins.
    if (warmUp.count() > 0)
        rounds = std::max(rounds, std::min(MostRounds, int(BudgetSeconds / warmUp.count())));
    for (int round = 0; round < rounds; ++round) {
        for (size_t step = 0; step < count; ++step)
            once((size_t(round) + step) % count, true);
    }
    for (size_t index = 0; index < count; ++index) {
        figures[index].medianSeconds = Median(seconds[index]);
        figures[index].minimumSeconds =
            seconds[index].empty() ? 0 : *std::min_element(seconds[index].begin(), seconds[index].end());
        figures[index].medianPeakBytes = Median(peaks[index]);
    }
    return figures;
}
