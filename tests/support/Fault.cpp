/*
 * Decides which requests of a test program fail, and routes its global operator new through that
 * decision. A Scope puts one Fault into a shared pointer, and Strikes uses up that fault's spared
 * grants before its strikes. While the pointer is null, each request is granted.
 */
#include "support/Fault.h"

#include <cstdlib>
#include <new>

namespace test {
namespace {

constinit Fault* waiting = nullptr;

}  // namespace

Fault::Scope::Scope(Fault* fault) noexcept { waiting = fault; }
Fault::Scope::~Scope() { waiting = nullptr; }

bool Fault::Strikes(Request request) noexcept {
  if (!waiting || waiting->strikes_ == 0) return false;
  if ((static_cast<uint32_t>(waiting->kind_) & static_cast<uint32_t>(request)) == 0) return false;
  if (waiting->spared_ > 0) {
    --waiting->spared_;
    return false;
  }
  // Only the first strike sets the victim. With spared 2 and strikes 1, two matching requests
  // pass, the third fails and the fourth passes.
  if (!waiting->HasStruck()) waiting->victim_ = request;
  --waiting->strikes_;
  return true;
}

}  // namespace test

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  // malloc(0) may return null, which would look like a shortage.
  return test::Fault::Strikes(test::Request::Allocation) ? nullptr : std::malloc(size ? size : 1);
}

void* operator new(size_t size) {
  void* block = operator new(size, std::nothrow);
  if (!block) throw std::bad_alloc();
  return block;
}

void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
