// Prints the mean of one column of a CSV file: read_column FILE CHANNEL

#include <cstdio>

#include "platform/Program.h"
#include "samplehost/DataFile.h"

int main(int argc, char** argv) {
  const std::vector<std::u16string> arguments = platform::ProgramArguments(argc, argv);
  if (arguments.size() != 2) return 2;

  const samplehost::Plugin plugin;  // loads the library that lies beside this program
  try {
    samplehost::DataFile file(plugin, samplehost::ForReading(arguments[0]));
    for (const samplehost::Channel& channel : file.Channels(file.Groups().at(0))) {
      if (channel.Name() != arguments[1]) continue;

      const samplehost::Slice slice = channel.Read();  // or Read(firstRow, count)
      double sum = 0;
      int count = 0;
      for (uint32_t row = 0; row < slice.Size(); ++row) {
        if (!slice.HasValue(row)) continue;
        sum += slice.values.GetDoubleAt(row);
        ++count;
      }
      std::printf("%d values in %u rows, mean %g\n", count, slice.Size(), sum / count);
      return 0;
    }
    std::fprintf(stderr, "no such channel\n");
  } catch (Holdrix::cErrCodeVu code) {
    std::fprintf(stderr, "error %d\n", static_cast<int>(code));
  } catch (const Holdrix::ToIntMsgVu& error) {
    std::fprintf(stderr, "error %d\n", static_cast<int>(error.GetCode()));
  }
  return 1;
}
