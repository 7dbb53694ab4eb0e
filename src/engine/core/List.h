#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

namespace zelmar {

[[noreturn]] void ThrowBadIndex(std::int64_t index, std::size_t count);

/// The vector for designers' lists and game state: it counts in `int`, and a bad index throws.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List(Base items) : Base(std::move(items)) {}

  typename Base::reference operator[](std::int64_t index) { return Base::operator[](Checked(index)); }
  typename Base::const_reference operator[](std::int64_t index) const {
    return Base::operator[](Checked(index));
  }

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(std::int64_t index) const { return index >= 0 && index < Count(); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  /// -1 when the item is not in the list.
  int IndexOf(const T& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  void RemoveAt(std::int64_t index) { this->erase(this->begin() + Checked(index)); }

  /// Removes the first match and says whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

 private:
  std::size_t Checked(std::int64_t index) const {
    if (!HasIndex(index)) [[unlikely]]
      ThrowBadIndex(index, this->size());
    return static_cast<std::size_t>(index);
  }
};

}  // namespace zelmar
