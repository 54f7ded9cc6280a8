// VORGuiContextualMenuData: the contextual creation menus a feature selector or a feature agent
// offers (for instance "create a point here" in the field that asks for a point). One value made
// by the constructor holds one menu entry; operator| chains entries into a list, in order, so that
// a caller writes the menus of a field as one expression.
#pragma once

#include "VORExport.h"
#include "VORString.h"
#include "VORUnicodeString.h"

#include <vector>

struct VORGuiContextualMenuEntry {
  VORString category;    // the workbench category that holds the menu ("VORZELWireframeCategory")
  VORString menu;        // the menu's name ("VORZELPointMenu")
  VORString identifier;  // an identifier of the entry; empty: the menu name identifies it
  VORUnicodeString text1;
  VORUnicodeString text2;

  friend bool operator==(const VORGuiContextualMenuEntry& a, const VORGuiContextualMenuEntry& b) {
    return a.category == b.category && a.menu == b.menu && a.identifier == b.identifier && a.text1 == b.text1 &&
           a.text2 == b.text2;
  }
};

class VORHostAPI VORGuiContextualMenuData {
public:
  // No entry at all.
  VORGuiContextualMenuData() = default;
  // One entry.
  VORGuiContextualMenuData(const VORString& category, const VORString& menu, const VORString& identifier = VORString(),
                           const VORUnicodeString& text1 = VORUnicodeString(),
                           const VORUnicodeString& text2 = VORUnicodeString());

  // The entries of a, then those of b.
  friend VORHostAPI VORGuiContextualMenuData operator|(const VORGuiContextualMenuData& a,
                                                       const VORGuiContextualMenuData& b);
  VORGuiContextualMenuData& operator|=(const VORGuiContextualMenuData& other);

  int Size() const { return static_cast<int>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }
  // The entry at position, from 1.
  const VORGuiContextualMenuEntry& operator[](int position) const;
  const std::vector<VORGuiContextualMenuEntry>& Entries() const { return entries_; }
  // True when an entry of that menu name is held.
  bool HoldsMenu(const VORString& menu) const;
  // Removes every entry whose menu name is one of those of menus; answers how many went.
  int Remove(const VORGuiContextualMenuData& menus);

  friend bool operator==(const VORGuiContextualMenuData& a, const VORGuiContextualMenuData& b) {
    return a.entries_ == b.entries_;
  }

private:
  std::vector<VORGuiContextualMenuEntry> entries_;
};
