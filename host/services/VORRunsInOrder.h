// VORRunsInOrder: work cut into numbered runs, made on several threads and taken in order on the
// caller's thread, for outputs too large to hold whole (an export's text) and inputs read ahead
// in parallel. At most two runs a thread are ahead of the one taken, each in a buffer that is
// used again, so memory stays flat whatever the number of runs.
#pragma once

#include "VORExport.h"

#include <cstddef>
#include <functional>
#include <string>

class VORHostAPI VORRunsInOrder {
public:
  // make(run, text) fills text (emptied before, its capacity kept) with run's output, on a thread
  // of the pool or on the caller's when it comes to a run no thread took up; take(run, text) is called on the caller's thread for runs 0, 1, ... in order and
  // answers false to stop (the runs ahead are then dropped). Answers false when take stopped. An
  // exception thrown by make reaches the caller once the threads have stopped.
  // threads: those of the pool, the caller's own besides (0: the caller makes every run).
  static bool Run(std::size_t runs, const std::function<void(std::size_t run, std::string& text)>& make,
                  const std::function<bool(std::size_t run, std::string& text)>& take,
                  std::size_t threads = Threads());

  // The threads Run uses: the machine's processors, at most eight (one where there is one).
  static std::size_t Threads();
};
