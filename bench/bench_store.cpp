// The cost of the store's flush: the game flushes on every room switch, meter step and save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

std::string Numbered(std::string_view prefix, long long n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

// One open store in a scratch directory for the whole run.
class ScratchStore {
  public:
    ScratchStore() {
        std::string pattern = (fs::temp_directory_path() / "pet-bench-store-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        auto r = eng::PrefsStore::Open(dir_);
        if (r.store) store_ = std::move(*r.store);
        // A realistic file: a few hundred keys (items, containers, scores) already there.
        for (int i = 0; i < 300; ++i)
            store_.SetInt(Numbered("item.", i), 1);
        store_.SetString("_items", "apple:3;milk:1;cake:2;banana:5");
        store_.Flush();
    }
    ~ScratchStore() {
        store_ = eng::PrefsStore();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    eng::PrefsStore& store() { return store_; }
    bool ok() const { return store_.isPersistent(); }

  private:
    fs::path dir_;
    eng::PrefsStore store_;
};

ScratchStore& Shared() {
    static ScratchStore s;
    return s;
}

const std::vector<std::string>& Keys(int n) {
    static std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < 64; ++i)
            k.push_back(Numbered("key.", i) + "._selectedItem");
        return k;
    }();
    static std::vector<std::string> prefix;
    prefix.assign(keys.begin(), keys.begin() + n);
    return prefix;
}

double P99(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s.empty() ? 0.0 : s[std::min(s.size() - 1, std::size_t(double(s.size()) * 0.99))];
}

// Each iteration changes `n` keys (ints, floats and a string, as a save does) and times the
// flush alone.
void BM_FlushChangedKeys(benchmark::State& state) {
    ScratchStore& s = Shared();
    if (!s.ok()) {
        state.SkipWithError("the store did not open");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    const auto& keys = Keys(n);
    static int round = 0;  // repetitions run one iteration each: keep changing the values
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < n; ++i) {
            if (i % 3 == 0)
                s.store().SetInt(keys[i], round + i);
            else if (i % 3 == 1)
                s.store().SetFloat(keys[i], float(round) * 0.25f + float(i));
            else
                s.store().SetString(keys[i], Numbered("v", round));
        }
        auto start = std::chrono::steady_clock::now();
        bool ok = s.store().Flush();
        auto end = std::chrono::steady_clock::now();
        if (!ok || s.store().pendingCount() != 0) state.SkipWithError("flush failed");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FlushChangedKeys)
    ->Arg(30)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1)
    ->Repetitions(2000)
    ->ComputeStatistics("p99", P99)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& v) {
                            return *std::max_element(v.begin(),
                                                     v.end());  // a WAL checkpoint lands here
                        })
    ->ReportAggregatesOnly(true);

// The coin manager writes an unchanged balance every frame; that flush has nothing to do.
void BM_FlushNothingChanged(benchmark::State& state) {
    ScratchStore& s = Shared();
    for (auto _ : state) {
        s.store().SetInt("coins", 50);
        benchmark::DoNotOptimize(s.store().Flush());
    }
}
BENCHMARK(BM_FlushNothingChanged)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(20)
    ->ComputeStatistics("p99", P99)
    ->ReportAggregatesOnly(true);

}  // namespace
