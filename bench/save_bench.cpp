/*
 * Times the encoding and decoding of a save, and the reading of a long object stream under two
 * spacings of ids. Each benchmark prepares its input before its timed loop. KeepingReporter stores
 * the times by benchmark name, and main looks them up by those names to report the figures. A
 * missed target is only printed; the program fails when a time it needs is absent.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <unordered_map>

#include "figures.h"
#include "platform/object_stream.h"
#include "services/save_data.h"

namespace {

constexpr double kMostMicroseconds = 200;
/// Ids that a file chose are read about as fast as any others.
constexpr double kMostSlowdown = 2;

SaveData SaveOf200Parts() {
    SaveData data;
    PremiliniaryData engine{.IDDetail = 60, .resolutionInstalDetail = {61, 62, 63}};
    for (int id = 1; id <= 40; ++id) {
        // Five lists of 40 entries make the 200 parts. Two of them belong to `engine`, which is
        // copied into the save below and so must be filled first.
        for (auto* list : {&data.instalDetail, &data.resolutionDetail, &data.interactDetail, &engine.installedDetail,
                           &engine.directlyConnectedDetail}) {
            list->push_back({id, id % 3, id % 9});
        }
    }
    data.premiliniaryDatas.push_back(engine);
    return data;
}

void EncodeSaveOf200Parts(benchmark::State& state) {
    const SaveData data = SaveOf200Parts();
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(EncodeSave(data));
}

void DecodeSaveOf200Parts(benchmark::State& state) {
    const std::string bytes = EncodeSave(SaveOf200Parts());
    // Checked once before timing; an error here keeps the run out of the reporter's map, so main
    // fails.
    if (DecodeSave(bytes) != SaveOf200Parts()) return state.SkipWithError("the save does not read back as written");
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(DecodeSave(bytes));
}

/// A stream of 40,000 objects, each referring to the last, with ids `spacing` apart. With the spacing of a hash
/// table's bucket count, a table keyed by the ids themselves would put them all in one bucket.
std::string LinkedObjects(std::int32_t spacing) {
    constexpr std::int32_t kObjects = 40000;
    const StreamClass link{
        "Link", StreamClass::Kind::LibraryClass, {{"next", StreamClass::Kind::LibraryClass, "Link"}}};
    ObjectStreamWriter writer("Bench");
    // Ids run from `spacing` to 40,000 times `spacing`, which must fit in 32 bits, so `spacing`
    // may be at most 53,687.
    for (std::int32_t k = 1; k <= kObjects; ++k) writer.WriteObject(k * spacing, link, {kObjects * spacing});
    return writer.Finish();
}

void WalkLinkedObjects(benchmark::State& state) {
    const auto spacing = static_cast<std::int32_t>(state.range(0));
    const std::string bytes = LinkedObjects(spacing);
    for ([[maybe_unused]] auto run : state) {
        // Built inside the loop, so that reading the stream is timed along with the lookups.
        ObjectGraph graph(bytes);
        // The count must equal kObjects in LinkedObjects. Each turn finds object k, then the last
        // object through its "next".
        for (std::int32_t k = 1; k <= 40000; ++k) {
            benchmark::DoNotOptimize(
                graph.ClassOf(graph.Member({ObjectGraph::Value::Kind::Reference, k * spacing}, "next")));
        }
    }
}

/// The bucket count of a table of 40,000 ints.
std::int32_t CollidingSpacing() {
    std::unordered_map<std::int32_t, int> table;
    for (std::int32_t id = 0; id < 40000; ++id) table.emplace(id, 0);
    // Taken after the inserts, since the table grows as it fills. Multiples of this count all
    // leave remainder 0 when divided by it.
    return static_cast<std::int32_t>(table.bucket_count());
}

/// Prints as usual, and keeps the microseconds of each benchmark that ran without error.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    KeepingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The time comes in the benchmark's own unit, so each one registered below must keep
            // kMicrosecond. A repeated name overwrites the earlier time.
            if (!run.error_occurred) microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> microseconds;
};

}  // namespace

BENCHMARK(EncodeSaveOf200Parts)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeSaveOf200Parts)->Unit(benchmark::kMicrosecond);
// The argument becomes part of the name, as in "WalkLinkedObjects/7". main calls CollidingSpacing
// again to rebuild the other name, so it must give the same number both times.
BENCHMARK(WalkLinkedObjects)->Arg(7)->Arg(CollidingSpacing())->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::pair<std::string, std::string_view> figures[] = {
        {"EncodeSaveOf200Parts", "Encoding a save of 200 parts"},
        {"DecodeSaveOf200Parts", "Decoding a save of 200 parts"}};
    for (const auto& [benchmark, figure] : figures) {
        const auto found = reporter.microseconds.find(benchmark);
        if (found == reporter.microseconds.end()) return EXIT_FAILURE;
        ReportFigure(figure, found->second, "us", Bound::Under, kMostMicroseconds);
    }
    const auto spread = reporter.microseconds.find("WalkLinkedObjects/7");
    const auto colliding = reporter.microseconds.find(fmt::format("WalkLinkedObjects/{}", CollidingSpacing()));
    if (spread == reporter.microseconds.end() || colliding == reporter.microseconds.end()) return EXIT_FAILURE;
    ReportFigure("Reading objects whose ids would collide in a hash, against others",
                 colliding->second / spread->second, "x", Bound::Under, kMostSlowdown);
    return EXIT_SUCCESS;
}
