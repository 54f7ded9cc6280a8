// Typed handles (the _var types). A handle holds one reference. Building or assigning a handle
// from a handle of another interface asks the object for this interface: the handle is empty
// when the interface is not offered. Two handles are equal when they designate the same object.
#pragma once

#include "VORBaseUnknown.h"

#include <cstddef>
#include <type_traits>
#include <utility>

template <class I>
class VORHandle {
public:
  using Interface = I;

  VORHandle() = default;
  VORHandle(std::nullptr_t) {}
  // Shares a raw pointer of this interface (one more reference).
  VORHandle(I* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  VORHandle(const VORHandle& other) : VORHandle(other.object_) {}
  VORHandle(VORHandle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
  VORHandle(const VORHandle<J>& other) : object_(Cast(other.get())) {}
  // Casts a raw pointer of another type.
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J> && std::is_base_of_v<VORBaseUnknown, J>>>
  explicit VORHandle(J* other) : object_(Cast(other)) {}
  ~VORHandle() { Clear(); }

  VORHandle& operator=(const VORHandle& other) {
    VORHandle copy(other);
    std::swap(object_, copy.object_);
    return *this;
  }
  VORHandle& operator=(VORHandle&& other) noexcept {
    if (this != &other) {
      Clear();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
  VORHandle& operator=(const VORHandle<J>& other) {
    VORHandle copy(other);
    std::swap(object_, copy.object_);
    return *this;
  }
  VORHandle& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }

  // Takes over the reference of a newly created object (no AddRef).
  static VORHandle Adopt(I* object) {
    VORHandle handle;
    handle.object_ = object;
    return handle;
  }
  // Gives the reference away to the caller; the handle becomes empty.
  I* Detach() { return std::exchange(object_, nullptr); }

  I* get() const { return object_; }
  I* operator->() const { return object_; }
  I& operator*() const { return *object_; }
  bool operator!() const { return object_ == nullptr; }
  explicit operator bool() const { return object_ != nullptr; }
  operator I*() const { return object_; }

  void Clear() {
    if (I* object = std::exchange(object_, nullptr)) object->Release();
  }

private:
  template <class J>
  static I* Cast(J* other) {
    if (!other) return nullptr;
    void* out = nullptr;
    if (other->QueryInterface(I::ClassId(), &out) < 0) return nullptr;
    return static_cast<I*>(out);
  }

  I* object_ = nullptr;
};

// Identity of the designated objects (null equals null).
template <class A, class B>
bool operator==(const VORHandle<A>& a, const VORHandle<B>& b) {
  const VORBaseUnknown* x = a.get();
  const VORBaseUnknown* y = b.get();
  if (x == y) return true;
  if (!x || !y) return false;
  VORHandle<VORBaseUnknown> ux(a), uy(b);
  return ux.get() == uy.get();
}
template <class A, class B>
bool operator!=(const VORHandle<A>& a, const VORHandle<B>& b) {
  return !(a == b);
}

using VORBaseUnknown_var = VORHandle<VORBaseUnknown>;

// Makes a reference-counted object and hands its first reference to a handle of interface I.
template <class I, class T, class... Args>
VORHandle<I> VORNew(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  VORHandle<I> handle(object);  // +1
  object->Release();           // the creator's reference goes to the handle
  return handle;
}
