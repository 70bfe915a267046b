#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/HostFixture.h"
#include "samplehost/DataFile.h"
#include "support/Checks.h"
#include "support/TempFolder.h"

namespace test {

// Loads the library anew for each test. Once it is unloaded, every buffer and every reference to
// the host must be back; a DataFile sees to the references to its model.
class SystemFixture : public HostFixture {
 protected:
  ~SystemFixture() override {
    plugin_.reset();
    EXPECT_EQ(host_.GetReferenceCount(), hostReferencesBefore_);
  }

  samplehost::DataFile Open(std::u16string_view parameters) const { return {*plugin_, parameters}; }

  std::u16string Path(std::u16string_view name = kName) const { return Text(folder_.Path(name)); }
  std::u16string Write(std::string_view bytes) const { return Text(folder_.Write(kName, bytes)); }
  std::string Bytes() const { return folder_.Read(kName); }

  // Runs the journey with the host refusing its first buffer, then its second, and so on. Each time
  // it must end as it would have anyway, or with OutOfMemory.
  template <typename Journey>
  void SweepRefusals(Journey journey) {
    for (uint64_t spared = 0; !HasFailure(); ++spared) {
      SCOPED_TRACE("buffer " + std::to_string(spared));
      host_.RefuseRequest(spared);
      const Holdrix::cErrCodeVu code = CodeOf(journey);
      const bool refused = !host_.IsAboutToRefuse();
      if (refused && code == Holdrix::cErrCodeVu::OutOfMemory) continue;
      EXPECT_EQ(code, Holdrix::cErrCodeVu::NoError);
      if (!refused) break;
    }
    host_.RefuseRequest(std::nullopt);
  }

  static constexpr std::u16string_view kName = u"run.csv";

  const uint32_t hostReferencesBefore_ = host_.GetReferenceCount();
  TempFolder folder_;
  std::optional<samplehost::Plugin> plugin_{std::in_place};
};

using Texts = std::vector<std::u16string>;

// The cells of a column: empty where the flag says so.
template <typename T>
using Cells = std::vector<std::optional<T>>;

// Throws TypeMismatch unless the values are of the type T; strings come as std::u16string.
template <typename T>
Cells<T> CellsOf(const samplehost::Slice& slice) {
  EXPECT_EQ(slice.flags.GetCount(), slice.values.GetCount());
  Cells<T> cells(slice.Size());
  for (uint32_t i = 0; i < slice.Size(); ++i) {
    if (!slice.HasValue(i)) continue;
    if constexpr (std::is_same_v<T, std::u16string>) {
      cells[i] = Text(slice.values.GetElements<qo::kbl::String>()[i]);
    } else {
      cells[i] = slice.values.GetElements<T>()[i];
    }
  }
  return cells;
}

template <typename T>
void ExpectCells(const samplehost::Channel& channel, const Cells<T>& expected) {
  EXPECT_EQ(channel.RowCount(), expected.size()) << Utf8(channel.Name());
  EXPECT_EQ(CellsOf<T>(channel.Read()), expected) << Utf8(channel.Name());
}

// Those of the first group.
inline std::vector<samplehost::Channel> ChannelsOf(samplehost::DataFile& file) {
  return file.Channels(file.Groups().at(0));
}

template <typename Instances>
Texts NamesOf(const Instances& instances) {
  Texts names;
  for (const samplehost::Instance& instance : instances) names.push_back(instance.Name());
  return names;
}

// Makes the commit generate the values start, start + step, ...
inline void MakeLinear(const samplehost::Instance& column, int32_t start, int32_t step,
                       int32_t rows) {
  column.SetText(u"sequence_representation", u"implicit_linear");
  column.Set(u"generation_parameters", std::vector{start, step});
  column.FollowFirst(u"submatrix").Set(u"number_of_rows", std::vector{rows});
}

inline Timestamp May17(int32_t hour, double fraction = 0) {
  Timestamp time;
  time.SetDateTime(2024, 5, 17, hour, 0, 0, fraction);
  return time;
}

}  // namespace test
