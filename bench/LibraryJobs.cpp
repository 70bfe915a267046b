/*
 * Registers jobs that do a host's work through the plug-in: open, count, read, append, create and
 * list groups. Reading jobs mostly share a file that is opened while the jobs are registered, so
 * that its opening stays out of their time; the others open or create one in each run. Checksums
 * are sums of values, row counts or file sizes, which the table holds against those of plain loops
 * or of other jobs here. Several jobs run at two sizes, to show whether the time grows in step
 * with the work.
 */
#include "LibraryJobs.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "Yardsticks.h"
#include "samplehost/DataFile.h"

namespace bench {
namespace {

using samplehost::Channel;
using samplehost::DataFile;
using samplehost::Plugin;
using Path = std::filesystem::path;

constexpr uint32_t kSlice = 65'536;
constexpr uint32_t kSmallSlice = 1'000;

double NumberOf(double value) { return value; }
// Keeps the seconds within the minute: 125 gives 5.
double NumberOf(const Timestamp& time) { return static_cast<double>(time.GetSeconds() % 60); }

// A file whose layout is detected and whose rows are counted.
struct OpenFile {
  OpenFile(const Plugin& plugin, const Path& path)
      : file(plugin, samplehost::ForReading(path.u16string())),
        channels(file.Channels(file.Groups().at(0))),
        rows(channels.at(0).RowCount()) {}

  // `T` must suit the type of the channel, as the elements are viewed as `T`; NumberOf then turns
  // either type into a double. A value whose flag is zero adds nothing.
  template <typename T = double>
  double SumOf(size_t column, uint32_t sliceSize = kSlice) const {
    double sum = 0;
    // The last slice may ask for more rows than are left, so the loop below goes by the number of
    // values that came back.
    for (uint32_t row = 0; row < rows; row += sliceSize) {
      const samplehost::Slice slice = channels.at(column).Read(row, sliceSize);
      const std::span values = slice.values.GetElements<T>();
      const std::span flags = slice.flags.GetElements<int16_t>();
      for (size_t i = 0; i < values.size(); ++i) sum += flags[i] ? NumberOf(values[i]) : 0;
    }
    return sum;
  }

  double SumOfAll() const {
    double sum = 0;
    for (size_t column = 0; column < channels.size(); ++column) sum += SumOf(column);
    return sum;
  }

  // The order of these members matters: they are initialized as declared, `channels` from `file`
  // and `rows` from the first channel.
  DataFile file;
  const std::vector<Channel> channels;
  const uint32_t rows;
};

// Slice by slice and channel by channel, as values arrive from a measurement.
void WriteRows(const std::vector<Channel>& channels, const std::vector<double>& values,
               uint32_t rows) {
  std::vector<double> slice;
  for (uint32_t first = 0; first < rows; first += kSlice) {
    // Cut to the rows that are left, so that no value is read past the end: 100,000 rows make a
    // slice of 65,536 and one of 34,464.
    slice.resize(std::min(kSlice, rows - first));
    for (size_t column = 0; column < kColumns; ++column) {
      // The values lie row by row, so those of a column are kColumns apart. Row 65,537 of column 2
      // is at 655,372.
      for (size_t i = 0; i < slice.size(); ++i) slice[i] = values[(first + i) * kColumns + column];
      channels[column].Write(first, slice);
    }
  }
}

// Both return the size of the file, with the line end that the library leaves off the last row.
double Append(const Plugin& plugin, const SampleFiles& files, uint32_t rows) {
  // Leaves an empty file to append to, whatever an earlier job wrote there. As it has no rows that
  // could show a layout, the settings below name the delimiter and a type for each column.
  std::ofstream(files.Output()).close();
  std::u16string types;
  for (size_t column = 0; column < kColumns; ++column) types += u"double;";
  DataFile file(plugin, samplehost::ForAppending(files.Output().u16string()) +
                            u"<startrow>0</startrow><delimiter>comma</delimiter>"
                            u"<channeldatatypes>" +
                            types + u"</channeldatatypes>");
  WriteRows(file.Channels(file.Groups().at(0)), files.Values(), rows);
  file.Commit();
  // The size is taken after the commit, while the file is still open. The 2 stands for CR LF,
  // which the plain loop writes after its last row too, so that both sizes can be compared.
  return static_cast<double>(file_size(files.Output()) + 2);
}

double Create(const Plugin& plugin, const SampleFiles& files, uint32_t rows) {
  DataFile file(plugin, samplehost::ForCreating(files.Output().u16string()) +
                            u"<channelnames>no</channelnames><delimiter>comma</delimiter>");
  const samplehost::Instance group = file.AddGroup(u"group");
  std::vector<Channel> channels;
  // Channels are added in column order, because WriteRows takes the index of a channel for its
  // column.
  while (channels.size() < kColumns) {
    channels.push_back(file.AddChannel(group, u"channel", HostDataType::Float64));
  }
  WriteRows(channels, files.Values(), rows);
  file.Commit();
  return static_cast<double>(file_size(files.Output()) + 2);
}

// A new file of many groups, committed and still open, whose groups a host lists as it shows them:
// one handle at a time.
class ManyGroups {
 public:
  ManyGroups(const Plugin& plugin, const Path& path, uint32_t groups)
      : file_(plugin,
              samplehost::ForCreating(path.u16string()) + u"<multiheader>yes</multiheader>") {
    for (uint32_t group = 0; group < groups; ++group) file_.AddGroup(u"group");
    file_.Commit();
  }

  double ListOneByOne() {
    const samplehost::Instance root = file_.Instances(u"rvl_root").at(0);
    const auto groups = static_cast<int32_t>(root.Count(u"channelgroups"));
    double listed = 0;
    // Positions start at 1. Each step asks for a single group, so a call whose cost grows with its
    // position would make the whole listing grow with the square of the count.
    for (int32_t start = 1; start <= groups; ++start) {
      listed += root.Get(u"channelgroups", start, 1).GetCount();
    }
    return listed;
  }

 private:
  DataFile file_;
};

}  // namespace

void AddLibraryJobs(RatioTable& table, const Plugin& plugin, const SampleFiles& files) {
  constexpr const char* kOne = "values and flags of one column";
  constexpr const char* kReadTenth = "reading a tenth of the rows";
  constexpr const char* kAppendTenth = "appending a tenth of the rows";
  constexpr const char* kCreateTenth = "creating a tenth of the rows";
  // Ten times the rows may take 12 times as long: 5 ms for the tenth allow 60 ms, while quadratic
  // growth would need 500. The results differ by nature and are not compared.
  const auto tenfold = [](const char* tenth) { return Target{tenth, 12, /*sameResult=*/false}; };
  const auto open = [&](const Path& path) {
    return std::make_shared<const OpenFile>(plugin, path);
  };
  // Opened here and not in a job. The jobs copy the shared pointer, which keeps the file open as
  // long as the table has them.
  const auto ansi = open(files.Ansi());

  table.Add(kReadTenth, [file = open(files.Tenth())] { return file->SumOf(kColumn); });
  table.Add(kAppendTenth, [&] { return Append(plugin, files, kRows / 10); });
  table.Add(kCreateTenth, [&] { return Create(plugin, files, kRows / 10); });

  table.Add("open and count the rows", [&] { return OpenFile(plugin, files.Ansi()).rows; },
            {{kPlainCount, 2.5}});
  table.Add(kOne, [=] { return ansi->SumOf(kColumn); }, {{kPlainColumn, 0.5}, tenfold(kReadTenth)});
  // Has no limit, so its ratio is only printed, but its sum is still checked against the plain
  // loop.
  table.Add("the same with opening and counting",
            [&] { return OpenFile(plugin, files.Ansi()).SumOf(kColumn); },
            {{kPlainColumn, std::nullopt}});
  table.Add("all columns in turn", [=] { return ansi->SumOfAll(); }, {{kPlainAllColumns, 0.35}});
  constexpr const char* kFewWide = "all columns of 10 rows by 5,000";
  table.Add(kFewWide, [file = open(files.Wide(kFewWideColumns))] { return file->SumOfAll(); });
  // Eight times the columns of the job before, within ten times its time.
  table.Add("all columns of 10 rows by 40,000",
            [file = open(files.Wide(kManyWideColumns))] { return file->SumOfAll(); },
            {{kFewWide, 10, /*sameResult=*/false}});
  table.Add("one column in slices of 1,000", [=] { return ansi->SumOf(kColumn, kSmallSlice); },
            {{kOne, 2.0}});
  table.Add("one column of UTF-16", [file = open(files.Utf16())] { return file->SumOf(kColumn); },
            {{kOne, 2.5}});
  table.Add("a column of times", [file = open(files.Times())] { return file->SumOf<Timestamp>(0); },
            {{kOne, 3.0, /*sameResult=*/false}});
  table.Add("append and commit", [&] { return Append(plugin, files, kRows); },
            {{kPlainWrite, 0.7}, tenfold(kAppendTenth)});
  table.Add("create a file and commit", [&] { return Create(plugin, files, kRows); },
            {{kPlainWrite, 0.7}, tenfold(kCreateTenth)});

  constexpr const char* kFewGroups = "2,000 groups listed one at a time";
  // Each of these files has a name of its own, because it stays open while other jobs rewrite the
  // common output file.
  const auto groups = [&](uint32_t count) {
    return std::make_shared<ManyGroups>(plugin, files.Output(std::to_string(count) + ".csv"),
                                        count);
  };
  table.Add(kFewGroups, [file = groups(2'000)] { return file->ListOneByOne(); });
  // Eight times the groups may take ten times as long; quadratic growth would take 64 times.
  table.Add("16,000 groups listed one at a time",
            [file = groups(16'000)] { return file->ListOneByOne(); },
            {{kFewGroups, 10, /*sameResult=*/false}});
}

}  // namespace bench
