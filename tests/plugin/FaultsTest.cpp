// The main journeys through the whole plug-in, with every allocation and every file operation
// failing in turn. The plug-in is linked in, because a Fault does not reach into a loaded library.

#include <algorithm>
#include <initializer_list>
#include <new>
#include <optional>

#include "plugin/Exports.h"
#include "support/Fault.h"
#include "system/SystemFixture.h"

namespace test {
namespace {

using Holdrix::cErrCodeVu;
using qo::kbl::String;
using samplehost::Channel;
using samplehost::DataFile;
using samplehost::Slice;
using std::nullopt;
using std::vector;

constexpr char16_t kName[] = u"run.csv";

// More rows than the writer keeps in memory, and their text.
struct NewRows {
  static constexpr int32_t kCount = 54;

  NewRows() {
    for (int32_t row = 0; row < kCount; ++row) {
      times.push_back(May17(10 + row % 14));
      numbers.push_back(row + 0.5);
      flags.push_back(row % 5 == 0 ? samplehost::kNoValue : samplehost::kHasValue);
      texts.push_back(row % 2 == 0 ? u"even" : u"odd");
    }
  }

  static std::string Line(int32_t row) {
    return "05/17/2024 " + std::to_string(10 + row % 14) + ":00:00\t" +
           (row % 5 == 0 ? "" : std::to_string(row) + ".5") + (row % 2 == 0 ? "\teven" : "\todd");
  }

  vector<Timestamp> times;
  vector<double> numbers;
  vector<int16_t> flags;
  vector<String> texts;
};

class Faults : public HostFixture {
 protected:
  // Whether the action got through. Nothing but the fault may stop it, and only in an orderly way.
  bool Try(auto action) {
    const bool hadStruck = fault_->HasStruck();
    try {
      if (CodeOf([&] { fault_->Around(action); }) == cErrCodeVu::NoError) return true;
    } catch (const std::bad_alloc&) {
      EXPECT_TRUE(fault_->HasStruck(Request::Allocation));
    }
    EXPECT_TRUE(fault_->HasStruck() && !hadStruck);
    return false;
  }

  // As a host that tries again. So every journey goes on to its end, where any harm shows.
  void Step(auto action) {
    if (!Try(action)) action();
  }

  void Open(const std::u16string& parameters) {
    Step([&] { file_.emplace(plugin_, parameters); });
  }

  void Close() {
    channels_.clear();
    EXPECT_TRUE(Try([&] { file_.reset(); }));
  }

  void WriteRows(uint32_t firstRow) {
    Step([&] { channels_.at(0).Write(firstRow, rows_.times); });
    Step([&] { channels_.at(1).Write(firstRow, rows_.numbers, rows_.flags); });
    Step([&] { channels_.at(2).Write(firstRow, rows_.texts); });
  }

  // Fails each request of a kind in turn, and with two strikes the next one of that kind as well.
  struct Faulty {
    Request kind;
    uint32_t strikes;
    const char* title;
  };
  static constexpr Faulty kMemory{Request::Allocation, 1, "_memory"};
  static constexpr Faulty kFiles{Request::AnyFileOperation, 1, "_files"};
  // A write that fails, and then what would cut it off.
  static constexpr Faulty kStuckFile{
      Request{static_cast<uint32_t>(Request::Write) | static_cast<uint32_t>(Request::Seek) |
              static_cast<uint32_t>(Request::SetEnd)},
      2, "_stuck"};

  void Sweep(const std::string& name, auto journey,
             std::initializer_list<Faulty> faulties = {kMemory, kFiles}) {
    for (const Faulty& faulty : faulties) {
      const std::string title = name + faulty.title;
      const size_t buffers = host_.GetOutstandingBuffers();
      const uint32_t references = host_.GetReferenceCount();
      uint64_t spared = 0;
      const auto run = [&](Fault& fault) {
        if (HasFailure()) return;
        SCOPED_TRACE(title + " " + std::to_string(spared++));
        fault_ = &fault;
        journey();
        EXPECT_EQ(host_.GetOutstandingBuffers(), buffers);
        EXPECT_EQ(host_.GetReferenceCount(), references);
        EXPECT_EQ(folder_.List(), TempFolder::Names{kName});
      };
      const uint64_t faults = SweepFaults(faulty.kind, run, faulty.strikes);
      EXPECT_GT(faults, 0u);
      RecordProperty(title, std::to_string(faults));
    }
  }

  // `prepare` opens the file, which then holds `before`, and makes the changes.
  void SweepCommit(auto prepare, const std::string& before, const std::string& after) {
    Sweep("retried", [&] {
      prepare();
      Step([&] { file_->Commit(); });
      for (const Channel& channel : channels_) {
        EXPECT_EQ(channel.RowCount(), std::ranges::count(after, '\n'));
      }
      Close();
      EXPECT_EQ(folder_.Read(kName), after);
    });

    // A write that fails leaves half a row. If cutting it off fails as well, closing does it.
    Sweep("abandoned",
          [&] {
            Fault never(Request{});
            Fault* const inCommit = std::exchange(fault_, &never);
            prepare();
            fault_ = inCommit;
            const bool committed = Try([&] { file_->Commit(); });
            Close();
            EXPECT_EQ(folder_.Read(kName), committed ? after : before);
          },
          {kMemory, kFiles, kStuckFile});
  }

  const TempFolder folder_;
  const std::u16string path_ = Text(folder_.Path(kName));
  const samplehost::Plugin plugin_{samplehost::Plugin::Exports{ZIV_130_DriverInit, ZIV_130_QRX}};
  const NewRows rows_;
  Fault* fault_ = nullptr;
  std::optional<DataFile> file_;
  vector<Channel> channels_;
};

TEST_F(Faults, DetectingAndReadingGiveEveryValueOrAnError) {
  // Only the second attempt at detection finds this layout. Each time pattern that it tries adds
  // hundreds of like allocations, so it gets only two.
  folder_.Write(kName, "t;x;n;s\n17.5.2024 06:00:00;0,5;;a\n17.5.2024 07:00:00;;7;b\n");
  const std::u16string parameters =
      samplehost::ForReading(path_) +
      u"<guessertimeformats>M/D/YY;D.M.YYYY hh:mm:ss</guessertimeformats>";
  Sweep("read", [&] {
    Open(parameters);
    Step([&] { channels_ = ChannelsOf(*file_); });
    Texts names;
    Step([&] { names = NamesOf(channels_); });
    ASSERT_EQ(names, (Texts{u"t", u"x", u"n", u"s"}));

    vector<Slice> slices(names.size());
    for (size_t i = 0; i < slices.size(); ++i) {
      Step([&] { slices[i] = channels_[i].Read(0, channels_[i].RowCount()); });
    }
    EXPECT_EQ(CellsOf<Timestamp>(slices[0]), (Cells<Timestamp>{May17(6), May17(7)}));
    EXPECT_EQ(CellsOf<double>(slices[1]), (Cells<double>{0.5, nullopt}));
    EXPECT_EQ(CellsOf<int32_t>(slices[2]), (Cells<int32_t>{nullopt, 7}));
    EXPECT_EQ(CellsOf<std::u16string>(slices[3]), (Cells<std::u16string>{u"a", u"b"}));
    Close();
  });
}

TEST_F(Faults, AppendingWritesEachRowOnceOrNone) {
  const std::string before = "t\tx\ts\r\n" + NewRows::Line(1);
  std::string after = before;
  for (int32_t row = 0; row < NewRows::kCount; ++row) after += "\r\n" + NewRows::Line(row);
  const std::u16string parameters = samplehost::ForAppending(path_) + u"<startrow>1</startrow>";

  const auto prepare = [&] {
    folder_.Write(kName, before);
    Open(parameters);
    Step([&] { channels_ = ChannelsOf(*file_); });
    WriteRows(1);
  };
  SweepCommit(prepare, before, after);
}

TEST_F(Faults, ANewFileGetsEachRowOnceOrNone) {
  std::string after = "t\tx\ts\tn";
  for (int32_t row = 0; row < NewRows::kCount; ++row) {
    after += "\r\n" + NewRows::Line(row) + "\t" + std::to_string(10 + 3 * row);
  }
  const std::u16string parameters = samplehost::ForCreating(path_);

  const auto prepare = [&] {
    Open(parameters);
    std::optional<samplehost::Instance> group;
    Step([&] { group = file_->AddGroup(u"run"); });
    const auto add = [&](const char16_t* name, HostDataType type) {
      std::optional<Channel> channel;
      Step([&] { channel = file_->AddChannel(*group, name, type); });
      channels_.push_back(*channel);
    };
    add(u"t", HostDataType::Time);
    add(u"x", HostDataType::Float64);
    add(u"s", HostDataType::String);
    add(u"n", HostDataType::Int32);
    WriteRows(0);
    Step([&] { MakeLinear(channels_[3].LocalColumn(), 10, 3, NewRows::kCount); });
  };
  SweepCommit(prepare, "", after);
}

}  // namespace
}  // namespace test
