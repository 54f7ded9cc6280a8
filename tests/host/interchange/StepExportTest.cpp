// STEP files of grid sets read back with Open CASCADE: one product per face under an assembly
// named after the grid set, each face a bounded plane where the grid set puts it, with the
// extent the 3D view draws.
#include "interchange/VORGridSetExport.h"
#include "interchange/VORStepWriter.h"

#include "InterchangeTestSupport.h"

#include "interchange/VORStepWriter.h"

#include "services/VORFileFaults.h"
#include "services/VORSettings.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The square the 3D view draws for a face: the host's.
#include "features/VORFaceSquare.h"

#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace {

// One component of the assembly as it was read back. The plane keeps its default value when the
// surface is not a plane, and the vertices hold each corner once.
struct ReadFace {
  std::string name;
  gp_Pln plane;
  std::vector<gp_Pnt> vertices;
};

// totalFaces counts over the whole assembly, while faces takes only the components with exactly
// one face, so a component with several shows as a difference between the two. ok says that the
// file could be read and transferred, not that it has the expected structure.
struct ReadFile {
  bool ok = false;
  std::vector<std::string> topNames;  // names of the free shapes
  bool assembly = false;
  std::vector<ReadFace> faces;  // the assembly's components in order
  int totalFaces = 0;
};

std::string NameOf(const TDF_Label& label) {
  Handle(TDataStd_Name) name;
  if (!label.FindAttribute(TDataStd_Name::GetID(), name)) return "<none>";
  return TCollection_AsciiString(name->Get()).ToCString();  // UTF-8
}

ReadFile Read(const std::string& path) {
  ReadFile file;
  // The default messenger belongs to the whole process, so it stays silent for the tests that
  // follow as well.
  Message::DefaultMessenger()->ChangePrinters().Clear();  // the reader's statistics
  Handle(TDocStd_Document) document;
  Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
  application->NewDocument("MDTV-XCAF", document);
  STEPCAFControl_Reader reader;
  // Names reach the labels during the transfer, so the mode is set before it.
  reader.SetNameMode(true);
  // ReadFile parses the text and Transfer builds the shapes from it. When either fails, the
  // document is closed and ok stays false.
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone || !reader.Transfer(document)) {
    application->Close(document);
    return file;
  }
  Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
  TDF_LabelSequence free;
  shapes->GetFreeShapes(free);
  for (const TDF_Label& label : free) file.topNames.push_back(NameOf(label));
  // With several free shapes, or a single one that is no assembly, faces stays empty although ok
  // becomes true. Tests therefore have to check the number of faces before they index them.
  if (free.Length() == 1 && XCAFDoc_ShapeTool::IsAssembly(free.First())) {
    file.assembly = true;
    for (TopExp_Explorer e(XCAFDoc_ShapeTool::GetShape(free.First()), TopAbs_FACE); e.More(); e.Next())
      ++file.totalFaces;
    TDF_LabelSequence components;
    XCAFDoc_ShapeTool::GetComponents(free.First(), components);
    for (const TDF_Label& component : components) {
      TDF_Label product;
      ReadFace face;
      // The component is only a placed reference. The name under test is that of the product it
      // refers to.
      if (XCAFDoc_ShapeTool::GetReferredShape(component, product)) face.name = NameOf(product);
      const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(component);
      int count = 0;
      for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next(), ++count) {
        Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(e.Current())));
        // The surface of a face explored in the placed component comes placed already.
        if (!plane.IsNull()) face.plane = plane->Pln();
      }
      // The explorer meets a vertex once for each edge that uses it, so the four corners of a
      // square come up eight times. Points closer than 1e-9 to one already kept are taken as the
      // same corner.
      for (TopExp_Explorer v(shape, TopAbs_VERTEX); v.More(); v.Next()) {
        const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
        bool seen = false;
        for (const gp_Pnt& q : face.vertices) seen = seen || q.Distance(p) < 1e-9;
        if (!seen) face.vertices.push_back(p);
      }
      if (count == 1) file.faces.push_back(face);
    }
  }
  // What was collected consists of copied strings, points and planes, so nothing in the result
  // depends on the closed document.
  application->Close(document);
  file.ok = true;
  return file;
}

using StepExport = InterchangeTest;

TEST_F(StepExport, EveryFaceIsANamedProductOnItsPlaneWithTheExtentTheViewShows) {
  struct Case {
    const char* what;
    VORMathPoint origin;
    VORMathVector direction;
    bool orientation;
  };
  // The directions are not all of unit length: (1, 2, -2) and (3, 0, 0) both have length 3. A
  // position is a distance along the direction, so an export that forgot to normalise would put
  // the face of 1000 at 3000.
  const Case cases[] = {
      {"along z", {0, 0, 0}, {0, 0, 1}, true},
      {"along z, reversed", {0, 0, 0}, {0, 0, 1}, false},
      {"oblique, away from the model origin", {1200, -35.5, 7}, {1, 2, -2}, true},
      {"oblique, reversed", {1200, -35.5, 7}, {1, 2, -2}, false},
      {"along x", {0, 0, 0}, {3, 0, 0}, true},
  };
  const double tolerance = VORSettings::Current().distanceTolerance;
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<double> positions = {-2000, -1000, 0, 1000, 2000.5};
    VORGridSetFeature_var gridSet = MakeGridSet(c.origin, c.direction, c.orientation, VORRawColldouble(positions),
                                                Texts({"Sec", "Grid", "Grid", "Grid", "Sec"}));
    const std::string path = folder_.File("grid" + std::to_string(++number) + ".step");
    const VORExportResult result = VORGridSetExport::ToStep(*gridSet, path);
    ASSERT_TRUE(result.Succeeded()) << result.message;
    // The folder is shared by the cases and gains one file in each, so a temporary file left
    // behind would raise the count.
    EXPECT_EQ(Entries(folder_.Path()).size(), static_cast<std::size_t>(number));

    const ReadFile file = Read(path);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(file.topNames, std::vector<std::string>{gridSet->GetName().str()});
    ASSERT_TRUE(file.assembly);
    EXPECT_EQ(file.totalFaces, 5);
    ASSERT_EQ(file.faces.size(), 5u);

    const double norm = c.direction.Norm();
    // Reversing the grid set mirrors the positions about the origin. For the oblique case the unit
    // direction is (1/3, 2/3, -2/3), so the reversed face of 1000 is centred at about (866.67,
    // -702.17, 673.67) instead of (1533.33, 631.17, -659.67).
    const double sign = c.orientation ? 1.0 : -1.0;
    const gp_Dir along(c.direction.x / norm, c.direction.y / norm, c.direction.z / norm);
    const gp_Pnt origin(c.origin.x, c.origin.y, c.origin.z);
    const double half = gridSet->DisplayHalfSize();
    // The number counts faces from position 0 and is not a distance: -1000 is the first face below
    // it, hence "Grid.-1", and 2000.5 the second above, hence "Sec.2".
    const std::vector<std::string> names = {"Sec.-2", "Grid.-1", "Grid.0", "Grid.1", "Sec.2"};
    for (std::size_t k = 0; k < 5; ++k) {
      const ReadFace& face = file.faces[k];
      EXPECT_EQ(face.name, names[k]);
      // IsParallel accepts opposite normals as well, so this checks the tilt of the plane only.
      // The side it lies on is checked by the signed distance below.
      EXPECT_TRUE(face.plane.Axis().Direction().IsParallel(along, 1e-9)) << face.name;
      // The signed distance of the plane from the origin, counted along the direction.
      const double distance = gp_Vec(origin, face.plane.Location()).Dot(gp_Vec(along));
      // The plane's location may be any point on it: projected on the normal, they all give the
      // same distance.
      EXPECT_NEAR(distance, sign * positions[k], tolerance) << face.name;
      // The corners of the square the view draws around the face's centre.
      const gp_Pnt centre = origin.Translated(gp_Vec(along) * (sign * positions[k]));
      VORMathVector a, b;
      // The sides are asked for with the reversed direction where the grid set is reversed, since
      // they are derived from that vector.
      VORFaceSquare::Sides(VORMathVector(sign * along.X(), sign * along.Y(), sign * along.Z()), a, b);
      ASSERT_EQ(face.vertices.size(), 4u) << face.name;
      // The signs run through the four corners. Together with the count of four vertices, this
      // leaves no room for an extra or a misplaced corner.
      for (double sa : {-1.0, 1.0}) {
        for (double sb : {-1.0, 1.0}) {
          const gp_Pnt corner = centre.Translated(gp_Vec(a.x, a.y, a.z) * (sa * half) + gp_Vec(b.x, b.y, b.z) * (sb * half));
          const bool found = std::any_of(face.vertices.begin(), face.vertices.end(),
                                         [&](const gp_Pnt& v) { return v.Distance(corner) < tolerance; });
          EXPECT_TRUE(found) << face.name << " misses the corner " << sa << ", " << sb;
        }
      }
    }
  }
}

TEST_F(StepExport, NamesComeBackAsTheyWere) {
  // Characters the file format quotes or escapes, and letters beyond ASCII.
  const struct {
    const char* gridSet;
    const char* prefix;
  } cases[] = {{"Élévation", "Façade"}, {"O'Brien's", "Axe'"}, {"A\\B", "C\\D"}, {"Ω ∑ 東", "東"}};
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gridSet);
    // The single face lies above 0, so its number is 1 even though no face lies at 0 itself.
    VORGridSetFeature_var gridSet =
        MakeGridSet({0, 0, 0}, {0, 1, 0}, true, VORRawColldouble(std::vector<double>{250}), Texts({c.prefix}));
    ASSERT_EQ(Document().Rename(*gridSet, c.gridSet), VOR_S_OK);
    const std::string path = folder_.File("one" + std::to_string(++number) + ".stp");
    const VORExportResult result = VORGridSetExport::ToStep(*gridSet, path);
    ASSERT_TRUE(result.Succeeded()) << result.message;
    const ReadFile file = Read(path);
    ASSERT_TRUE(file.ok);
    ASSERT_EQ(file.faces.size(), 1u);
    // NameOf returns UTF-8, so the comparison is made on the bytes of these literals.
    EXPECT_EQ(file.topNames, std::vector<std::string>{c.gridSet});
    EXPECT_EQ(file.faces[0].name, std::string(c.prefix) + ".1");
  }
}

// Names a common STEP reader cannot take are written as they are, and each is named in a warning
// with the reason; names it takes give none, a quote or a bracket alone included.
TEST_F(StepExport, NamesACommonReaderCannotTakeAreWrittenAndWarnedOf) {
  // LongestString is 16383, as the expected texts below show. The prefix has 16380 letters, so
  // "longest.2" takes 16382 characters and gives no warning, while one more letter reaches the
  // limit.
  const std::string longest(VORStepWriter::LongestString - 3, 'x');  // with ".1", one short of the limit
  VORGridSetFeature_var gridSet =
      MakeGridSet({0, 0, 0}, {0, 1, 0}, true, VORRawColldouble(std::vector<double>{-10, 0, 10, 20, 30, 40}),
                  Texts({"Q')", "O'Brien", "(A)", longest, longest + "x", "\u00e9" + longest}));
  ASSERT_EQ(Document().Rename(*gridSet, "Grid ')"), VOR_S_OK);
  const std::string path = folder_.File("names.step");
  const VORExportResult result = VORGridSetExport::ToStep(*gridSet, path);
  ASSERT_TRUE(result.Succeeded()) << result.message;
  // A quote within a string is doubled in the file, so the name Q').-1 is searched for in that
  // form, between its enclosing quotes.
  EXPECT_NE(TempFolder::Read(path).find("'Q'').-1'"), std::string::npos);
  // The whole list is compared, so it also proves that "O'Brien", "(A)" and the longest allowed
  // name give no warning. The grid set comes first, then the faces by position. Long names are cut
  // to 40 bytes of UTF-8: the é takes two of them, which leaves 38 for the x. Its length in the
  // file is 12 for the escaped é, 16380 for the x and 2 for ".4", together 16394.
  const std::vector<std::string> expected = {
      "the name of grid set \"Grid ')\": it holds \"')\", which a common STEP reader takes for the end of the name",
      "the name of face \"Q').-1\": it holds \"')\", which a common STEP reader takes for the end of the name",
      "the name of face \"" + std::string(40, 'x') + "...\": it takes 16383 characters in the file, and a common STEP "
      "reader reads nothing of a file holding a string of 16383 characters or more",
      // One letter beyond ASCII takes ten characters in the file.
      "the name of face \"\u00e9" + std::string(38, 'x') + "...\": it takes 16394 characters in the file, and a "
      "common STEP reader reads nothing of a file holding a string of 16383 characters or more"};
  EXPECT_EQ(result.warnings, expected);

  // Past ten names, the rest are counted.
  std::vector<std::string> prefixes;
  std::vector<double> positions;
  for (int k = 0; k < 14; ++k) {
    prefixes.push_back("P" + std::to_string(k) + "')");
    positions.push_back(k);
  }
  VORGridSetFeature_var many = MakeGridSet({0, 0, 0}, {1, 0, 0}, true, VORRawColldouble(positions), Texts(prefixes));
  const VORExportResult counted = VORGridSetExport::ToStep(*many, folder_.File("many.step"));
  ASSERT_TRUE(counted.Succeeded()) << counted.message;
  // Ten faces are named and one closing line counts the other 14 - 10 = 4. The name the grid set
  // was given on insertion adds no warning.
  ASSERT_EQ(counted.warnings.size(), 11u);
  EXPECT_EQ(counted.warnings.back(), "4 more faces have such names");
}

TEST_F(StepExport, FacesAreNamedByTheirLabels) {
  VORGridSetFeature_var gridSet =
      MakeGridSet({0, 0, 0}, {0, 1, 0}, true, VORRawColldouble(std::vector<double>{0, 250, 500}), Texts({"G", "G", "G"}));
  VORGridLabelStyle style;
  style.kind = VORGridLabelKind::Numbers;
  style.prefix = "Fr";
  style.start = 12;
  // The edit finds the grid set by its name, and an empty reason means that it succeeded. The
  // labels then replace the names made of prefix and number, which would be "G.0", "G.1" and
  // "G.2".
  ASSERT_EQ(VORDocumentEditor(Document()).SetLabels(gridSet->GetName().str(), style).Reason(), "");
  const std::string path = folder_.File("labelled.stp");
  ASSERT_TRUE(VORGridSetExport::ToStep(*gridSet, path).Succeeded());
  const ReadFile file = Read(path);
  ASSERT_TRUE(file.ok);
  std::vector<std::string> names;
  for (const auto& face : file.faces) names.push_back(face.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Fr12", "Fr13", "Fr14"}));
}

// A failing write, a file-size limit or a destination that is no regular file fails the export
// and leaves what was there as it was; the limit does not kill the program.
TEST_F(StepExport, AFailedWriteOrAFileSizeLimitLeavesThePreviousFile) {
  VORGridSetFeature_var gridSet =
      MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0, 10}), Texts({"G", "G"}));
  const std::string path = folder_.Write("levels.step", "previous");
  VORFileFaults::FailWrite(path, VORFileFaults::WriteStep::Write, 300);
  const VORExportResult failed = VORGridSetExport::ToStep(*gridSet, path);
  // The fault is tied to this path, which the child process below exports to again, so it is
  // cleared first.
  VORFileFaults::Clear();
  EXPECT_FALSE(failed.Succeeded());
  EXPECT_NE(failed.message.find("Input/output error"), std::string::npos) << failed.message;
  EXPECT_EQ(TempFolder::Read(path), "previous");

  const std::string pipe = folder_.File("pipe.step");
  // Opening a pipe for writing normally blocks until something reads from it, and nothing does
  // here. The export has to recognise the kind of destination and say so.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const VORExportResult refused = VORGridSetExport::ToStep(*gridSet, pipe);
  EXPECT_FALSE(refused.Succeeded());
  EXPECT_NE(refused.message.find("a named pipe"), std::string::npos) << refused.message;

  // The size limit holds for a whole process, and a lowered hard limit cannot be raised again
  // without privileges, so it is set in a child only.
  const pid_t child = ::fork();
  if (child == 0) {
    // An ignored signal is inherited across fork and would hide the danger. With the default
    // action restored, exceeding the limit kills the child unless the export itself prevents it.
    std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small {1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The exit code is turned round: 0 means that the export failed as it should. _exit leaves
    // without running the exit handlers or flushing the buffers inherited from the test program.
    const VORExportResult result = VORGridSetExport::ToStep(*gridSet, path);
    ::_exit(result.Succeeded() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child killed by the signal has not exited, so this is where a missing protection in the
  // export shows.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(TempFolder::Read(path), "previous");
  // The pipe is still there and no temporary file remains from the three failed exports.
  EXPECT_EQ(Entries(folder_.Path()), (std::vector<std::string>{"levels.step", "pipe.step"}));
}

// The export writes the file as it makes it, a piece at a time: what lands on the disk is the
// text made whole in memory, across many pieces; a write that fails in a later piece leaves the
// previous file and no temporary file.
TEST_F(StepExport, TheFileWrittenAsItIsMadeIsTheTextMadeInMemory) {
  std::vector<double> positions;
  std::vector<std::string> prefixes;
  // The 3000 faces make the text long enough for several pieces. The remainder is 0 for negative
  // multiples of 7 too, so names with a quote and a letter beyond ASCII recur through the whole
  // file.
  for (int k = -1500; k < 1500; ++k) {
    positions.push_back(k * 1250.5);
    prefixes.push_back(k % 7 == 0 ? "Façade's" : "Grid");
  }
  VORGridSetFeature_var gridSet =
      MakeGridSet({10, 20, 30}, {1, 2, 2}, false, VORRawColldouble(positions), Texts(prefixes));
  ASSERT_GE(gridSet->RenameFace(17, "東 \\ 17"), 0);
  const std::string path = folder_.File("big.step");
  ASSERT_TRUE(VORGridSetExport::ToStep(*gridSet, path).Succeeded());
  std::string whole;
  // The name passed has to be the destination's own file name, because it is written into the
  // header and the texts would differ otherwise.
  ASSERT_EQ(VORStepWriter::Text(*gridSet, "big.step", whole), "");
  const std::string written = TempFolder::Read(path);
  EXPECT_GT(written.size(), std::size_t{2} << 20);  // three pieces
  // Compared with EXPECT_TRUE, so that a failure prints the two sizes and not megabytes of text.
  EXPECT_TRUE(written == whole) << written.size() << " bytes written, " << whole.size() << " made in memory";

  // 3 << 19 is 1572864, one and a half times 1 << 20, so the failure comes in the second piece,
  // after the first has been written.
  VORFileFaults::FailWrite(path, VORFileFaults::WriteStep::Write, std::int64_t{3} << 19);
  const VORExportResult failed = VORGridSetExport::ToStep(*gridSet, path);
  VORFileFaults::Clear();
  EXPECT_FALSE(failed.Succeeded());
  EXPECT_NE(failed.message.find("Input/output error"), std::string::npos) << failed.message;
  EXPECT_TRUE(TempFolder::Read(path) == whole);
  EXPECT_EQ(Entries(folder_.Path()), std::vector<std::string>{"big.step"});
}

TEST_F(StepExport, TheHeaderNamesTheDestinationNotATemporaryFile) {
  VORGridSetFeature_var gridSet =
      MakeGridSet({0, 0, 0}, {0, 0, 1}, true, VORRawColldouble(std::vector<double>{0, 10}), Texts({"G", "G"}));
  const std::string path = folder_.File("levels.step");
  ASSERT_TRUE(VORGridSetExport::ToStep(*gridSet, path).Succeeded());
  const std::string text = TempFolder::Read(path);
  // Searching backwards from position 0 can only match at the very start, so this checks what the
  // file begins with.
  EXPECT_EQ(text.rfind("ISO-10303-21;", 0), 0u);
  EXPECT_NE(text.find("FILE_NAME('levels.step'"), std::string::npos) << text.substr(0, 400);
  EXPECT_EQ(text.find("gridset-step-"), std::string::npos);
}

}  // namespace
