// The faces' labels and names as the STEP and IFC writers put them together: the same texts as
// the grid set's own, for every kind of face name.
#include "InterchangeTestSupport.h"

#include "interchange/VORFaceLabelText.h"

namespace {

class FaceLabelText : public InterchangeTest {};

TEST_F(FaceLabelText, IsTheGridSetsOwnTextForEveryKindOfName) {
  // Faces before the origin, the origin face, after it; one renamed; a prefix too long to be put
  // together in the buffer.
  const std::string longPrefix(90, 'L');
  const std::string path = folder_.Write("names.json",
      R"({"format":"gridset-document","version":2,"features":[{"kind":"point","name":"O","point":[0,0,0]},)"
      R"({"kind":"gridset","name":"G","origin":"O","orientation":true,"direction":{"name":"D","vector":[1,0,0]},)"
      R"("subsets":["Grid","Sec",")" + longPrefix + R"("],"faces":{"positions":[-20,-10,0,10,20,30],)"
      R"("subsets":[0,1,0,0,0,2],"names":["Grid.-2","Sec.-1","Grid.0","Custom","Grid.2",")" + longPrefix +
      R"(.3"]}}]})");
  VORResult<VORDocument_var> opened = VORDocumentFile::Open(path);
  ASSERT_TRUE(opened) << opened.Reason();
  VORGridSetFeature_var gridSet = VORFeature_var((*opened)->Find("G"));
  ASSERT_TRUE(gridSet);
  const VORGridFaceTable& table = gridSet->Table();
  ASSERT_EQ(table.Size(), 6u);
  EXPECT_FALSE(table.FollowsPattern(3));
  VORFaceLabelText::Buffer buffer;
  for (std::size_t k = 0; k < table.Size(); ++k) {
    EXPECT_EQ(VORFaceLabelText::Name(table, k, buffer), table.Name(k)) << k;
    EXPECT_EQ(VORFaceLabelText::Label(*gridSet, k, buffer), gridSet->Label(k)) << k;
  }
  // Labels of a style of their own are read where the grid set keeps them.
  VORGridLabelStyle style;
  style.kind = VORGridLabelKind::Letters;
  style.prefix = "C-";
  ASSERT_EQ(VORDocumentEditor(**opened).SetLabels("G", style).Reason(), "");
  for (std::size_t k = 0; k < table.Size(); ++k) {
    EXPECT_EQ(VORFaceLabelText::Label(*gridSet, k, buffer), gridSet->Label(k)) << k;
    EXPECT_EQ(VORFaceLabelText::Name(gridSet->Table(), k, buffer), gridSet->Table().Name(k)) << k;
  }
}

}  // namespace
