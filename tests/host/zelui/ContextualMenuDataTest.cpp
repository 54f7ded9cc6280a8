// Contextual creation menus: entries chained in order, removal by menu name.
#include "VORGuiContextualMenuData.h"

#include <gtest/gtest.h>

namespace {

// Entries are numbered from 1, and the leftmost operand of the chain comes first: menus[1] is the
// line menu, menus[3] the extract menu.
TEST(ContextualMenuDataTest, ChainsEntriesInTheOrderWritten) {
  VORGuiContextualMenuData menus = VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELLineMenu", "", "", "") |
                                   VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELPlaneMenu", "", "", "") |
                                   VORGuiContextualMenuData("VORZELOperationsCategory", "VORZELExtractMenu");
  ASSERT_EQ(menus.Size(), 3);
  EXPECT_EQ(menus[1].menu, VORString("VORZELLineMenu"));
  EXPECT_EQ(menus[2].menu, VORString("VORZELPlaneMenu"));
  EXPECT_EQ(menus[3].category, VORString("VORZELOperationsCategory"));
  EXPECT_TRUE(menus[3].identifier.IsEmpty());
  EXPECT_TRUE(VORGuiContextualMenuData().IsEmpty());
  // Chaining onto an empty value adds no blank entry, so the result equals the right operand.
  EXPECT_EQ((VORGuiContextualMenuData() | menus), menus);

  VORGuiContextualMenuData twice = menus;
  // Source and target are the same list here, so the append must take the three entries present at
  // the start and no more: 3 + 3 = 6, with entry 4 repeating entry 1.
  twice |= twice;
  EXPECT_EQ(twice.Size(), 6);
  EXPECT_EQ(twice[4].menu, VORString("VORZELLineMenu"));
}

TEST(ContextualMenuDataTest, RemovesByMenuNameWhateverTheOtherFields) {
  VORGuiContextualMenuData menus = VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELAxisSystemMenu") |
                                   VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELPointMenu") |
                                   VORGuiContextualMenuData("Other", "VORZELAxisSystemFromRobotMenu", "id");
  // The robot menu is filed under another category here than in the list, so matching it proves
  // that the menu name alone decides.
  VORGuiContextualMenuData gone =
      VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELAxisSystemMenu", "", "", "") |
      VORGuiContextualMenuData("VORZELWireframeCategory", "VORZELAxisSystemFromRobotMenu", "", "", "");
  EXPECT_EQ(menus.Remove(gone), 2);
  ASSERT_EQ(menus.Size(), 1);
  EXPECT_TRUE(menus.HoldsMenu("VORZELPointMenu"));
  EXPECT_FALSE(menus.HoldsMenu("VORZELAxisSystemMenu"));
  EXPECT_EQ(menus.Remove(gone), 0);
  // The list is its own argument, so the names to match vanish while they are being removed; the
  // one entry left still has to be counted.
  EXPECT_EQ(menus.Remove(menus), 1);
  EXPECT_TRUE(menus.IsEmpty());
}

}  // namespace
