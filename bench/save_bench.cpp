#include <benchmark/benchmark.h>

#include "services/save_data.h"

namespace {

constexpr const char* kTarget = "target: under 200 us";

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
    state.SetLabel(kTarget);
}

void DecodeSaveOf200Parts(benchmark::State& state) {
    const std::string bytes = EncodeSave(SaveOf200Parts());
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(DecodeSave(bytes));
    state.SetLabel(kTarget);
}

}  // namespace

BENCHMARK(EncodeSaveOf200Parts)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeSaveOf200Parts)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
