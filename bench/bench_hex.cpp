// Every attachment passes through the hex conversions or the statement builder
// on its way to and from the server, so they should run at memory speed.
// Throughput is counted in content (binary) bytes everywhere, so the figures
// compare; the hex text is four times as long.
//
// output_reused:0 gives every call a new output block, as a one-off conversion
// has; its figure includes the kernel's cost of mapping the new pages, which
// BM_FillFreshBlock shows alone. output_reused:1 converts into the same block
// again, which measures the conversion itself.
#include "db/SqlEncoding.h"
#include "db/SqlFormat.h"
#include "model/Statements.h"
#include "model/TableNames.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr qsizetype ContentSize = 16 * 1024 * 1024;

const QByteArray& Content()
{
    static const QByteArray bytes = [] {
        QByteArray random(ContentSize, Qt::Uninitialized);
        std::mt19937 generator(42);
        for (char& byte : random)
            byte = static_cast<char>(generator());
        return random;
    }();
    return bytes;
}

const QByteArray& ContentDigits()
{
    static const QByteArray text = [] {
        QByteArray digits;
        BinaryToHex(&Content(), &digits);
        return digits;
    }();
    return text;
}

void CountContent(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * ContentSize);
}

enum Output { Fresh, Reused };

using Conversion = bool (*)(const QByteArray*, QByteArray*);
using Block = const QByteArray& (*)();

void BM_Convert(benchmark::State& state, Conversion convert, Block input, Block expected)
{
    const QByteArray& from = input();
    QByteArray to;
    for (auto _ : state) {
        if (state.range(0) == Fresh)
            to = QByteArray();
        convert(&from, &to);
        benchmark::DoNotOptimize(to.data());
    }
    if (to != expected())
        state.SkipWithError("wrong result");
    CountContent(state);
}

// The statement that stores a file: its digits are written straight into it.
void BM_FormatInsertFile(benchmark::State& state)
{
    const QByteArray& content = Content();
    for (auto _ : state) {
        QString statement = FormatSQL(Sql::InsertFile, {TableName::File, 1u, 1u, u"attachment.bin",
                                                        static_cast<quint32>(content.size()), HexDigits{content}});
        benchmark::DoNotOptimize(statement.data());
    }
    CountContent(state);
}

// Reference: filling a new block of the hex text's size, the floor for every
// "fresh" figure above on this machine.
void BM_FillFreshBlock(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray block(4 * ContentSize, '\x5A');
        benchmark::DoNotOptimize(block.data());
    }
    CountContent(state);
}

void OutputKinds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("output_reused")->Arg(Fresh)->Arg(Reused)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_Convert, BinaryToHex, &BinaryToHex, &Content, &ContentDigits)->Apply(OutputKinds);
BENCHMARK_CAPTURE(BM_Convert, HexToBinary, &HexToBinary, &ContentDigits, &Content)->Apply(OutputKinds);
BENCHMARK(BM_FormatInsertFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFreshBlock)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
