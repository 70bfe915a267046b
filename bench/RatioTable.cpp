/*
 * Runs the added jobs through Google Benchmark and prints their times against each other. Run
 * registers each row, the collector brings the measured times back into the rows by name, and
 * Print then compares rows, which needs all times to be in. A missed ratio is only printed; a
 * wrong result makes Run return false.
 */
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
      // Skips aggregates such as mean and deviation, which are no runs of the job.
      if (run.run_type != Run::RT_Iteration) continue;
      std::optional<double>& seconds = table_.Find(run.run_name.function_name).seconds;
      // The first time always replaces HUGE_VAL, later ones only if they are smaller.
      seconds = std::min(seconds.value_or(HUGE_VAL), run.cpu_accumulated_time);
    }
  }

 private:
  RatioTable& table_;
};

void RatioTable::Add(std::string name, Job job, std::vector<Target> targets) {
  rows_.push_back({std::move(name), std::move(job), std::move(targets)});
}

// The reference holds only until Add makes the vector grow.
RatioTable::Row& RatioTable::Find(const std::string& name) {
  const auto row = std::ranges::find(rows_, name, &Row::name);
  if (row == rows_.end()) throw std::logic_error("no job is called " + name);
  return *row;
}

bool RatioTable::Run() {
  for (Row& row : rows_) {
    // The lambda refers to the row itself, so no job may be added from here on. With one
    // iteration, the accumulated time is that of a single call.
    benchmark::RegisterBenchmark(row.name.c_str(), [&row](benchmark::State& state) {
      while (state.KeepRunning()) row.result = row.job();
    })->Iterations(1);
  }
  Collector collector(*this);
  benchmark::RunSpecifiedBenchmarks(&collector);

  bool right = true;
  for (const Row& row : rows_) {
    // Rows that the command line left out have no time.
    if (row.seconds) right &= Print(row);
  }
  return right;
}

bool RatioTable::Print(const Row& row) {
  constexpr double kTolerance = 1e-4;  // sums differ by the order of their terms
  bool right = true;
  std::printf("%-40s %8.1f ms\n", row.name.c_str(), *row.seconds * 1000);
  for (const Target& target : row.targets) {
    const Row& yardstick = Find(target.yardstick);
    // The yardstick may not have been selected, and then there is neither a ratio nor a result to
    // compare.
    if (!yardstick.seconds) continue;
    const double ratio = *row.seconds / *yardstick.seconds;
    std::printf("  %6.2f of %s", ratio, yardstick.name.c_str());
    if (target.ratio) {
      std::printf(" (at most %g: %s)", *target.ratio, ratio <= *target.ratio ? "met" : "MISSED");
    }
    const bool agrees = !target.sameResult || std::abs(row.result - yardstick.result) < kTolerance;
    std::printf(agrees ? "\n" : ", WITH A WRONG RESULT\n");
    right &= agrees;
  }
  return right;
}

}  // namespace bench
