/*
 * Registers jobs that read or write sample files through the CSV engine and return a checksum. A
 * reading job opens its file, puts a CSV block over it and channels over the block, then adds up
 * values slice by slice. The writing job fills an output stream and sends it to a new file. The
 * table holds each checksum against that of the target job unless sameResult is false. The jobs
 * refer to the sample files, which must therefore live until the table has run.
 */
#include "EngineBench.h"

#include <numeric>

#include "Yardsticks.h"
#include "util/textfiles/ICsvChannels.h"

namespace bench {
namespace {

using namespace qo::util::file;
using Path = std::filesystem::path;

constexpr size_t kSlice = 65'536;
constexpr size_t kSmallSlice = 1'000;

FileIOPtr Open(const Path& path, bool readOnly) {
  FileIOPtr file = Adopt(CreateFileIO(path.u16string().c_str(), readOnly));
  file->Open(readOnly ? OpenMode::Existing : OpenMode::Create);
  return file;
}

// With every kind of special character that a dialect may have.
CsvBlockPtr BlockOver(const FileIOPtr& file, CsvEncoding encoding = CsvEncoding::Ansi) {
  CsvBlockPtr block = Adopt(CreateCsvBlock(file.Get(), encoding, 0, u','));
  block->SetStringSign(u'"');
  block->SetTrimCharacters({u' '});
  block->SetCommentCharacter(u'#');
  block->SetTimeFormat(kTimePattern);
  return block;
}

CsvChannelsPtr ChannelsOf(const Path& path, CsvEncoding encoding = CsvEncoding::Ansi) {
  return Adopt(CreateCsvChannels(0, BlockOver(Open(path, /*readOnly=*/true), encoding).Get()));
}

// Only the first `read` values count, because the buffer may still hold older ones behind them.
// With the default slice the last of 16 reads starts at row 983,040, where just 16,960 rows are
// left for 65,536 places.
double SumOfColumn(const CsvChannelsPtr& channels, size_t column, size_t slice = kSlice) {
  std::vector<double> values(slice);
  double sum = 0;
  for (size_t start = 0; start < kRows; start += slice) {
    uint64_t read = 0;
    channels->ReadDoubles(column, start, slice, read, values.data());
    sum = std::accumulate(values.data(), values.data() + read, sum);
  }
  return sum;
}

double SumOfAllColumns(const CsvChannelsPtr& channels) {
  double sum = 0;
  for (size_t column = 0; column < kColumns; ++column) sum += SumOfColumn(channels, column);
  return sum;
}

double SumOfSeconds(const CsvChannelsPtr& channels) {
  CoTaskVector<qo::util::conv::TimeRecord> times;
  double sum = 0;
  for (size_t start = 0; start < kRows; start += kSlice) {
    channels->ReadTimesIntoVector(0, start, kSlice, times);
    for (const auto& time : times) sum += time.second + time.fraction;
  }
  return sum;
}

// Returns the size of the file.
double Write(const Path& path, const std::vector<double>& values) {
  const FileIOPtr file = Open(path, /*readOnly=*/false);
  const CsvBlockPtr block = BlockOver(file);
  const CsvOStreamPtr out = Adopt(block->CreateOStream());
  for (size_t i = 0; i < values.size(); ++i) {
    out->WriteDouble(values[i]);
    // The row ends after its tenth value: i = 9 gives 10 % 10 == 0.
    if ((i + 1) % kColumns == 0) out->NewLine();
  }
  return static_cast<double>(out->WriteTo(file.Get()));
}

}  // namespace

void AddEngineJobs(RatioTable& table, const SampleFiles& files) {
  constexpr const char* kOneColumn = "engine: one column";
  // The jobs copy these two lambdas, since the locals are gone when the table runs. Called within
  // a job, they open the file anew for each run.
  const auto ansi = [&] { return ChannelsOf(files.Ansi()); };
  const auto utf16 = [&] { return ChannelsOf(files.Utf16(), CsvEncoding::Utf16); };

  table.Add(
      kOneColumn, [=] { return SumOfColumn(ansi(), kColumn); }, Target{kPlainColumn, 0.5});
  table.Add(
      "engine: all columns in turn", [=] { return SumOfAllColumns(ansi()); },
      Target{kPlainAllColumns, 1.0});
  table.Add(
      "engine: counting the lines", [=] { return static_cast<double>(ansi()->GetLineCount()); },
      Target{kPlainCount, 2.5});
  // A thousand reads instead of 16 for the same sum, so the cost of a single call shows.
  table.Add(
      "engine: one column in small slices",
      [=] { return SumOfColumn(ansi(), kColumn, kSmallSlice); }, Target{kOneColumn, 2.0});
  table.Add(
      "engine: one column of UTF-16", [=] { return SumOfColumn(utf16(), kColumn); },
      Target{kOneColumn, 2.5});
  // Seconds and fractions add up to another figure than the doubles do, so just the time is
  // compared.
  table.Add(
      "engine: a column of times", [&] { return SumOfSeconds(ChannelsOf(files.Times())); },
      Target{kOneColumn, 3.0, /*sameResult=*/false});
  table.Add(
      "engine: writing", [&] { return Write(files.Output(), files.Values()); },
      Target{kPlainWrite, 0.6});
}

}  // namespace bench
