// Filling a combo box with the distinct values found on a page, skipping
// duplicates as the URL and ID lists do: the cost should grow with the
// number of values, not with its square.

#include <benchmark/benchmark.h>

#include <string>

#include "toolkit/ItemList.h"

static void FillDistinct(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        zel::ItemList list;
        for (int i = 0; i < n; ++i) {
            CString text(L"ページ/page" + std::to_wstring(i) + L".html");
            if (list.find(-1, text, true) < 0)
                list.add(text, false);
        }
        benchmark::DoNotOptimize(list.count());
    }
    state.SetComplexityN(n);
}
BENCHMARK(FillDistinct)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

static void FillSorted(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        zel::ItemList list;
        for (int i = 0; i < n; ++i)
            list.add(CString(L"id" + std::to_wstring((i * 7919) % n)), true);
        benchmark::DoNotOptimize(list.count());
    }
    state.SetComplexityN(n);
}
BENCHMARK(FillSorted)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
