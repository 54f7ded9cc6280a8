// What the STEP export refuses before writing, and the progress and cancel of long exports.
#include "interchange/VORGridSetExport.h"

#include "InterchangeTestSupport.h"

namespace {

using ExportProgress = InterchangeTest;

TEST_F(ExportProgress, AGridSetReachingWhatStepReadersTakeAsInfiniteIsRefused) {
  struct Case {
    const char* what;
    VORMathPoint origin;
    std::vector<double> positions;
    const char* says;  // null: written
  };
  // The limit itself is already refused: a single face at exactly 1e100 fails, while a span of
  // 1e99 is written. Between -1.7e308 and 1.7e308 lie 3.4e308, more than a double can hold, so
  // that span becomes infinite and gets a message of its own.
  const Case cases[] = {
      {"spanning 2e100 mm", {0, 0, 0}, {-1e100, 1e100}, "beyond the 1E100 mm"},
      {"one face 1e100 mm away", {0, 0, 0}, {1e100}, "beyond the 1E100 mm"},
      {"a far origin", {1.5e100, 0, 0}, {0}, "beyond the 1E100 mm"},
      {"a span past the largest double", {0, 0, 0}, {-1.7e308, 1.7e308}, "not finite"},
      {"spanning 1e99 mm", {0, 0, 0}, {-5e98, 5e98}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VORGridSetFeature_var gridSet = MakeGridSet(c.origin, {0, 0, 1}, true, VORRawColldouble(c.positions),
                                                Texts(std::vector<std::string>(c.positions.size(), "G")));
    const std::string path = folder_.File("far.step");
    const VORExportResult result = VORGridSetExport::ToStep(*gridSet, path);
    if (c.says) {
      EXPECT_FALSE(result.Succeeded());
      EXPECT_NE(result.message.find(gridSet->GetName().str()), std::string::npos) << result.message;
      EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
      EXPECT_TRUE(Entries(folder_.Path()).empty());
    } else {
      EXPECT_TRUE(result.Succeeded()) << result.message;
      // Removed because the cases share one folder, and a refused case expects to find it empty.
      std::filesystem::remove(path);
    }
  }
}

TEST_F(ExportProgress, StepProgressRunsToTheEndAndACancelLeavesTheFileAsItWas) {
  std::vector<double> positions;
  for (int k = 0; k < 450; ++k) positions.push_back(k * 10.0);
  VORGridSetFeature_var gridSet = MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(positions),
                                              Texts(std::vector<std::string>(positions.size(), "G")));
  // The target exists beforehand, so the export has to replace a file and not merely create one.
  const std::string path = folder_.Write("grid.step", "before");
  std::vector<std::size_t> done;
  // Returning true lets the export go on. The count goes from 0 to the number of faces, 450, with
  // both ends reported.
  ASSERT_TRUE(VORGridSetExport::ToStep(*gridSet, path, [&](std::size_t now, std::size_t total) {
                EXPECT_EQ(total, 450u);
                done.push_back(now);
                return true;
              }).Succeeded());
  ASSERT_GE(done.size(), 3u);
  EXPECT_EQ(done.front(), 0u);
  EXPECT_EQ(done.back(), 450u);
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  // Told often enough for a progress bar, not once a face.
  EXPECT_LE(done.size(), 120u);

  const std::string written = TempFolder::Read(path);
  // A limit of 0 cancels at the first report, 200 on the way, and 450 at the last report, when all
  // faces are done. Even then the old file must stay, so it may not be replaced before the last
  // report has been answered.
  for (std::size_t stopAt : {0u, 200u, 450u}) {
    const VORExportResult result =
        VORGridSetExport::ToStep(*gridSet, path, [&](std::size_t now, std::size_t) { return now < stopAt; });
    EXPECT_FALSE(result.Succeeded());
    EXPECT_TRUE(result.cancelled);
    EXPECT_NE(result.message.find("cancelled"), std::string::npos);
    EXPECT_EQ(TempFolder::Read(path), written);
    // The folder's listing also shows that no temporary file was left behind.
    EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"grid.step"});
  }
}

}  // namespace
