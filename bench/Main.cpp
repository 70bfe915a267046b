/*
 * Runs the benchmarks that the command line selects and fails on an unknown argument, a wrong
 * result or an exception.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "LibraryJobs.h"
#include "ParameterJobs.h"
#include "Yardsticks.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  // Declared outside the block, so that it outlives the table, whose jobs hold open files of the
  // plug-in.
  const samplehost::Plugin plugin;
  try {
    const bench::SampleFiles files;
    // Declared after `files`, so the jobs go before the folder is removed.
    bench::RatioTable table;
    bench::AddYardsticks(table, files);
    bench::AddLibraryJobs(table, plugin, files);
    bench::AddParameterJobs(table);
    return table.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (Holdrix::cErrCodeVu code) {
    std::fprintf(stderr, "error %d\n", static_cast<int>(code));
  } catch (const Holdrix::ToIntMsgVu& error) {
    std::fprintf(stderr, "%s\n", qo::kbl::LocalString(error.GetText()).CStr());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
  }
  return EXIT_FAILURE;
}
