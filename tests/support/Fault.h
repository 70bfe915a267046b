#pragma once

#include <cstdint>
#include <exception>

namespace test {

// What a program asks of the system, as a set.
enum class Request : uint32_t {
  Allocation = 1 << 0,  // task memory and operator new
  Open = 1 << 1,
  Read = 1 << 2,
  Write = 1 << 3,  // a write that fails leaves half of its bytes in the file
  Seek = 1 << 4,
  GetSize = 1 << 5,
  SetEnd = 1 << 6,
  Flush = 1 << 7,
  Close = 1 << 8,
  Remove = 1 << 9,
  Rename = 1 << 10,
  TemporaryFolder = 1 << 11,
  UniqueFile = 1 << 12,
  AnyFileOperation = ~Allocation,
};

// Makes requests fail: the first of its kind after `spared` have been granted, and as many of the
// next of its kind as it has further strikes.
class Fault {
 public:
  explicit Fault(Request kind, uint64_t spared = 0, uint32_t strikes = 1)
      : kind_(kind), spared_(spared), strikes_(strikes) {}

  // Runs `action` with the fault lying in wait. Returns what it threw, or null.
  template <typename Action>
  std::exception_ptr During(Action action) {
    const Scope scope(this);
    try {
      action();
      return nullptr;
    } catch (...) {
      return std::current_exception();
    }
  }

  // The same for an action whose exceptions the caller wants to see.
  template <typename Action>
  auto Around(Action action) {
    const Scope scope(this);
    return action();
  }

  // At the first strike.
  bool HasStruck() const { return victim_ != Request{}; }
  bool HasStruck(Request kind) const { return victim_ == kind; }

  // Asked by the test system before every request.
  static bool Strikes(Request request) noexcept;

 private:
  class Scope {
   public:
    explicit Scope(Fault* fault) noexcept;
    ~Scope();
  };

  Request kind_;
  uint64_t spared_;
  uint32_t strikes_;
  Request victim_{};
};

// Calls `journey(fault)` with a fault at the first request of a kind, then at the second, and so
// on, until a journey ends before its fault. Returns the number of faults that struck.
template <typename Journey>
uint64_t SweepFaults(Request kind, Journey journey, uint32_t strikes = 1) {
  for (uint64_t spared = 0;; ++spared) {
    Fault fault(kind, spared, strikes);
    journey(fault);
    if (!fault.HasStruck()) return spared;
  }
}

}  // namespace test
