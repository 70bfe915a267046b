#include "fuzz/Input.h"

#include <algorithm>

#include "common/ParseInteger.h"

namespace fuzz {
namespace {

constexpr int32_t kMostRows = 60;  // enough for the writer to spill

constexpr std::u16string_view kLayoutElements[] = {
    u"allnumericfloat64",  u"channeldatatypes", u"channelnames", u"commentcharacters",
    u"decimalpoint",       u"delimiter",        u"encoding",     u"exponentdelimiter",
    u"guessertimeformats", u"multiheader",      u"startrow",     u"stringsign",
    u"timeformat",         u"trimcharacters",
};

// Takes the text up to the separator, or else all, off the front.
std::string_view Take(std::string_view& text, char separator) {
  const std::string_view front = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(front.size() + 1, text.size()));
  return front;
}

// Latin-1, but for the first bytes above ASCII: these stand for units that encodings find hard.
std::u16string Widened(std::string_view bytes) {
  constexpr char16_t kHard[] = {0x20AC, 0x0416, 0x2502, 0x25D8, 0x0A0D, 0xD83D, 0xDE00, 0xFEFF};
  std::u16string text;
  for (const char byte : bytes) {
    const auto unit = static_cast<uint8_t>(byte);
    text += unit >= 0x80 && unit < 0x80 + std::size(kHard) ? kHard[unit - 0x80] : char16_t{unit};
  }
  return text;
}

}  // namespace

Input::Input(std::string_view bytes) {
  for (std::string_view settings = Take(bytes, '\f'); !settings.empty();) {
    std::string_view setting = Take(settings, '|');
    const std::u16string name = Widened(Take(setting, '='));
    std::u16string& value = settings_[name] = Widened(setting);
    // Without these, a value can neither begin a tag nor end the parameter string.
    std::erase_if(value, [](char16_t ch) { return ch == u'<' || ch == u'\0'; });
  }
  std::string_view cells = Take(bytes, '\f');
  do {
    cells_.push_back(Widened(Take(cells, '|')));
  } while (!cells.empty());
  file_ = bytes;
}

std::u16string Input::Get(std::u16string_view name) const {
  return Has(name) ? settings_.find(name)->second : u"";
}

uint32_t Input::Count(std::u16string_view name) const {
  const std::u16string text = Get(name);
  return static_cast<uint32_t>(
      std::clamp(ParseInteger<int32_t>(std::u16string_view(text)).value, 1, kMostRows));
}

std::u16string Input::Layout() const {
  std::u16string elements;
  for (const auto& [name, value] : settings_) {
    if (std::ranges::count(kLayoutElements, name) == 0) continue;
    elements += u"<" + name + u">" + value + u"</" + name + u">";
  }
  return elements;
}

}  // namespace fuzz
