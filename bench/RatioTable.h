#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// What a job is held against: another job, and the most it may take of that one's time.
struct Target {
  std::string yardstick;
  std::optional<double> ratio;  // none if the figure is just for information
  bool sameResult = true;       // both compute the same, which is then checked
};

// Times jobs and prints each as a ratio to its yardstick in the same run. A job counts with the
// least processor time of its repetitions, which other work on the machine disturbs the least.
class RatioTable {
 public:
  // Returns a checksum of its work.
  using Job = std::function<double()>;

  void Add(std::string name, Job job, std::vector<Target> targets = {});

  // Runs the jobs that the command line selects. False if one of them gave a wrong result.
  bool Run();

 private:
  struct Row {
    std::string name;
    Job job;
    std::vector<Target> targets;
    std::optional<double> seconds = std::nullopt;
    double result = 0;
  };
  class Collector;

  Row& Find(const std::string& name);
  bool Print(const Row& row);

  std::vector<Row> rows_;
};

}  // namespace bench
