// rvlhost: shows a CSV file as the plug-in presents it to a host.

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/FormatWide.h"
#include "common/ParamReader.h"
#include "common/ParseInteger.h"
#include "platform/Program.h"
#include "samplehost/DataFile.h"
#include "samplehost/rvlhost/CellText.h"
#include "samplehost/rvlhost/ErrorText.h"
#include "samplehost/rvlhost/Table.h"

using platform::Stream;
using samplehost::Channel;

namespace rvlhost {
namespace {

enum ExitStatus { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

constexpr std::u16string_view kUsage =
    uR"(Usage: rvlhost FILE-OR-PARAMETER-STRING [--rows N]

Shows the groups and channels of a CSV file, and its first rows.

  FILE              is opened read-only, and its layout is detected.
  PARAMETER-STRING  goes to the plug-in as it is, for example
                    '<filename readonly="yes">a.csv</filename><startrow>1</startrow>'
  --rows N          shows up to N rows instead of 10.
  --help            shows this text.
)";

// Empty parameters mean that no file was given yet, which ParseOptions uses to refuse a second one
// and to notice a missing one.
struct Options {
  std::u16string parameters;
  uint32_t rows = 10;
};

// An argument in which no element is found counts as a path and is wrapped for read-only opening.
// The result is never empty, even for an empty argument, so ParseOptions can tell that one was
// given.
std::u16string ParametersFor(const std::u16string& argument) {
  const bool hasElements = ParamReader(argument, /*findFirst=*/false, /*trim=*/true).FindNextTag();
  return hasElements ? argument : samplehost::ForReading(argument);
}

std::optional<uint32_t> ParseCount(std::u16string_view text) {
  // Checking every character first refuses "-5", "+5" and "5x" outright, so no sign or trailing
  // text reaches the conversion.
  if (text.empty() || !std::ranges::all_of(text, IsDigit<char16_t>)) return std::nullopt;
  return static_cast<uint32_t>(ParseInteger<int32_t>(text).value);
}

std::optional<Options> ParseOptions(const std::vector<std::u16string>& arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // As the last argument, "--rows" has no number after it. It then falls to the next branch,
    // which rejects it like an unknown option.
    if (arguments[i] == u"--rows" && i + 1 < arguments.size()) {
      // The increment consumes the number, so the loop does not take it for a file name. If the
      // option is repeated, the last number counts.
      const std::optional<uint32_t> rows = ParseCount(arguments[++i]);
      if (!rows) return std::nullopt;
      options.rows = *rows;
    } else if (arguments[i].starts_with(u"--") || !options.parameters.empty()) {
      return std::nullopt;
    } else {
      options.parameters = ParametersFor(arguments[i]);
    }
  }
  return options.parameters.empty() ? std::nullopt : std::optional(options);
}

std::u16string ChannelTable(const std::vector<Channel>& channels) {
  Column names{Alignment::Left, {u"Channel"}};
  Column types{Alignment::Left, {u"Type"}};
  Column rows{Alignment::Right, {u"Rows"}};
  // Each pass adds one cell to all three columns, which keeps the rows of the table aligned.
  for (const Channel& channel : channels) {
    names.cells.push_back(channel.Name());
    types.cells.push_back(channel.GetText(u"datatype"));
    rows.cells.push_back(FormattedNumber(u"%u", channel.RowCount()).CStr());
  }
  return FormatTable({names, types, rows});
}

std::u16string RowTable(const std::vector<Channel>& channels, uint32_t rows) {
  std::vector<Column> columns;
  for (const Channel& channel : channels) {
    const samplehost::Slice slice = channel.Read(0, rows);
    const HostDataType type = slice.values.GetType();
    // Text and times line up on the left and numbers on the right, judged by the type of the
    // values that were read, not by the channel's "datatype" attribute.
    const bool isText = type == HostDataType::String || type == HostDataType::Time;
    Column column{isText ? Alignment::Left : Alignment::Right, {channel.Name()}};
    // A channel with fewer rows gives a shorter column, which FormatTable fills up with blanks.
    for (uint32_t i = 0; i < slice.Size(); ++i) column.cells.push_back(CellText(slice, i));
    columns.push_back(std::move(column));
  }
  return FormatTable(columns);
}

// The whole text is collected before anything is printed, so an error halfway through the file
// leaves only the error message and no partial output. The file is local and closes before the
// plug-in goes away in Run.
std::u16string Describe(const samplehost::Plugin& plugin, const Options& options) {
  samplehost::DataFile file(plugin, options.parameters);
  std::u16string text;
  for (const samplehost::Instance& group : file.Groups()) {
    const std::vector<Channel> channels = file.Channels(group);
    if (!text.empty()) text += u'\n';
    text += u"Group " + group.Name() + u"\n\n" + ChannelTable(channels);
    // With "--rows 0" the table is left out, as it would consist of nothing but channel names.
    if (options.rows > 0) text += u'\n' + RowTable(channels, options.rows);
  }
  return text;
}

ExitStatus Succeed(std::u16string_view text) {
  // Output that could not be written counts as a failure, so scripts can notice it from the exit
  // status.
  return platform::Print(Stream::Output, text) ? kSuccess : kFailure;
}

ExitStatus Fail(ExitStatus status, std::u16string_view text) {
  // The result is dropped because the status already reports a failure and there is no other place
  // to tell of this one.
  std::ignore = platform::Print(Stream::Errors, text);
  return status;
}

ExitStatus Run(const std::vector<std::u16string>& arguments) {
  // Help wins wherever it stands, even beside arguments that would be refused, as in "--rows x
  // --help".
  if (std::ranges::count(arguments, u"--help") > 0) return Succeed(kUsage);
  const std::optional<Options> options = ParseOptions(arguments);
  if (!options) return Fail(kBadUsage, kUsage);

  std::optional<samplehost::Plugin> plugin;  // outlives the exceptions that it throws
  try {
    // The plug-in is loaded inside the try block, so a missing library is reported in the same way
    // as an unreadable file.
    return Succeed(Describe(plugin.emplace(), *options));
  } catch (...) {
    return Fail(kFailure, u"rvlhost: " + CurrentErrorText() + u'\n');
  }
}

}  // namespace
}  // namespace rvlhost

int main(int argc, char** argv) { return rvlhost::Run(platform::ProgramArguments(argc, argv)); }
