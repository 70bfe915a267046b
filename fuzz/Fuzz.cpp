// Feeds a file and its settings through the exports, reads all, appends and commits, and holds the
// library to its promises on the way. Any exception but a host error ends the program.

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "fuzz/Input.h"
#include "fuzz/Promises.h"
#include "fuzz/Table.h"
#include "plugin/Exports.h"
#include "samplehost/Host.h"
#include "support/TempFolder.h"

namespace fuzz {
namespace {

using qo::kbl::String;
using samplehost::DataFile;

constexpr char16_t kData[] = u"data.csv";
constexpr char16_t kConfiguration[] = u"layout.ini";

// Wider files are only read, and only once: they take long and show nothing new.
constexpr size_t kMostColumns = 24;

struct ChannelKind {
  std::u16string_view word;
  HostDataType type;
};

// The first letters differ, so a letter of the model picks one kind at most. The blank after each
// word separates the types when AddChannels strings them together: "ds" becomes "double string ".
constexpr ChannelKind kChannelKinds[] = {{u"long ", HostDataType::Int32},
                                         {u"double ", HostDataType::Float64},
                                         {u"string ", HostDataType::String},
                                         {u"time ", HostDataType::Time}};

// Holds every file that is opened, the library's temporary ones too.
struct Folder : test::TempFolder {
  // Set before the first input runs, so that temporary files left behind show up in the list that
  // is checked after each input.
  Folder() { setenv("TMPDIR", qo::kbl::LocalString(Path(u"")).CStr(), /*overwrite=*/true); }
};

// Turns both kinds of host error into false and lets anything else through. What the action did
// before it threw stays done, so a variable it has set keeps its value.
bool Succeeds(auto action) {
  try {
    action();
    return true;
  } catch (Holdrix::cErrCodeVu) {
  } catch (const Holdrix::ToIntMsgVu&) {
  }
  return false;
}

bool IsComplete(const Column& column) { return column.cells.size() == column.rowCount; }

// Takes one input through the library, either by creating a file or by reading one and then
// extending it. `file_` is the only open file: Open replaces it, and Close releases it before the
// bytes are looked at.
class Journey {
 public:
  Journey(const Folder& folder, const Input& input) : folder_(folder), input_(input) {}

  void Run() {
    folder_.Write(kData, input_.File());
    if (input_.Has(u"model")) return Create();
    // There is nothing to extend if the file did not open, its first reading failed or it has too
    // many columns.
    if (const std::optional<Table> table = Read()) Extend(*table);
  }

 private:
  std::optional<Table> Read() {
    const bool isRegular = HasOneLinePerRow(input_, input_.File());
    std::optional<Table> table;
    if (Open(samplehost::ForReading(path_))) {
      const bool isRead = Succeeds([&] {
        table = ReadTable(*file_);
        // Leaves the action without an error, so `isRead` is still true, but the empty table keeps
        // Run from extending the file.
        if (table->size() > kMostColumns) return table.reset();
        const Table sliced = ReadTable(*file_, input_.SliceSize());
        // Promises take the form "not regular, or true": a file without one line per row may come
        // up short without breaking one.
        Require(!isRegular || std::ranges::all_of(*table, IsComplete), "no column is short");
        Require(!isRegular || sliced == table, "slices make up the whole");
      });
      Require(!isRegular || isRead, "a file that opens can be read");
      // This commit may fail, as nothing was appended. Whatever it does, the bytes must be
      // unchanged below.
      Succeeds([&] { file_->Commit(); });
    }
    Require(Close() == input_.File(), "reading leaves the file alone");
    return table;
  }

  void Extend(const Table& before) {
    Require(Open(samplehost::ForAppending(path_)),
            "a file that can be read can be opened to write");
    if (!AppendAndCommit(before)) {
      return Require(Close() == input_.File(), "a failed commit leaves the file alone");
    }

    const bool continues = CanBeContinued(input_, before);
    const auto check = [&](const char* promise) {
      // Read in any case, so that the library has to cope with files that cannot be continued as
      // well; the promise counts only for the others.
      const bool isExtended = HoldsNewRowsAfter(before);
      Require(isExtended || !continues, promise);
    };
    check("a commit adds its rows");
    // The object is opened first and `continues` is asked after, so that this step runs for every
    // input that gets here.
    Require(Succeeds([&] { file_->Object().Open(); }) || !continues, "the object opens again");
    check("the object finds all rows again");
    Require(Close().starts_with(input_.File()), "a commit only appends");

    // A new object knows only the files and settings, not what the old one had worked out, so the
    // layout must be one that it would find again.
    if (continues && !input_.Has(u"configurationpath") &&
        KeepsItsLayout(input_, before, folder_.Read(kConfiguration))) {
      Require(Open(samplehost::ForReading(path_)), "an extended file opens");
      check("a new object finds all rows again");
    }
  }

  void Create() {
    if (!Open(samplehost::ForCreating(path_))) return;
    std::u16string types;
    // Has names and types but no rows, so the checks below expect just the new rows.
    const Table empty = AddChannels(types);
    if (!AppendAndCommit(empty)) {
      const std::string bytes = Close();
      // A byte order mark may be left behind, but no part of a header or row.
      return Require(bytes.empty() || bytes == "\xFF\xFE", "a failed commit writes nothing");
    }
    Require(HoldsNewRowsAfter(empty), "a commit fills a new file");

    // A header may begin with a comment character, and then is none to a reader.
    const bool hasHeader =
        input_.Get(u"channelnames") != u"no" || input_.Get(u"multiheader") == u"yes";
    // Close stands first in the condition and so always runs; the bytes it returns are the
    // finished file. The cases that leave here are those in which a reader could take the rows or
    // the header for something else.
    if (!HasOneLinePerRow(input_, Close()) || empty.empty() || input_.Has(u"startrow") ||
        (hasHeader && input_.Has(u"commentcharacters"))) {
      return;
    }
    // Of two elements of one name, the first counts.
    Require(Open(samplehost::ForReading(path_) + u"<startrow>" + (hasHeader ? u"1" : u"0") +
                 u"</startrow><channeldatatypes>" + types + u"</channeldatatypes>"),
            "a new file opens");
    Require(HoldsNewRowsAfter(empty), "a new file holds its rows");
  }

  // `types` gets their types as the parameter string names them.
  Table AddChannels(std::u16string& types) {
    Table empty;
    const samplehost::Instance group = file_->AddGroup(u"run");
    // Letters that match no kind are passed over, so there may be fewer channels than letters,
    // even none.
    for (const char16_t letter : input_.Get(u"model").substr(0, kMostColumns)) {
      for (const auto& [word, type] : kChannelKinds) {
        if (!word.starts_with(letter)) continue;
        const String name(input_.CellAt(empty.size()));
        // Keeps the name that the channel reports, which need not be the one that was asked for.
        empty.push_back({file_->AddChannel(group, name.View(), type).Name(), type, 0, {}});
        types += word;
      }
    }
    return empty;
  }

  bool AppendAndCommit(const Table& table) {
    return Succeeds([&] {
      const auto channels = file_->Channels(file_->Groups().at(0));
      for (size_t i = 0; i < table.size(); ++i) {
        Append(channels.at(i), table[i].type, NewCells(table, i));
      }
      file_->Commit();
    });
  }

  std::vector<Cell> NewCells(const Table& table, size_t column) const {
    std::vector<Cell> cells;
    for (size_t row = 0; row < input_.Rows(); ++row) {
      // Cells are handed out row by row: with 3 columns, row 2 of column 1 gets cell 7. The same
      // call gives the same cells again, which lets HoldsNewRowsAfter work out what was appended.
      cells.push_back(MakeCell(table[column].type, input_.CellAt(row * table.size() + column)));
    }
    return cells;
  }

  // True if the old cells are unchanged and the new ones follow. With 5 old rows and 3 new ones, a
  // column must have 8 cells, the first 5 equal to the old and the last 3 such as MayBecome
  // accepts for the appended ones.
  bool HoldsNewRowsAfter(const Table& before) {
    Table after;
    if (!Succeeds([&] { after = ReadTable(*file_); }) || after.size() != before.size()) {
      return false;
    }
    const auto mayBecome = [&](const Cell& a, const Cell& b) { return MayBecome(input_, a, b); };
    for (size_t i = 0; i < after.size(); ++i) {
      const Column& old = before[i];
      const std::span<const Cell> cells = after[i].cells;
      // The count is compared before the cells are, because `first` and `subspan` need that many
      // to be there.
      const bool isExtended =
          after[i].type == old.type && (after[i].name == old.name || input_.Has(u"model")) &&
          IsComplete(after[i]) && cells.size() == old.rowCount + input_.Rows() &&
          std::ranges::equal(old.cells, cells.first(old.rowCount)) &&
          std::ranges::equal(NewCells(before, i), cells.subspan(old.rowCount), mayBecome);
      if (!isExtended) return false;
    }
    return true;
  }

  bool Open(const std::u16string& start) {
    const std::u16string configuration =
        PathOf(input_.Has(u"configurationpath") ? kData : kConfiguration);
    return Succeeds([&] {
      // `start` and the configuration path come before the layout of the input, so that they win
      // over elements of the same name in it. If the constructor throws, `file_` is left empty,
      // which Close can deal with.
      file_.emplace(plugin_, start + u"<configurationpath>" + configuration +
                                 u"</configurationpath>" + input_.Layout());
    });
  }

  // Returns the bytes of the file.
  std::string Close() {
    // Released first, so that anything written on closing is in the bytes too.
    file_.reset();
    return folder_.Read(kData);
  }

  std::u16string PathOf(std::u16string_view name) const {
    return std::u16string(folder_.Path(name).View());
  }

  const Folder& folder_;
  const Input& input_;
  const std::u16string path_ = PathOf(kData);
  // Calls the exports directly. Declared before `file_`, so that it is destroyed after it.
  const samplehost::Plugin plugin_{samplehost::Plugin::Exports{ZIV_130_DriverInit, ZIV_130_QRX}};
  std::optional<DataFile> file_;
};

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzz;
  // Shared by all inputs; each one writes its data file anew.
  static const Folder folder;
  const Input input({reinterpret_cast<const char*>(data), size});
  // A temporary, so its file and plug-in are gone before the buffers and the folder are checked.
  Journey(folder, input).Run();

  Require(samplehost::Host::Instance().GetOutstandingBuffers() == 0, "every buffer comes back");
  for (const std::u16string& name : folder.List()) {
    Require(name == kData || name == kConfiguration, "no temporary file is left");
  }
  return 0;
}
