#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>

#include "figures.h"
#include "services/save_data.h"

namespace {

constexpr double kMostMicroseconds = 200;

SaveData SaveOf200Parts() {
    SaveData data;
    PremiliniaryData engine{.IDDetail = 60, .resolutionInstalDetail = {61, 62, 63}};
    for (int id = 1; id <= 40; ++id) {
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
    if (DecodeSave(bytes) != SaveOf200Parts()) return state.SkipWithError("the save does not read back as written");
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(DecodeSave(bytes));
}

/// Prints as usual, and keeps the microseconds of each benchmark that ran without error.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    KeepingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred) microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> microseconds;
};

}  // namespace

BENCHMARK(EncodeSaveOf200Parts)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeSaveOf200Parts)->Unit(benchmark::kMicrosecond);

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
    return EXIT_SUCCESS;
}
