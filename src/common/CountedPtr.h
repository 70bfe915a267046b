#pragma once

#include <utility>

// One reference to an object that counts them with AddRef and Release.
template <typename T>
class CountedPtr {
 public:
  constexpr CountedPtr() noexcept = default;

  // Adds a reference of its own. For the reference that a factory returns, use Adopt or Reset.
  explicit CountedPtr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }

  CountedPtr(const CountedPtr& other) : CountedPtr(other.object_) {}
  CountedPtr(CountedPtr&& other) noexcept : object_(other.Detach()) {}

  CountedPtr& operator=(CountedPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~CountedPtr() { Reset(); }

  // Releases the object held and takes over the caller's reference to `object`.
  void Reset(T* object = nullptr) noexcept {
    if (T* previous = std::exchange(object_, object)) previous->Release();
  }

  // Hands the reference over to the caller.
  [[nodiscard]] T* Detach() noexcept { return std::exchange(object_, nullptr); }

  T* Get() const noexcept { return object_; }
  T* operator->() const noexcept { return object_; }
  T& operator*() const noexcept { return *object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// Takes over the caller's reference: `FileIOPtr file = Adopt(CreateFileIO(path, true));`
template <typename T>
CountedPtr<T> Adopt(T* object) noexcept {
  CountedPtr<T> pointer;
  pointer.Reset(object);
  return pointer;
}
