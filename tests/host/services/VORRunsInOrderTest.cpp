/*
 * Exercises VORRunsInOrder::Run, which takes a number of runs, a callback that fills a text for a
 * run's number, and a callback that receives the texts in order and returns whether to go on. Run
 * returns true when the taker accepted everything and false when it stopped.
 */
#include "services/VORRunsInOrder.h"

#include "VORHostStateGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs that take uneven time come in order, whole, however far the threads got ahead.
TEST(RunsInOrder, RunsAreTakenInOrderWhateverTheirTime) {
  VORHostStateGuard guard;
  std::vector<std::string> taken;
  const bool whole = VORRunsInOrder::Run(
      200,
      [](std::size_t run, std::string& text) {
        // Runs 0 to 3 give sizes 0, 2919, 838 and 3757, so a later run can be ready before an
        // earlier one.
        const std::size_t size = (run * 7919) % 5000;  // some runs long, some empty
        text.assign(size, static_cast<char>('a' + run % 26));
      },
      [&taken](std::size_t, std::string& text) {
        taken.push_back(text);
        return true;
      });
  EXPECT_TRUE(whole);
  ASSERT_EQ(taken.size(), 200u);
  for (std::size_t run = 0; run < taken.size(); ++run)
    EXPECT_EQ(taken[run], std::string((run * 7919) % 5000, static_cast<char>('a' + run % 26))) << run;
  // With no runs nothing can be refused, so the result is true.
  EXPECT_TRUE(VORRunsInOrder::Run(0, [](std::size_t, std::string&) {}, [](std::size_t, std::string&) { return true; }));
}

TEST(RunsInOrder, AStopDropsTheRunsAheadAndAFailedRunReachesTheCaller) {
  VORHostStateGuard guard;
  std::size_t last = 0;
  EXPECT_FALSE(VORRunsInOrder::Run(
      1000, [](std::size_t run, std::string& text) { text = std::to_string(run); },
      [&last](std::size_t run, std::string&) {
        last = run;
        // Refusing run 10 must end the taking: a run handed over afterwards would overwrite last.
        return run < 10;
      }));
  EXPECT_EQ(last, 10u);
  EXPECT_THROW(VORRunsInOrder::Run(
                   1000,
                   [](std::size_t run, std::string& text) {
                     // The taker accepts everything here, so only this exception can end the call
                     // early.
                     if (run == 37) throw std::runtime_error("run 37");
                     text = "x";
                   },
                   [](std::size_t, std::string&) { return true; }),
               std::runtime_error);
}

}  // namespace
