// IFC files into grid sets: as BIM tools write them (IFC2X3 in millimetres with placement chains
// and one grid per storey, feet, IFC4 in metres with trimmed lines and indexed curves), this
// project's own exports back to the same grid sets, and files that cannot be read refused.
#include "interchange/VORGridSetExport.h"
#include "interchange/VORIfcImport.h"
#include "interchange/VORIfcReader.h"
#include "interchange/VORStepText.h"

#include "InterchangeTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace {

// A file as a tool writes it: the header, then the entities given, a line each.
std::string IfcText(const std::string& schema, const std::string& entities) {
  // The entities go in as given, straight before ENDSEC, so each call must end its last entity
  // with a newline to keep the layout. Only the schema name and the data section vary between
  // tests.
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView_V2.0]'),'2;1');\n"
         "FILE_NAME('model.ifc','2025-03-14T09:26:53',('Engineer'),('Office'),'tool 2024','tool 2024','');\n"
         "FILE_SCHEMA(('" + schema + "'));\nENDSEC;\nDATA;\n" + entities + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// A structural model in IFC2X3: seven storeys 3.6 m apart in a building 500 mm up on a site far
// from the origin, each storey with its own copy of one grid, placed 2 m and 1 m off and turned
// a quarter (its x along the model's Y): axes 3, 4, 5 and F, E, D, C, B, A (letters descending as
// y grows), one more axis on a circle. unit is the length unit's entities (#10 the length unit).
std::string StructuralModel(const std::string& unit = "#10=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n",
                            double perMillimetre = 1.0) {
  // Coordinates are written in millimetres throughout this function and turned into the file's
  // unit here. With 1/304.8 for feet, the 6000 mm spacing of the U axes goes out as about 19.685.
  // A length that skipped n would be right in the millimetre file only.
  const auto n = [&](double millimetres) { return VORStepText::RealText(millimetres * perMillimetre); };
  std::string text =
      "#1=IFCPERSON($,'Doe','John',$,$,$,$,$);\n#2=IFCORGANIZATION($,'Office',$,$,$);\n"
      "#3=IFCPERSONANDORGANIZATION(#1,#2,$);\n#4=IFCAPPLICATION(#2,'2024','tool','T');\n"
      "#5=IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$,1710408413);\n" + unit +
      "#11=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n#12=IFCUNITASSIGNMENT((#11,#10));\n"
      "#13=IFCCARTESIANPOINT((0.,0.,0.));\n#14=IFCDIRECTION((0.,0.,1.));\n#15=IFCDIRECTION((1.,0.,0.));\n"
      "#16=IFCAXIS2PLACEMENT3D(#13,#14,#15);\n#17=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#16,$);\n"
      "#18=IFCPROJECT('2O2Fr$t4X7Zf8NOew3FLOH',#5,'Tower',$,$,$,$,(#17),#12);\n"
      "#20=IFCCARTESIANPOINT((" + n(100000) + "," + n(50000) + ",0.));\n#21=IFCAXIS2PLACEMENT3D(#20,$,$);\n"
      "#22=IFCLOCALPLACEMENT($,#21);\n"
      "#23=IFCSITE('1xS3BCk291UvhgP2a6eflL',#5,'Site',$,$,#22,$,$,.ELEMENT.,(52,30,0),(13,24,0),0.,$,$);\n"
      "#24=IFCCARTESIANPOINT((0.,0.," + n(500) + "));\n#25=IFCAXIS2PLACEMENT3D(#24,$,$);\n"
      "#26=IFCLOCALPLACEMENT(#22,#25);\n"
      "#27=IFCBUILDING('0yf_M5JZv9QQXly4dq_zvI',#5,'Tower',$,$,#26,$,$,.ELEMENT.,$,$,$);\n"
      "#28=IFCDIRECTION((0.,1.,0.));\n";
  // Generated entities start at #100, clear of the fixed ones, which end at #28, and of the unit
  // entities the caller passes, which must include #10 because #12 refers to it.
  int id = 100;
  for (int level = 0; level < 7; ++level) {
    // It counts on the shared id, so numbering runs on across storeys. A storey takes 47 ids: 4
    // for itself, 3 for the grid's placement, 36 for nine axes, 3 for the circle and 1 for the
    // grid. Level 0 uses #100 to #146, level 1 starts at #147.
    const auto next = [&] { return id++; };
    const int point = next(), axes = next(), place = next(), storey = next();
    text += "#" + std::to_string(point) + "=IFCCARTESIANPOINT((0.,0.," + n(3600.0 * level) + "));\n";
    text += "#" + std::to_string(axes) + "=IFCAXIS2PLACEMENT3D(#" + std::to_string(point) + ",$,$);\n";
    text += "#" + std::to_string(place) + "=IFCLOCALPLACEMENT(#26,#" + std::to_string(axes) + ");\n";
    text += "#" + std::to_string(storey) + "=IFCBUILDINGSTOREY('3" + std::to_string(level) +
            "Q9rTWyv5OBqTxGvNSh7$',#5,'Level " + std::to_string(level) + "',$,$,#" + std::to_string(place) +
            ",$,$,.ELEMENT.," + n(3600.0 * level) + ");\n";
    // The grid's placement hangs on the storey's, which hangs on the building's and the site's, so
    // the offsets add up to (102000, 51000) in plan. With #28 as its x direction, local x runs
    // along the model's Y and local y against the model's X: local (6000, -1000) lies at (103000,
    // 57000).
    const int gridPoint = next(), gridAxes = next(), gridPlace = next();
    text += "#" + std::to_string(gridPoint) + "=IFCCARTESIANPOINT((" + n(2000) + "," + n(1000) + ",0.));\n";
    text += "#" + std::to_string(gridAxes) + "=IFCAXIS2PLACEMENT3D(#" + std::to_string(gridPoint) + ",#14,#28);\n";
    text += "#" + std::to_string(gridPlace) + "=IFCLOCALPLACEMENT(#" + std::to_string(place) + ",#" +
            std::to_string(gridAxes) + ");\n";
    // Writes two points, the polyline between them and the axis, and hands back the axis's
    // reference. The text grows as a side effect while the caller joins the references into the
    // list that IFCGRID takes further down.
    const auto axis = [&](const std::string& tag, double x0, double y0, double x1, double y1) {
      const int a = next(), b = next(), line = next(), gridAxis = next();
      text += "#" + std::to_string(a) + "=IFCCARTESIANPOINT((" + n(x0) + "," + n(y0) + "));\n";
      text += "#" + std::to_string(b) + "=IFCCARTESIANPOINT((" + n(x1) + "," + n(y1) + "));\n";
      text += "#" + std::to_string(line) + "=IFCPOLYLINE((#" + std::to_string(a) + ",#" + std::to_string(b) + "));\n";
      text += "#" + std::to_string(gridAxis) + "=IFCGRIDAXIS('" + tag + "',#" + std::to_string(line) + ",.T.);\n";
      return "#" + std::to_string(gridAxis);
    };
    std::string u, v;
    for (int k = 0; k < 3; ++k) u += (k ? "," : "") + axis(std::to_string(3 + k), 6000.0 * k, -1000, 6000.0 * k, 21000);
    // The tag is counted back from 'F' as y grows: k = 0 gives F at local y 0, k = 5 gives A at
    // 20000. An import that sorted by tag instead of by position would be caught by this order.
    for (int k = 0; k < 6; ++k) v += (k ? "," : "") + axis(std::string(1, static_cast<char>('F' - k)), -1000, 4000.0 * k, 13000, 4000.0 * k);
    // The circle joins the end of the V list, after the six straight axes. It is written once for
    // each storey, so the file holds seven of them, which the summary has to report as one.
    const int circlePlace = next(), circle = next(), curved = next();
    text += "#" + std::to_string(circlePlace) + "=IFCAXIS2PLACEMENT2D(#13,$);\n";
    text += "#" + std::to_string(circle) + "=IFCCIRCLE(#" + std::to_string(circlePlace) + "," + n(30000) + ");\n";
    text += "#" + std::to_string(curved) + "=IFCGRIDAXIS('R',#" + std::to_string(circle) + ",.T.);\n";
    const int grid = next();
    text += "#" + std::to_string(grid) + "=IFCGRID('2" + std::to_string(level) + "u9rTWyv5OBqTxGvNSh7$',#5,'Grid',$,$,#" +
            std::to_string(gridPlace) + ",$,(" + u + "),(" + v + ",#" + std::to_string(curved) + "),$);\n";
  }
  return IfcText("IFC2X3", text);
}

// Fixture that writes a text to a file in the test's folder and imports it into the fixture's
// document. That document lasts for the whole test, so a second import meets the features of the
// first unless the test replaces document_.
class IfcImport : public InterchangeTest {
protected:
  VORImportResult Import(const std::string& text, VORIfcReader::Options options = {}) {
    const std::string path = folder_.Write("model.ifc", text);
    return VORIfcImport::Import(path, Document(), options);
  }
  // Looks a grid set up by its exact name, suffix included. Tests that go on to read several
  // properties assert the handle first, so that a missing set fails with a message and is not
  // dereferenced.
  VORGridSetFeature_var Set(const std::string& name) { return VORGridSetFeature_var(Document().Find(name)); }
  // Where face k of a grid set lies in the model.
  static VORMathPoint FacePoint(const VORGridSetFeature& gridSet, std::size_t k) {
    VORMathPoint origin;
    VORMathVector unit;
    // An EXPECT, since GoogleTest's ASSERT macros return without a value and cannot stand in a
    // function that returns a point.
    EXPECT_TRUE(gridSet.GetAxis(origin, unit));
    // A position is a signed distance along the axis's unit vector, so -6000 on a vector pointing
    // down Y gives a point 6000 up Y. k is not checked here: it must be below the table's size.
    const double p = gridSet.Table().positions[k];
    return {origin.x + p * unit.x, origin.y + p * unit.y, origin.z + p * unit.z};
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    // One text lets a test look for a message without knowing which summary line holds it, and
    // prints the whole summary when a check fails.
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
};

TEST_F(IfcImport, AStructuralModelComesInAsItsGridOnceWithTagsAndAbsolutePositions) {
  // Millimetres, metres and feet give the same model.
  struct Unit {
    // The entities must define #10 as the length unit, and perMillimetre must match them: it is
    // what one millimetre measures in that unit. The foot is built from metres as 0.3048 m, hence
    // 1/304.8, and its helpers take #7 to #9, which the model leaves free.
    std::string entities;
    double perMillimetre;
  };
  const Unit units[] = {
      {"#10=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n", 1.0},
      {"#10=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n", 1e-3},
      {"#9=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n#8=IFCMEASUREWITHUNIT(IFCRATIOMEASURE(0.3048),#9);\n"
       "#7=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);\n#10=IFCCONVERSIONBASEDUNIT(#7,.LENGTHUNIT.,'FOOT',#8);\n",
       1.0 / 304.8},
  };
  for (const Unit& unit : units) {
    // Each unit gets a new document. In one that already held the names, the sets would be made
    // under names such as "Grid U.2" and the list of names below would not match.
    document_ = VORDocument::MakeNewCurrent();
    const VORImportResult result = Import(StructuralModel(unit.entities, unit.perMillimetre));
    ASSERT_TRUE(result.Succeeded()) << result.message;
    const std::string summary = Joined(result.summary);
    // The names are the grid's own with the letter of its axis list. The storeys become a grid set
    // too, made after the grid's.
    EXPECT_EQ(result.made, (std::vector<std::string>{"Grid U", "Grid V", "Storeys"})) << summary;
    VORGridSetFeature_var u = Set("Grid U"), v = Set("Grid V"), storeys = Set("Storeys");
    ASSERT_TRUE(u && v && storeys);
    // The tags are the faces' given labels; the faces keep the command's names.
    EXPECT_EQ(u->LabelStyle().kind, VORGridLabelKind::Given);
    EXPECT_EQ(u->Table().Names(), (std::vector<std::string>{"Grid.0", "Grid.1", "Grid.2"}));
    EXPECT_EQ(u->Labels(), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(v->Labels(), (std::vector<std::string>{"F", "E", "D", "C", "B", "A"}));
    // The grid's placement: the site at (100 m, 50 m), the building 500 mm up, the grid 2 m and
    // 1 m off, its x along the model's Y: axis 4 runs along X at Y = 51 m + 6 m, axis B along Y
    // at X = 102 m - 16 m.
    for (std::size_t k = 0; k < 3; ++k) {
      // The tolerance is for the conversion: lengths written in feet or metres need not return to
      // the exact double. The z of 500 is level 0's height, so of the seven copies it is the
      // lowest, which is also the first in the file, that was kept.
      EXPECT_NEAR(FacePoint(*u, k).y, 51000 + 6000.0 * k, 1e-6) << u->Labels()[k];
      EXPECT_NEAR(FacePoint(*u, k).z, 500, 1e-6);
    }
    // Local y runs against the model's X, so the faces step down from F at 102000 to A at 82000.
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(FacePoint(*v, k).x, 102000 - 4000.0 * k, 1e-6) << v->Labels()[k];
    ASSERT_EQ(storeys->Table().Size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
      EXPECT_EQ(storeys->Labels()[k], "Level " + std::to_string(k));
      // Each storey's elevation attribute holds 3600 times its level, without the building's 500.
      // Finding the top one at 22100 and not at 21600 shows that the placement chain was followed.
      EXPECT_NEAR(FacePoint(*storeys, k).z, 500 + 3600.0 * k, 1e-6);
    }
    // One grid kept, six merged, the circle left out once and said so.
    EXPECT_NE(summary.find("1 grid, 3 grid sets, 16 faces, 7 storeys; 1 left out, 6 grids merged"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("left out: axis \"R\""), std::string::npos) << summary;
    EXPECT_NE(summary.find("it is curved (IFCCIRCLE)"), std::string::npos) << summary;
    // The search text stops at "(#" because the number that follows depends on how the model hands
    // out its ids.
    EXPECT_NE(summary.find("merged: grid \"Grid\" (#"), std::string::npos) << summary;
  }
}

// An IFC4 model in metres: axes as trimmed lines (by parameter and by point) and as indexed
// curves, the V list running against its curves; what cannot be a face is left out by name.
constexpr const char* MetreModel = R"(#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);
#2=IFCUNITASSIGNMENT((#1));
#3=IFCPROJECT('0YvctVUKr0kugbFTf53O9L',$,'Hall',$,$,$,$,$,#2);
#4=IFCCARTESIANPOINT((0.,0.,0.));
#5=IFCAXIS2PLACEMENT3D(#4,$,$);
#6=IFCLOCALPLACEMENT($,#5);
#7=IFCBUILDINGSTOREY('1kTvXnbbzCWw8lcMd1dR4o',$,'Ground',$,$,#6,$,'Ground floor',.ELEMENT.,0.);
#8=IFCCARTESIANPOINT((0.,0.,4.5));
#9=IFCAXIS2PLACEMENT3D(#8,$,$);
#10=IFCLOCALPLACEMENT(#6,#9);
#11=IFCBUILDINGSTOREY('2kTvXnbbzCWw8lcMd1dR4o',$,$,$,$,#10,$,'Roof',.ELEMENT.,$);
#20=IFCDIRECTION((0.,1.));
#21=IFCVECTOR(#20,1.);
#22=IFCCARTESIANPOINT((0.,-1.));
#23=IFCLINE(#22,#21);
#24=IFCTRIMMEDCURVE(#23,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(12.)),.T.,.PARAMETER.);
#25=IFCGRIDAXIS('1',#24,.T.);
#26=IFCCARTESIANPOINT((7.5,-1.));
#27=IFCLINE(#26,#21);
#28=IFCCARTESIANPOINT((7.5,11.));
#29=IFCTRIMMEDCURVE(#27,(#26),(#28,IFCPARAMETERVALUE(12.)),.T.,.CARTESIAN.);
#30=IFCGRIDAXIS('2',#29,.T.);
#31=IFCCARTESIANPOINTLIST2D(((15.,-1.),(15.,5.),(15.,11.)));
#32=IFCINDEXEDPOLYCURVE(#31,(IFCLINEINDEX((1,2,3))),.F.);
#33=IFCGRIDAXIS($,#32,.T.);
#34=IFCINDEXEDPOLYCURVE(#31,(IFCARCINDEX((1,2,3))),.F.);
#35=IFCGRIDAXIS('arc',#34,.T.);
#36=IFCCARTESIANPOINT((20.,-1.));
#37=IFCCARTESIANPOINT((21.,11.));
#38=IFCPOLYLINE((#36,#37));
#39=IFCGRIDAXIS('skew',#38,.T.);
#40=IFCCARTESIANPOINTLIST3D(((-1.,0.,0.),(16.,0.,0.)));
#41=IFCINDEXEDPOLYCURVE(#40,$,.F.);
#42=IFCGRIDAXIS('A',#41,.F.);
#43=IFCCARTESIANPOINTLIST3D(((-1.,6.,0.),(16.,6.,0.)));
#44=IFCINDEXEDPOLYCURVE(#43,$,.F.);
#45=IFCGRIDAXIS('A',#44,.F.);
#46=IFCCARTESIANPOINTLIST3D(((-1.,9.,0.),(16.,9.,3.)));
#47=IFCINDEXEDPOLYCURVE(#46,$,.F.);
#48=IFCGRIDAXIS('ramp',#47,.F.);
#50=IFCGRIDAXIS('endless',#23,.T.);
#49=IFCGRID('3kTvXnbbzCWw8lcMd1dR4o',$,'Hall grid',$,$,#10,$,(#25,#30,#33,#35,#39,#50),(#42,#45,#48),$,.RECTANGULAR.);
)";

TEST_F(IfcImport, TrimmedLinesAndIndexedCurvesInMetresComeInWithWhatCannotBeLeftOutByName) {
  const VORImportResult result = Import(IfcText("IFC4", MetreModel));
  ASSERT_TRUE(result.Succeeded()) << result.message;
  const std::string summary = Joined(result.summary);
  VORGridSetFeature_var u = Set("Hall grid U"), v = Set("Hall grid V"), storeys = Set("Storeys");
  ASSERT_TRUE(u && v && storeys) << summary;
  // The tagless axis keeps the command's name; the second A is told apart.
  EXPECT_EQ(u->Labels(), (std::vector<std::string>{"1", "2", "Grid.2"})) << summary;
  // Exact comparison: 7.5 m and 15 m turn into whole millimetres without rounding. Three curve
  // forms give these faces: a line trimmed by parameters, one trimmed by points, and an indexed
  // curve through three points in line.
  EXPECT_EQ(u->Table().positions, (std::vector<double>{0, 7500, 15000}));
  // The grid is placed relative to #10, the placement of the upper storey 4.5 m up, so its faces
  // lie at 4500.
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(FacePoint(*u, k).z, 4500, 1e-9);
  // Against its curves (SameSense false): the V set counts down Y from its origin at the grid's,
  // so the second A of the list comes first.
  EXPECT_FALSE(v->Orientation());
  // The suffix follows the order of the list, the faces follow their positions. The axis at y = 0
  // is listed first and keeps "A", the one at y = 6 m becomes "A (2)", yet its position of -6000
  // puts it in front.
  EXPECT_EQ(v->Labels(), (std::vector<std::string>{"A (2)", "A"}));
  EXPECT_EQ(v->Table().positions, (std::vector<double>{-6000, 0}));
  EXPECT_NEAR(FacePoint(*v, 0).y, 6000, 1e-9);
  EXPECT_NEAR(FacePoint(*v, 1).y, 0, 1e-9);
  // The storeys: the second has no name but its long name, no elevation but its placement.
  EXPECT_EQ(storeys->Labels(), (std::vector<std::string>{"Ground", "Roof"}));
  EXPECT_EQ(storeys->Table().positions, (std::vector<double>{0, 4500}));
  // These texts are compared word for word, so a change to the import's messages has to be made
  // here too. The totals follow from the model: 3 faces of U, 2 of V and 2 storeys make 7, and
  // arc, skew, ramp and endless are the 4 left out.
  for (const char* says : {"left out: axis \"arc\" (#35) of U of grid \"Hall grid\": it is curved (IFCARCINDEX)",
                           "left out: axis \"skew\" (#39) of U of grid \"Hall grid\": it is not parallel",
                           "left out: axis \"ramp\" (#48) of V of grid \"Hall grid\": it is not horizontal",
                           "tags: \"A\" tags more than one face of \"Hall grid V\": this one is labelled \"A (2)\"",
                           "left out: axis \"endless\" (#50) of U of grid \"Hall grid\": its curve is IFCLINE, which has no two ends",
                           "1 grid, 3 grid sets, 7 faces, 2 storeys; 4 left out, 0 grids merged"})
    EXPECT_NE(summary.find(says), std::string::npos) << says << "\n" << summary;

  // Without storeys, and into a document that has the names already.
  const VORImportResult again = Import(IfcText("IFC4", MetreModel), VORIfcReader::Options{false});
  ASSERT_TRUE(again.Succeeded()) << again.message;
  // With storeys switched off no third set is made. The suffix goes on the end of the whole name,
  // after the U or V.
  EXPECT_EQ(again.made, (std::vector<std::string>{"Hall grid U.2", "Hall grid V.2"}));
  // The point a grid set starts from is a feature of its own, and it is renamed in the same way.
  EXPECT_TRUE(Document().Find("Hall grid Origin.2"));
  // The import is one step of the undo.
  ASSERT_TRUE(Document().UndoLog().CanUndo());
  // A single undo must take back all that the second import made and leave the first import in
  // place, which the two lookups check.
  Document().UndoLog().Undo();
  EXPECT_FALSE(Document().Find("Hall grid U.2"));
  EXPECT_TRUE(Document().Find("Hall grid U"));
}

TEST_F(IfcImport, AFileWithStoreysAloneGivesThemAndOneWithNeitherIsRefused) {
  // Neither storey has a placement, so their heights can come only from the elevation. The higher
  // one is written first, so the expected order L0, L1 shows sorting by height.
  const std::string storeys = "#1=IFCBUILDINGSTOREY('1kTvXnbbzCWw8lcMd1dR4o',$,'L1',$,$,$,$,$,.ELEMENT.,3000.);\n"
                              "#2=IFCBUILDINGSTOREY('2kTvXnbbzCWw8lcMd1dR4o',$,'L0',$,$,$,$,$,.ELEMENT.,0.);\n";
  const VORImportResult result = Import(IfcText("IFC2X3", storeys));
  ASSERT_TRUE(result.Succeeded()) << result.message;
  EXPECT_EQ(Set("Storeys")->Labels(), (std::vector<std::string>{"L0", "L1"}));
  // One of a kind is counted in the singular.
  const VORImportResult one = Import(IfcText("IFC4", storeys.substr(0, storeys.find('\n') + 1)));
  ASSERT_TRUE(one.Succeeded()) << one.message;
  // at() throws when the summary is too short, which fails the test instead of reading past the
  // end.
  EXPECT_EQ(one.summary.at(1), "grid set \"Storeys.2\": 1 storey");
  EXPECT_EQ(one.summary.back(), "0 grids, 1 grid set, 1 face, 1 storey; 0 left out, 0 grids merged");
  // Two ways to end up with nothing: storeys in the file but switched off, and storeys wanted but
  // only a wall in the file.
  for (const VORIfcReader::Options& options : {VORIfcReader::Options{false}, VORIfcReader::Options{true}}) {
    // The earlier imports have left features in the document, so the check is that their number
    // stays the same, not that there are none.
    const std::size_t before = Document().Features().size();
    const VORImportResult refused =
        Import(IfcText("IFC4", options.storeys ? "#1=IFCWALL('x',$,$,$,$,$,$,$,$);\n" : storeys), options);
    EXPECT_FALSE(refused.Succeeded());
    EXPECT_NE(refused.message.find("holds no grid and no storey"), std::string::npos) << refused.message;
    EXPECT_EQ(Document().Features().size(), before);
  }
}

TEST_F(IfcImport, StoreysStandWhereTheBuildingStandsInPlan) {
  // A building 10 m and 20 m off the site's origin, its storeys placed in it by their heights.
  const std::string model = "#1=IFCCARTESIANPOINT((0.,0.,0.));\n#2=IFCAXIS2PLACEMENT3D(#1,$,$);\n"
                            "#3=IFCLOCALPLACEMENT($,#2);\n#4=IFCCARTESIANPOINT((10000.,20000.,0.));\n"
                            "#5=IFCAXIS2PLACEMENT3D(#4,$,$);\n#6=IFCLOCALPLACEMENT(#3,#5);\n"
                            "#7=IFCBUILDING('0yf_M5JZv9QQXly4dq_zvI',$,'Block',$,$,#6,$,$,.ELEMENT.,$,$,$);\n"
                            "#8=IFCCARTESIANPOINT((0.,0.,3200.));\n#9=IFCAXIS2PLACEMENT3D(#8,$,$);\n"
                            "#10=IFCLOCALPLACEMENT(#6,#9);\n#11=IFCLOCALPLACEMENT(#6,#2);\n"
                            "#12=IFCBUILDINGSTOREY('1kTvXnbbzCWw8lcMd1dR4o',$,'Level 1',$,$,#10,$,$,.ELEMENT.,3200.);\n"
                            "#13=IFCBUILDINGSTOREY('2kTvXnbbzCWw8lcMd1dR4o',$,'Level 0',$,$,#11,$,$,.ELEMENT.,0.);\n";
  const VORImportResult result = Import(IfcText("IFC2X3", model));
  ASSERT_TRUE(result.Succeeded()) << result.message;
  VORGridSetFeature_var storeys = Set("Storeys");
  ASSERT_TRUE(storeys);
  VORMathPoint origin;
  VORMathVector unit;
  ASSERT_TRUE(storeys->GetAxis(origin, unit));
  // The set's origin takes x and y from the building's placement. An origin left at (0, 0) would
  // still give the right heights, so the positions alone would not show the mistake.
  EXPECT_EQ((std::vector<double>{origin.x, origin.y, origin.z}), (std::vector<double>{10000, 20000, 0}));
  EXPECT_EQ(storeys->Labels(), (std::vector<std::string>{"Level 0", "Level 1"}));
  // The file names no length unit and its numbers come back unchanged, read as millimetres. Level
  // 1 is written first but stands second, by height.
  EXPECT_EQ(storeys->Table().positions, (std::vector<double>{0, 3200}));
  for (std::size_t k = 0; k < 2; ++k) {
    const VORMathPoint at = FacePoint(*storeys, k);
    EXPECT_EQ((std::vector<double>{at.x, at.y, at.z}), (std::vector<double>{10000, 20000, 3200.0 * k}));
  }
}

// Whatever this project's export writes comes back as the same grid sets: names (with commas),
// subsets, positions, orientations, origins and directions, two vertical sets apart.
TEST_F(IfcImport, AnExportComesBackAsTheSameGridSets) {
  // The sets are chosen for what could get lost: a comma in a name, a face called "x" outside the
  // naming pattern, directions of length 5 and 2, a position with nine decimals, a second subset
  // in the middle of a table, reversed orientations, and an origin P that lies 150 above zero.
  const char* site = R"({"format": "gridset-document", "version": 2, "features": [
  {"kind": "point", "name": "O", "point": [1000.25, 2000, 0]},
  {"kind": "point", "name": "P", "point": [-500, 300, 150]},
  {"kind": "gridset", "name": "Axes, East", "origin": "O", "orientation": true,
   "direction": {"name": "Direction.1", "vector": [1, 0, 0]}, "subsets": ["Axis A"],
   "faces": {"positions": [0, 6000, 12000.123456789], "subsets": [0, 0, 0], "names": ["Axis A.0", "Axis A.1", "x"]}},
  {"kind": "gridset", "name": "Rows", "origin": "P", "orientation": false,
   "direction": {"name": "Direction.2", "vector": [3, 4, 0]}, "subsets": ["Row", "Row Sec"],
   "faces": {"positions": [-7500, 0, 7500, 15000], "subsets": [0, 0, 1, 0],
             "names": ["Row.-1", "Row.0", "Row Sec.1", "Row.2"]}},
  {"kind": "gridset", "name": "Diagonal", "origin": "O", "orientation": true,
   "direction": {"name": "Direction.5", "vector": [1, 1, 0]}, "subsets": ["D"],
   "faces": {"positions": [0, 100], "subsets": [0, 0], "names": ["D.0", "D.1"]}},
  {"kind": "gridset", "name": "Levels", "origin": "O", "orientation": true,
   "direction": {"name": "Direction.3", "vector": [0, 0, 2]}, "subsets": ["L"],
   "faces": {"positions": [-3000, 0, 3500], "subsets": [0, 0, 0], "names": ["L.-1", "L.0", "L.1"]}},
  {"kind": "gridset", "name": "Decks", "origin": "P", "orientation": false,
   "direction": {"name": "Direction.4", "vector": [0, 0, 1]}, "subsets": ["L"],
   "faces": {"positions": [-150, 0], "subsets": [0, 0], "names": ["L.-1", "L.0"]}}]})";
  VORDocument_var source = ParseDocument(site);
  ASSERT_TRUE(source);
  // Labels of a sequence and given ones.
  VORGridLabelStyle letters;
  letters.kind = VORGridLabelKind::Letters;
  letters.prefix = "C-";
  letters.descending = true;
  // LoadLabelStyle answers with an error text, and an empty one means the style was taken.
  ASSERT_EQ(VORGridSetFeature_var(source->Find("Rows"))->LoadLabelStyle(letters), "");
  VORGridLabelStyle given;
  given.kind = VORGridLabelKind::Given;
  // A given style needs its names to fit the faces: three here for the three faces of "Levels",
  // one of them with a comma.
  given.names = {"Ground", "Roof, top", "Sky"};
  ASSERT_EQ(VORGridSetFeature_var(source->Find("Levels"))->LoadLabelStyle(given), "");
  const std::string path = folder_.File("site.ifc");
  const VORExportResult exported = VORGridSetExport::ToIfc(*source, "site", {}, path);
  ASSERT_TRUE(exported.Succeeded()) << exported.message;
  const VORImportResult result = VORIfcImport::Import(path, Document(), {});
  ASSERT_TRUE(result.Succeeded()) << result.message;
  const std::vector<std::string> names = {"Axes, East", "Rows", "Diagonal", "Levels", "Decks"};
  // The names must return without a suffix and in the order of the source document. The two
  // vertical sets must stay "Levels" and "Decks" and not run together into one "Storeys".
  EXPECT_EQ(result.made, names) << Joined(result.summary);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    VORGridSetFeature_var was = VORGridSetFeature_var(source->Find(name)), is = Set(name);
    ASSERT_TRUE(was && is);
    EXPECT_EQ(is->Orientation(), was->Orientation());
    // Three of the sets start from O and two from P. If the import made a new point for each set,
    // the later ones would be called something like "O.2" and fail here.
    EXPECT_EQ(VORFeature_var(is->Origin())->NameText(), VORFeature_var(was->Origin())->NameText());
    VORMathPoint a, b;
    VORMathVector da, db;
    ASSERT_TRUE(was->GetAxis(a, da) && is->GetAxis(b, db));
    EXPECT_EQ(std::vector<double>({a.x, a.y, a.z}), std::vector<double>({b.x, b.y, b.z}));
    double x = 0, y = 0, z = 0, x2 = 0, y2 = 0, z2 = 0;
    was->Direction()->GetVector(x, y, z);
    is->Direction()->GetVector(x2, y2, z2);
    // The vector is compared as it was entered: (3, 4, 0) must not come back as (0.6, 0.8, 0), nor
    // (0, 0, 2) as (0, 0, 1).
    EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({x2, y2, z2}));
    EXPECT_EQ(VORFeature_var(is->Direction())->NameText(), VORFeature_var(was->Direction())->NameText());
    const VORGridFaceTable &before = was->Table(), &after = is->Table();
    EXPECT_EQ(after.Names(), before.Names());
    EXPECT_EQ(is->Labels(), was->Labels());
    // Equal labels are not enough: letters that came back as a list of given names would read the
    // same, but the style would differ.
    EXPECT_TRUE(is->LabelStyle() == was->LabelStyle()) << is->LabelStyle().Summary();
    EXPECT_EQ(after.subsetOf, before.subsetOf);
    EXPECT_EQ(after.prefixes, before.prefixes);
    // The sizes are asserted first because the loop below uses one index for both tables.
    ASSERT_EQ(after.positions.size(), before.positions.size());
    for (std::size_t k = 0; k < before.positions.size(); ++k) EXPECT_NEAR(after.positions[k], before.positions[k], 1e-6);
  }
}

// An axis that cannot become a face is left out and reported, as in the tests above. Here the file
// itself is broken or of another schema, and then the whole import fails.
TEST_F(IfcImport, FilesThatCannotBeImportedAreRefusedWithTheEntityAndNothingIsMade) {
  // A sound axis, #23, which most cases build on so that the one defect they add is what the
  // message must name.
  const std::string axis = "#20=IFCCARTESIANPOINT((0.,0.));\n#21=IFCCARTESIANPOINT((0.,10.));\n"
                           "#22=IFCPOLYLINE((#20,#21));\n#23=IFCGRIDAXIS('1',#22,.T.);\n";
  const std::string place = "#4=IFCCARTESIANPOINT((0.,0.,0.));\n#5=IFCAXIS2PLACEMENT3D(#4,$,$);\n";
  struct Case {
    std::string schema, entities, says;
  };
  // Two cases need their setting. 1.E308 is a finite double, and only the metre unit given with it
  // takes it past the largest one, about 1.8E308, when multiplied by 1000. In the last case grid
  // #30 is sound and only #32 is broken, so importing the good grid alone would be wrong.
  const Case cases[] = {
      {"CONFIG_CONTROL_DESIGN", axis, "the schema \"CONFIG_CONTROL_DESIGN\" is not one this import reads (IFC2X3, IFC4)"},
      {"IFC4", axis + "#30=IFCGRID('g',$,'G',$,$,$,$,(#23,#99),$,$,$);\n",
       "entity #30: an axis #99 is not in the file or of a kind this import does not read"},
      {"IFC4", axis + "#30=IFCGRID('g',$,'G',$,$,$,$,(#22),$,$,$);\n", "entity #30: an axis #22 is IFCPOLYLINE, not IFCGRIDAXIS"},
      {"IFC4", axis + place + "#6=IFCLOCALPLACEMENT(#7,#5);\n#7=IFCLOCALPLACEMENT(#6,#5);\n"
                              "#30=IFCGRID('g',$,'G',$,$,#6,$,(#23),$,$,$);\n",
       "placements that are relative to each other in a cycle"},
      {"IFC4", "#20=IFCCARTESIANPOINT(('x',0.));\n#21=IFCCARTESIANPOINT((0.,10.));\n#22=IFCPOLYLINE((#20,#21));\n"
               "#23=IFCGRIDAXIS('1',#22,.T.);\n#30=IFCGRID('g',$,'G',$,$,$,$,(#23),$,$,$);\n",
       "entity #20: a coordinate is no number"},
      {"IFC4", "#20=IFCCARTESIANPOINT((1.E308,0.));\n#21=IFCCARTESIANPOINT((0.,10.));\n#22=IFCPOLYLINE((#20,#21));\n"
               "#23=IFCGRIDAXIS('1',#22,.T.);\n#30=IFCGRID('g',$,'G',$,$,$,$,(#23),$,$,$);\n"
               "#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n#2=IFCUNITASSIGNMENT((#1));\n#3=IFCPROJECT('p',$,$,$,$,$,$,$,#2);\n",
       "entity #20: a point beyond the finite numbers once in millimetres"},
      {"IFC4", axis + "#30=IFCGRID('g',$,'G',$,$,$,$,(#23),$,$,$);\n#31=IFCGRIDAXIS('2',#98,.T.);\n"
                      "#32=IFCGRID('g',$,'H',$,$,$,$,(#31),$,$,$);\n",
       "entity #31: the curve #98 is not in the file"},
  };
  for (const Case& c : cases) {
    const VORImportResult result = Import(IfcText(c.schema, c.entities));
    EXPECT_FALSE(result.Succeeded()) << c.says;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("nothing was imported"), std::string::npos) << result.message;
    // All cases share one document, so a feature left behind by one of them would also fail those
    // after it.
    EXPECT_TRUE(Document().Features().empty());
  }
}

}  // namespace
