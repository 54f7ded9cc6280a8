/*
 * Checks that a result holds either a value or the reason for a failure, and that its truth value
 * tells which. Two helpers return a success or a failure on request, one with a value and one
 * without.
 */
#include "runtime/VORResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
VORResult<std::string> Named(bool ok) {
  if (!ok) return VORFailure{"no name was given"};
  return std::string("Grid");
}

VORResult<> Checked(bool ok) {
  if (!ok) return VORFailure{"the folder does not exist"};
  return {};
}
}  // namespace

TEST(Result, CarriesTheValueOrTheReasonNeverBoth) {
  const auto named = Named(true);
  ASSERT_TRUE(named);
  EXPECT_EQ(*named, "Grid");
  EXPECT_EQ(named->size(), 4u);
  EXPECT_TRUE(named.Reason().empty());

  const auto refused = Named(false);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.Reason(), "no name was given");

  // A value that is a text is not taken for a reason, nor the reverse.
  const VORResult<std::string> empty = std::string();
  EXPECT_TRUE(empty.Ok());
  // Even a failure with no reason text is a failure, so success cannot be judged by whether
  // Reason() is empty.
  const VORResult<std::string> failed = VORFailure{};
  EXPECT_FALSE(failed.Ok());
}

TEST(Result, WithoutAValueIsASuccessUnlessItFailed) {
  EXPECT_TRUE(Checked(true));
  const auto refused = Checked(false);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.Reason(), "the folder does not exist");
}

TEST(Result, AValueThatOnlyMovesIsTakenOut) {
  VORResult<std::unique_ptr<int>> made = std::make_unique<int>(7);
  ASSERT_TRUE(made);
  // Value() is called on an rvalue so that the unique_ptr moves out; it cannot be copied.
  std::unique_ptr<int> taken = std::move(made).Value();
  EXPECT_EQ(*taken, 7);
}
