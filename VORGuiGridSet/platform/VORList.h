// The host's lists, indexed from 1. A thin layer over std::vector: positions are 1-based in
// every operation; iteration with begin()/end() is for speed where the position is not needed.
#pragma once

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>
#include <vector>

template <class T>
class VORList {
public:
  VORList() = default;
  VORList(std::initializer_list<T> items) : items_(items) {}
  explicit VORList(std::vector<T> items) : items_(std::move(items)) {}

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }

  T& operator[](int position) {
    assert(position >= 1 && position <= Size());
    return items_[static_cast<size_t>(position - 1)];
  }
  const T& operator[](int position) const {
    assert(position >= 1 && position <= Size());
    return items_[static_cast<size_t>(position - 1)];
  }

  void Append(const T& item) { items_.push_back(item); }
  void Append(T&& item) { items_.push_back(std::move(item)); }
  void Append(const VORList& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
  // Inserts before position (1 = at the front; Size() + 1 = at the end).
  void InsertAt(int position, const T& item) {
    assert(position >= 1 && position <= Size() + 1);
    items_.insert(items_.begin() + (position - 1), item);
  }
  void RemovePosition(int position) {
    assert(position >= 1 && position <= Size());
    items_.erase(items_.begin() + (position - 1));
  }
  void RemoveAll() { items_.clear(); }
  void Reserve(int count) { items_.reserve(static_cast<size_t>(count)); }

  // 1-based position of the first item equal to value at or after from; 0 when there is none.
  int Locate(const T& value, int from = 1) const {
    for (int i = std::max(from, 1); i <= Size(); ++i)
      if (items_[static_cast<size_t>(i - 1)] == value) return i;
    return 0;
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::vector<T>& Items() { return items_; }
  const std::vector<T>& Items() const { return items_; }

  friend bool operator==(const VORList& a, const VORList& b) { return a.items_ == b.items_; }

private:
  std::vector<T> items_;
};

using VORRawColldouble = VORList<double>;
using VORRawCollint = VORList<int>;
