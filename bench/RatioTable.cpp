#include "RatioTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace bench {

class RatioTable::Collector final : public benchmark::BenchmarkReporter {
 public:
  explicit Collector(RatioTable& table) : table_(table) {}

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      std::optional<double>& seconds = table_.Find(run.run_name.function_name).seconds;
      seconds = std::min(seconds.value_or(HUGE_VAL), run.cpu_accumulated_time);
    }
  }

 private:
  RatioTable& table_;
};

void RatioTable::Add(std::string name, Job job, std::optional<Target> target) {
  rows_.push_back({std::move(name), std::move(job), std::move(target)});
}

RatioTable::Row& RatioTable::Find(const std::string& name) {
  const auto row = std::ranges::find(rows_, name, &Row::name);
  if (row == rows_.end()) throw std::logic_error("no job is called " + name);
  return *row;
}

bool RatioTable::Run() {
  for (Row& row : rows_) {
    benchmark::RegisterBenchmark(row.name.c_str(), [&row](benchmark::State& state) {
      while (state.KeepRunning()) row.result = row.job();
    })->Iterations(1);
  }
  Collector collector(*this);
  benchmark::RunSpecifiedBenchmarks(&collector);

  std::printf("%-40s %8s %6s %6s\n", "", "ms", "ratio", "target");
  bool right = true;
  for (const Row& row : rows_) {
    if (row.seconds) right &= Print(row);
  }
  return right;
}

bool RatioTable::Print(const Row& row) {
  std::printf("%-40s %8.1f", row.name.c_str(), *row.seconds * 1000);
  const Row* yardstick = row.target ? &Find(row.target->yardstick) : nullptr;
  if (!yardstick || !yardstick->seconds) {
    std::printf("\n");
    return true;
  }
  // Sums differ by the order of their terms.
  constexpr double kTolerance = 1e-4;
  const bool right =
      !row.target->sameResult || std::abs(row.result - yardstick->result) < kTolerance;
  const double ratio = *row.seconds / *yardstick->seconds;
  const char* verdict = !right ? "WRONG" : ratio <= row.target->ratio ? "met" : "MISSED";
  std::printf(" %6.2f %6.2f  %-6s  of %s\n", ratio, row.target->ratio, verdict,
              yardstick->name.c_str());
  return right;
}

}  // namespace bench
