#pragma once

#include <utility>

// Undoes a half-done operation: runs an action when its scope is left, unless dismissed before.
//
// The action usually runs while an exception is on its way. That first failure is the one to
// report, so a failure of the action itself is dropped.
template <typename Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) noexcept : action_(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;

  ~ScopeGuard() {
    try {
      if (armed_) action_();
    } catch (...) {
    }
  }

  void Dismiss() noexcept { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};
