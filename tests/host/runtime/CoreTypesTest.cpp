/*
 * Checks the handle, the string's number conversion, the undo log and the list, each in a test
 * that needs no document or host. The handle test works on two small classes: Square offers both
 * interfaces and Circle only one, so a cast can be seen to succeed and to fail. A counter of live
 * squares shows that the last handle frees the object. The other tests walk one value through a
 * sequence of calls, so the order of their lines matters.
 */
#include "VORHandle.h"
#include "VORList.h"
#include "VORUnicodeString.h"
#include "runtime/VORUndoLog.h"

#include <gtest/gtest.h>

namespace {

// The base is virtual so that Square, which inherits it through both interfaces, has one base
// object and one reference count.
class IShape : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(IShape)
public:
  virtual int Sides() const = 0;
};
class IColoured : public virtual VORBaseUnknown {
  VOR_DECLARE_INTERFACE(IColoured)
public:
  virtual int Colour() const = 0;
};

int liveSquares = 0;
class Square : public IShape, public IColoured {
public:
  Square() { ++liveSquares; }
  ~Square() override { --liveSquares; }
  int Sides() const override { return 4; }
  int Colour() const override { return 7; }
  // Tries the interfaces of this class first and leaves the rest to the base.
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<IShape, IColoured>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
};
class Circle : public IShape {
public:
  int Sides() const override { return 0; }
  VORStatus QueryInterface(const VORIID& iid, void** out) override {
    if (Offer<IShape>(this, iid, out)) return VOR_S_OK;
    return VORBaseUnknown::QueryInterface(iid, out);
  }
};

TEST(Handles, CastOnConstructionAndAssignmentAndCountReferences) {
  {
    VORHandle<IShape> shape = VORNew<IShape, Square>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetRefCount(), 1u);
    // Builds a handle of another interface by asking the object for it. Both handles then hold the
    // same square, so its count goes from 1 to 2.
    VORHandle<IColoured> colour(shape);
    ASSERT_FALSE(!colour);
    EXPECT_EQ(colour->Colour(), 7);
    EXPECT_EQ(shape->GetRefCount(), 2u);
    EXPECT_TRUE(shape == colour) << "two interfaces of one object designate the same object";

    VORHandle<IShape> circle = VORNew<IShape, Circle>();
    VORHandle<IColoured> none(circle);
    EXPECT_TRUE(!none) << "an interface that is not offered gives an empty handle";
    EXPECT_FALSE(shape == circle);
    // The circle does not offer this interface, so the handle ends up empty, and the square it
    // held is released: its count goes back to 1.
    colour = circle;
    EXPECT_TRUE(!colour);
    EXPECT_EQ(shape->GetRefCount(), 1u);
  }
  EXPECT_EQ(liveSquares, 0);
}

TEST(UnicodeString, ConvertsNumbersAsTheFormattedInputWould) {
  // The read column is the number of values converted, as sscanf counts them. Reading stops at the
  // first character that does not fit, so "12.5mm" gives 12.5 and "1e" gives 1. Overflow, nan and
  // inf count as not read, while a number too small for a double is read as 0.
  struct Case {
    const char* text;
    int read;
    double value;
  } cases[] = {
      {"12.5", 1, 12.5}, {" 7", 1, 7.0},     {"1e2", 1, 100.0},    {"12.5mm", 1, 12.5}, {"-3", 1, -3.0},
      {"+.5", 1, 0.5},   {"1e", 1, 1.0},     {"abc", 0, 0.0},      {"", 0, 0.0},        {"nan", 0, 0.0},
      {"inf", 0, 0.0},   {"1e999", 0, 0.0},  {"-", 0, 0.0},        {".", 0, 0.0},       {"\t-45.5x", 1, -45.5},
      {"1e-400", 1, 0.0}, {"2e-324", 1, 0.0}, {"4.9e-324", 1, 4.9e-324}, {"1,5", 1, 1.0},
  };
  for (const Case& c : cases) {
    double value = 0.0;
    EXPECT_EQ(VORUnicodeString(c.text).ConvertToNum(&value, "%le"), c.read) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
  int n = 0;
  EXPECT_EQ(VORUnicodeString("-12").ConvertToNum(&n, "%d"), 1);
  EXPECT_EQ(n, -12);
  // A failed conversion leaves the caller's number alone, so the 5 must survive.
  n = 5;
  EXPECT_EQ(VORUnicodeString("x").ConvertToNum(&n, "%d"), 0);
  EXPECT_EQ(n, 5);
  VORUnicodeString text;
  text.BuildFromNum(-3, "%i");
  EXPECT_EQ(text.str(), "-3");
}

TEST(UndoLog, UndoesToAPositionAndCommitsSteps) {
  VORUndoLog log;
  int value = 0;
  // Makes a change and records how to take it back and how to repeat it. Both values are captured
  // by copy, since value itself will have moved on by then.
  auto set = [&](int v) {
    int old = value;
    value = v;
    log.Record([&value, old] { value = old; }, [&value, v] { value = v; });
  };
  log.MarkClean();
  // Taken before the first change, so that the step covers both changes and one Undo goes from 2
  // straight to 0.
  std::size_t start = log.Position();
  set(1);
  set(2);
  log.CommitStep(start, "two");
  EXPECT_FALSE(log.IsClean());
  std::size_t mark = log.Position();
  set(3);
  log.UndoTo(mark);  // a cancelled command
  // UndoTo brings the value back to 2, and Truncate then drops the undone change, so a cancelled
  // command cannot be redone.
  log.Truncate();
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(log.CanRedo());
  ASSERT_TRUE(log.Undo());
  EXPECT_EQ(value, 0);
  // The log is clean again because it is back at the position that was marked.
  EXPECT_TRUE(log.IsClean());
  ASSERT_TRUE(log.Redo());
  EXPECT_EQ(value, 2);
  ASSERT_TRUE(log.Undo());
  set(5);  // a new change drops the redo
  EXPECT_FALSE(log.CanRedo());
  EXPECT_FALSE(log.IsClean());
}

TEST(List, IsIndexedFromOne) {
  VORRawColldouble values{1.0, 2.0};
  // Position 1 is the front, which gives 0, 1, 2; position 4, one past the end, appends and gives
  // 0, 1, 2, 3.
  values.InsertAt(1, 0.0);
  values.InsertAt(4, 3.0);
  EXPECT_EQ(values.Size(), 4);
  EXPECT_EQ(values[1], 0.0);
  EXPECT_EQ(values.Locate(2.0), 3);
  // Positions start at 1, so 0 can stand for not found.
  EXPECT_EQ(values.Locate(9.0), 0);
  values.RemovePosition(1);
  EXPECT_EQ(values[1], 1.0);
}

}  // namespace
