/*
 * Hands out typed buffers and records each with its type until it comes back, so that leaks,
 * double frees and mismatched types show. Tests can make one request fail or fill new numbers with
 * a pattern.
 */
#include "samplehost/Host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "host/HostAccess.h"
#include "host/values/HostElement.h"

namespace samplehost {

Host& Host::Instance() {
  static Host* const host = [] {
    Host* const created = new Host;
    HostInterfaceHolder::Instance().Attach(created);
    return created;
  }();
  return *host;
}

bool Host::RefusesNow() {
  // With spared_ at 2, two requests pass, the third is refused, and the reset lets all later ones
  // through.
  if (!spared_ || (*spared_)-- > 0) return false;
  spared_.reset();
  return true;
}

void* Host::AllocateTyped(const HostDataType& type, const uint32_t& count) try {
  void* buffer = nullptr;
  if (RefusesNow()) return buffer;
  VisitElementType(type, [&]<typename T>(std::type_identity<T>) {
    auto elements = std::make_unique_for_overwrite<T[]>(count);
    // Elements with constructors must not be overwritten bytewise, so only numbers get the
    // pattern.
    if constexpr (std::is_arithmetic_v<T>) {
      if (pattern_) std::memset(elements.get(), *pattern_, count * sizeof(T));
    }
    // Recorded before release, so that the buffer is freed if the map itself runs out of memory.
    outstanding_.emplace(elements.get(), type);
    buffer = elements.release();
  });
  return buffer;
} catch (const std::bad_alloc&) {
  return nullptr;
}

void Host::FreeTyped(const HostDataType& type, void* buffer) {
  // Extracting removes the entry, so a second return of the same buffer finds none. Null is never
  // recorded and ends the program too.
  const auto entry = outstanding_.extract(buffer);
  if (!entry || entry.mapped() != type) {
    std::fputs("A buffer came back twice, or with another type than it was made for.\n", stderr);
    std::abort();
  }
  VisitElementType(type,
                   [&]<typename T>(std::type_identity<T>) { delete[] static_cast<T*>(buffer); });
}

}  // namespace samplehost
