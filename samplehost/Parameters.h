#pragma once

#include <string>
#include <string_view>

// The beginnings of parameter strings. Further elements can be appended to each.
namespace samplehost {

std::u16string ForReading(std::u16string_view path);
std::u16string ForAppending(std::u16string_view path);
// The model form, in which the host builds groups and channels. An existing file is emptied.
std::u16string ForCreating(std::u16string_view path);

// The namespace of the RVL 1.0 model.
std::u16string ModelUri();

}  // namespace samplehost
