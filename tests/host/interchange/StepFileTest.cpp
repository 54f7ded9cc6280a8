// The streaming reader of the exchange text: strings decoded as the encoding defines them, what
// is not asked for passed over, and damaged files refused with the entity and the line.
#include "interchange/VORStepFile.h"
#include "interchange/VORStepText.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::string File(const std::string& data) {
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n" + data +
         "ENDSEC;\nEND-ISO-10303-21;\n";
}

VORStepFile::Wanted Labels() {
  VORStepFile::Wanted wanted;
  wanted.types = {"IFCLABEL"};
  return wanted;
}

// The text of the first value of entity #1=IFCLABEL(...).
std::string Decoded(const std::string& written, std::string& error) {
  VORStepFile file;
  // The text is a temporary that is gone once ReadText returns, so the value has to be readable
  // from the file object alone. On a refusal the marker matches no expected text and error holds
  // the reason.
  if (!file.ReadText(File("#1=IFCLABEL(" + written + ");\n"), "t.ifc", Labels(), error)) return "(refused)";
  return std::string(file.Attribute(*file.Find(1), 0).Text());
}

TEST(StepFile, StringsAreDecodedAsTheEncodingDefinesThem) {
  struct Case {
    const char* written;
    const char* reads;
  };
  const Case cases[] = {
      {"'O''Brien'", "O'Brien"},
      {"'A\\\\B'", "A\\B"},
      {"'\\S\\d'", "\xC3\xA4"},                            // ä, of the upper half of Latin-1
      {"'\\PA\\\\S\\i'", "\xC3\xA9"},                      // é after naming the Latin page
      {"'caf\\X\\E9'", "caf\xC3\xA9"},
      {"'\\X2\\00E9006D\\X0\\!'", "\xC3\xA9m!"},
      {"'\\X2\\D83DDE00\\X0\\'", "\xF0\x9F\x98\x80"},      // a surrogate pair
      {"'\\X4\\0001F600\\X0\\'", "\xF0\x9F\x98\x80"},
      {"'Fa\xC3\xA7" "ade'", "Fa\xC3\xA7" "ade"},          // UTF-8 as a tool wrote it
      {"'Fa\xE7" "ade'", "Fa\xC3\xA7" "ade"},              // Latin-1 as another did
      {"'long\nline'", "longline"},                        // a line break is no part of it
      {"/* a comment */ 'x'", "x"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Decoded(c.written, error), c.reads) << c.written << " " << error;
  }
  // Whatever the writer escapes reads back the same.
  for (const char* name : {"O'Brien", "A\\B", "Fa\xC3\xA7" "ade \xE6\x9D\xB1", "\xCE\xA9'\\\xC3\xA9", "emoji \xF0\x9F\x98\x80",
                           "comma, semicolon; #1=$*", ""}) {
    std::string error;
    EXPECT_EQ(Decoded("'" + VORStepText::Escaped(name) + "'", error), name) << error;
  }
}

TEST(StepFile, OnlyTheTypesAskedForAreKeptAndValuesReadAsWritten) {
  VORStepFile file;
  VORStepFile::Wanted wanted;
  wanted.types = {"IFCCARTESIANPOINT", "IFCGRIDAXIS"};
  wanted.filter = [](const VORStepFile& read, const VORStepFile::Entity& entity) {
    return read.Attribute(entity, 0).Text() != "dropped";
  };
  // #2 is of no wanted type and hides a whole point #3 in a string, semicolon included, so
  // skipping to the next ";" without minding quotes would keep a false #3. The real #3 names a
  // wanted type, but as one part of a combined entity, and is not kept either. The filter drops
  // #5, which leaves #1, #4 and #6.
  const std::string data =
      "#1=IFCCARTESIANPOINT((1.5,-2.E3,+7));\n"
      "#2=IFCWALL('x;y',$,'#3=IFCCARTESIANPOINT((9.,9.));',$);\n"
      "#3=(IFCCARTESIANPOINT((5.,5.))IFCREPRESENTATIONITEM());\n"
      "#4 = IFCGRIDAXIS ( 'A' , #1 , .T. ) ;\n"
      "#5=IFCGRIDAXIS('dropped',#1,.F.);\n"
      "#6=IFCGRIDAXIS($,*,IFCBOOLEAN(.F.));\n";
  std::string error;
  ASSERT_TRUE(file.ReadText(File(data), "t.ifc", wanted, error)) << error;
  EXPECT_EQ(file.Schemas(), std::vector<std::string>{"IFC4"});
  ASSERT_EQ(file.Entities().size(), 3u);
  EXPECT_FALSE(file.Find(2) || file.Find(3) || file.Find(5));
  const VORStepFile::Value point = file.Attribute(*file.Find(1), 0);
  double x = 0, y = 0, z = 0;
  // Number reports success and writes through its argument. +7 is written without a point and
  // still has to read as a double.
  ASSERT_TRUE(point[0].Number(x) && point[1].Number(y) && point[2].Number(z));
  EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({1.5, -2000, 7}));
  const VORStepFile::Entity& axis = *file.Find(4);
  EXPECT_EQ(file.Attribute(axis, 0).Text(), "A");
  EXPECT_EQ(file.Attribute(axis, 1).Ref(), 1u);
  EXPECT_EQ(file.Attribute(axis, 2).Text(), "T");
  const VORStepFile::Entity& bare = *file.Find(6);
  EXPECT_TRUE(file.Attribute(bare, 0).Is(VORStepFile::Kind::Unset));
  EXPECT_TRUE(file.Attribute(bare, 1).Is(VORStepFile::Kind::Derived));
  EXPECT_EQ(file.Attribute(bare, 2).Text(), "IFCBOOLEAN");
  EXPECT_EQ(file.Attribute(bare, 2).Inner().Text(), "F");
  EXPECT_FALSE(file.Attribute(bare, 3).IsValid());
}

// Entities are found by number alike whether the numbers are dense (a table by number) or sparse
// (sorted lists), kept or deferred; a deferred one let go is read again when asked; a number
// given twice is refused either way, and a number given to none finds nothing.
TEST(StepFile, EntitiesAreFoundByNumberDenseOrSparseAndReadAgainOnceLetGo) {
  for (const std::string& far : {std::string("3"), std::string("90000000000")}) {
    SCOPED_TRACE("the second point is #" + far);
    VORStepFile::Wanted wanted;
    wanted.types = {"IFCCARTESIANPOINT", "IFCGRIDAXIS"};
    wanted.deferred = {"IFCCARTESIANPOINT"};
    const std::string data = "#2=IFCGRIDAXIS('A',#1,.T.);\n#1=IFCCARTESIANPOINT((1.,2.));\n#" + far +
                             "=IFCCARTESIANPOINT((3.,4.));\n";
    const std::string text = File(data);  // the deferred entities are read from it later
    VORStepFile file;
    std::string error;
    ASSERT_TRUE(file.ReadText(text, "t.ifc", wanted, error)) << error;
    EXPECT_EQ(file.Attribute(*file.Find(2), 0).Text(), "A");
    EXPECT_FALSE(file.Find(4) || file.Find(0) || file.Find(90000000001));
    // The mark is taken before any point is asked for. The second point is then read, let go by
    // Release and read again, while #1 is first read after the release. Find is called anew
    // afterwards; no pointer is carried across Release.
    const VORStepFile::Mark mark = file.Marked();
    double x = 0;
    ASSERT_NE(file.Find(std::stoull(far)), nullptr);
    EXPECT_TRUE(file.Attribute(*file.Find(std::stoull(far)), 0)[0].Number(x) && x == 3.0);
    file.Release(mark);
    ASSERT_NE(file.Find(1), nullptr);
    EXPECT_TRUE(file.Attribute(*file.Find(1), 0)[1].Number(x) && x == 2.0);
    EXPECT_TRUE(file.Attribute(*file.Find(std::stoull(far)), 0)[1].Number(x) && x == 4.0);

    VORStepFile twice;
    // The repeated entity is of a deferred type, so the clash has to be noticed while the file is
    // read, not when the point is first asked for.
    EXPECT_FALSE(twice.ReadText(File(data + "#" + far + "=IFCCARTESIANPOINT((5.,6.));\n"), "t.ifc", wanted, error));
    EXPECT_NE(error.find("entity #" + far + " is defined twice"), std::string::npos) << error;
  }
}

TEST(StepFile, DamagedFilesAreRefusedWithTheEntityAndTheLine) {
  const std::string good = File("#1=IFCLABEL('a');\n#7=IFCLABEL('b');\n");
  struct Case {
    std::string text;
    std::string says;
  };
  // The entity's own bracket and 80 more are opened and one is closed, so the depth limit must be
  // hit before the missing brackets are noticed.
  std::string deep = "#7=IFCLABEL(";
  for (int k = 0; k < 80; ++k) deep += "(";
  const Case cases[] = {
      {good.substr(0, good.find("#7") + 8), "line 8: entity #7: the file ends inside the entity (is it cut short?)"},
      {good.substr(0, good.find("ENDSEC;\nEND")), "the file ends before END-ISO-10303-21 (is it cut short?)"},
      {File("#7=IFCLABEL('no end);\n"), "entity #7: a string has no end"},
      {File("#7=IFCWALL('no end);\n"), "entity #7: a string has no end"},
      {File("#7=IFCLABEL(1.E400);\n"), "entity #7: the number 1.E400 is beyond what a double or a 64-bit integer holds"},
      {File("#7=IFCLABEL(99999999999999999999);\n"), "entity #7: the number 99999999999999999999 is beyond"},
      {File("#7=IFCLABEL(#99999999999999999999);\n"), "entity #7: a reference that is no whole number"},
      {File("#7=IFCLABEL(1.2.3);\n"), "entity #7: \"1.2.3\" is no number"},
      {File("#7=IFCLABEL('\\Q');\n"), "entity #7: a string holds a \"\\\" that starts no control directive"},
      {File("#7=IFCLABEL('\\X2\\00E\\X0\\');\n"), "entity #7: a \\X2\\ or \\X4\\ run of a string holds a character"},
      {File("#7=IFCLABEL('\\X2\\D83D\\X0\\');\n"), "entity #7: a \\X2\\ run of a string ends inside a surrogate pair"},
      {File("#7=IFCLABEL('\\X4\\00110000\\X0\\');\n"), "entity #7: a \\X2\\ or \\X4\\ run of a string holds no character"},
      {File(deep + ");\n"), "entity #7: lists nested deeper than 64 levels"},
      {File("#7=IFCLABEL('a');\n#7=IFCLABEL('b');\n"), "entity #7 is defined twice"},
      {File("#7=IFCLABEL('a') #8=IFCLABEL('b');\n"), "entity #7: \";\" expected, not \"#\""},
      {File("/* no end #7=IFCLABEL('a');\n"), "a comment has no end"},
      {File("7=IFCLABEL('a');\n"), "an entity (#number=...) expected, not \"7\""},
      {"ISO-10303-22;\n", "\"ISO-10303-21\" expected"},
      {"", "the file ends before END-ISO-10303-21"},
  };
  for (const Case& c : cases) {
    VORStepFile file;
    std::string error;
    EXPECT_FALSE(file.ReadText(c.text, "t.ifc", Labels(), error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.rfind("t.ifc: line ", 0), 0u) << error;
    // Entities read before the damage, such as #1 of the cut texts, must not stay behind.
    EXPECT_TRUE(file.Entities().empty());
  }
}

TEST(StepFile, AFileIsReadAsItsTextIsAndAReadingCanBeStopped) {
  TempFolder folder;
  std::string data;
  for (int k = 1; k <= 50000; ++k) data += "#" + std::to_string(k) + "=IFCLABEL('label " + std::to_string(k) + "');\n";
  const std::string path = folder.Write("big.ifc", File(data));
  VORStepFile file;
  std::string error;
  std::size_t told = 0;
  // The callback answers true, as told is raised before it is compared, and true lets the reading
  // go on. The later one that answers false ends it.
  ASSERT_TRUE(file.Read(path, Labels(), error, [&](std::size_t, std::size_t) { return ++told > 0; })) << error;
  EXPECT_EQ(file.Entities().size(), 50000u);
  EXPECT_EQ(file.Attribute(*file.Find(31415), 0).Text(), "label 31415");
  EXPECT_GE(told, 1u);
  EXPECT_FALSE(file.Read(path, Labels(), error, [](std::size_t, std::size_t) { return false; }));
  EXPECT_NE(error.find("the reading was stopped"), std::string::npos) << error;
  EXPECT_FALSE(file.Read(folder.Path().string(), Labels(), error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
