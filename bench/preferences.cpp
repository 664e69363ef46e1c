// The preference file's text form: writing and reading it must grow linearly with the key count
// (the game keeps a few dozen; a damaged or hostile file may hold many more).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/services/PreferenceJson.h"

namespace {

platform::PreferenceValues ManyValues(int count) {
    platform::PreferenceValues values;
    for (int i = 0; i < count; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (i % 2 == 0) {
            values[key] = i;
        } else {
            values[key] = static_cast<float>(i) * 0.25f;
        }
    }
    return values;
}

void BM_PreferencesToJson(benchmark::State& state) {
    const platform::PreferenceValues values = ManyValues(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PreferencesToJson(values));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PreferencesToJson)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

void BM_PreferencesFromJson(benchmark::State& state) {
    const std::string text =
        platform::PreferencesToJson(ManyValues(static_cast<int>(state.range(0))));
    platform::PreferenceValues values;
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::PreferencesFromJson(text, values, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PreferencesFromJson)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
