#include "ParameterJobs.h"

#include <memory>
#include <string>

#include "common/ParamReader.h"

namespace bench {
namespace {

constexpr std::u16string_view kSetting = u"<delimiter>comma</delimiter>";

std::u16string Repeated(std::u16string_view piece, size_t units) {
  std::u16string text;
  while (text.size() < units) text += piece;
  text.resize(units);
  return text;
}

// Of `units` code units: an element whose name and content are made of "</" alone, so that its
// content almost closes it at every other unit, and then the setting that is looked up.
std::shared_ptr<const ParamReader> SelfOverlapping(size_t units) {
  constexpr std::u16string_view kNearClose = u"</";
  constexpr size_t kNameShare = 8;  // of the text
  constexpr size_t kMarks = 5;      // '<' and '>' around the name, "</" and '>' around it again

  const std::u16string name = Repeated(kNearClose, units / kNameShare);
  const std::u16string content =
      Repeated(kNearClose, units - 2 * name.size() - kMarks - kSetting.size());
  std::u16string text = u"<" + name + u">" + content + u"</" + name + u">";
  text += kSetting;
  return std::make_shared<const ParamReader>(text, /*findFirst=*/false, /*trim=*/false);
}

}  // namespace

void AddParameterJobs(RatioTable& table) {
  constexpr const char* kEighth = "a setting after 60,000 units";
  const auto lookUp = [](std::shared_ptr<const ParamReader> reader) {
    return [=] { return static_cast<double>(reader->GetTagValue(u"delimiter").size()); };
  };
  table.Add(kEighth, lookUp(SelfOverlapping(60'000)));
  table.Add("a setting after 480,000 units", lookUp(SelfOverlapping(480'000)), {{kEighth, 10}});
}

}  // namespace bench
