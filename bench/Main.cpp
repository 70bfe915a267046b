#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "EngineBench.h"
#include "Yardsticks.h"
#include "util/binaryfiles/Exception.h"

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  const bench::SampleFiles files;
  bench::RatioTable table;
  bench::AddYardsticks(table, files);
  bench::AddEngineJobs(table, files);
  return table.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const qo::util::file::Exception& failure) {
  std::fprintf(stderr, "%s\n", qo::kbl::LocalString(failure.GetText()).CStr());
  return EXIT_FAILURE;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return EXIT_FAILURE;
}
