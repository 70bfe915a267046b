#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/FormatWide.h"
#include "host/HostFixture.h"
#include "plugin/csv/ToRootData.h"
#include "support/Checks.h"
#include "support/TempFolder.h"

namespace test {

inline const std::u16string kModelForm = u"<model>" + Text(ToRootData::GetModelUri()) + u"</model>";

// A data source over the file "data.csv".
class CsvSourceFixture : public HostFixture {
 protected:
  void Write(std::string_view bytes) {
    root_.Reset();
    folder_.Write(u"data.csv", bytes);
  }

  // Closes the source.
  std::string Bytes() {
    root_.Reset();
    return folder_.Read(u"data.csv");
  }

  // A new source that is not open yet.
  void Prepare(std::u16string_view settings = u"", bool readOnly = false) {
    root_ = Adopt(ToRootData::Create());
    root_->SetParameters((readOnly ? u"<filename readonly=\"yes\">" : u"<filename>") +
                         folder_.Path(u"data.csv") + u"</filename>" + qo::kbl::String(settings));
  }

  void Open(std::u16string_view settings = u"", bool readOnly = false) {
    Prepare(settings, readOnly);
    root_->Open();
  }

  rvl_1_0::IChannelData& Channel(uint32_t index, uint32_t group = 0) {
    return *root_->GetGroup(group)->GetChannel(index);
  }

  static void Append(rvl_1_0::IChannelData& channel, const TypedValues& values) {
    channel.SetValues(static_cast<int32_t>(channel.GetValueCount()), values.GetCount(), values);
  }

  // A group with one channel for each record, named "a", "b" and so on.
  void AddGroup(const std::vector<TypedValues>& columns) {
    uint32_t index = 0;
    rvl_1_0::IGroupData* group = root_->CreateGroup(u"group", index);
    char16_t name = u'a';
    for (const TypedValues& values : columns) {
      Append(*group->AddChannel(qo::kbl::String(1, name++), values.GetType(), index), values);
    }
  }

  // The rows that a group has in the file, column by column: "x:LONG[1|_|3] y:STRING[a|b|c] ", with
  // '_' for a cell without a value.
  std::string Table(uint32_t group = 0) {
    std::u16string table;
    for (uint32_t i = 0; i < root_->GetGroup(group)->GetChannelCount(); ++i) {
      const rvl_1_0::IChannelData& channel = Channel(i, group);
      TypedValues values, flags;
      channel.GetValues(0, INT32_MAX, values);
      channel.GetFlags(0, INT32_MAX, flags);
      table +=
          Text(channel.GetName() + u":" + DataTypeName(channel.GetDataType()).Substr(3) + u"[");
      for (int32_t row = 0; row < values.GetCount(); ++row) {
        if (row > 0) table += u"|";
        table += flags.GetInt16At(static_cast<uint32_t>(row)) == 0 ? u"_" : CellText(values, row);
      }
      table += u"] ";
    }
    return Utf8(table);
  }

  TempFolder folder_;
  rvl_1_0::RootDataPtr root_;

 private:
  static std::u16string CellText(const TypedValues& values, int32_t row) {
    if (values.GetType() == HostDataType::String) return Text(values.GetStringAt(row));
    if (values.GetType() != HostDataType::Time) {
      return FormattedNumber(u"%.15g", values.GetDoubleAt(static_cast<uint32_t>(row))).CStr();
    }
    char text[18];
    values.GetTimestampAt(row).ToDateString(17, text);
    return Wide(text);
  }
};

}  // namespace test
