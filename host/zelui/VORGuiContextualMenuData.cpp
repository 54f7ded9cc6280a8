/*
 * Holds an ordered list of menu entries that starts with one entry and grows by joining lists with
 * | or |=. Order and duplicates are kept when joining, while searching and removing compare the
 * menu name alone.
 */
#include "VORGuiContextualMenuData.h"

#include <algorithm>
#include <cassert>

VORGuiContextualMenuData::VORGuiContextualMenuData(const VORString& category, const VORString& menu,
                                                   const VORString& identifier, const VORUnicodeString& text1,
                                                   const VORUnicodeString& text2)
    : entries_{VORGuiContextualMenuEntry{category, menu, identifier, text1, text2}} {}

// Joins into a copy, so neither operand changes; a's entries come first.
VORGuiContextualMenuData operator|(const VORGuiContextualMenuData& a, const VORGuiContextualMenuData& b) {
  VORGuiContextualMenuData both(a);
  both |= b;
  return both;
}

VORGuiContextualMenuData& VORGuiContextualMenuData::operator|=(const VORGuiContextualMenuData& other) {
  // Copy first: other may be this very list.
  std::vector<VORGuiContextualMenuEntry> added = other.entries_;
  // A vector may not insert a range of its own elements, since growing can move them.
  entries_.insert(entries_.end(), added.begin(), added.end());
  return *this;
}

const VORGuiContextualMenuEntry& VORGuiContextualMenuData::operator[](int position) const {
  // Positions count from 1, so position 1 is entries_[0]. The assert is absent in builds with
  // NDEBUG, so callers must keep to 1 up to Size().
  assert(position >= 1 && position <= Size());
  return entries_[static_cast<size_t>(position - 1)];
}

bool VORGuiContextualMenuData::HoldsMenu(const VORString& menu) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&menu](const VORGuiContextualMenuEntry& entry) { return entry.menu == menu; });
}

int VORGuiContextualMenuData::Remove(const VORGuiContextualMenuData& menus) {
  // Copy first: menus may be this very list.
  std::vector<VORGuiContextualMenuEntry> gone = menus.entries_;
  // Category, identifier and texts play no part. Removing a list that holds menu A from entries A,
  // B, A leaves B and answers 2.
  auto removed = std::erase_if(entries_, [&gone](const VORGuiContextualMenuEntry& entry) {
    return std::any_of(gone.begin(), gone.end(),
                       [&entry](const VORGuiContextualMenuEntry& other) { return other.menu == entry.menu; });
  });
  return static_cast<int>(removed);
}
