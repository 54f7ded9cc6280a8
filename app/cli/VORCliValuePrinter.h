// VORCliValuePrinter: prints the values gridset values kept, one line each (the position with
// the fewest decimals that read back, a TAB, the name), in order.
//
// The lines are put together in blocks of a few thousand on a pool of threads and written in
// block order from the calling thread (VORRunsInOrder), so the output is the same bytes whatever
// the number of threads; a few blocks per thread are ahead at most and their buffers are used
// again. Few values are printed on the calling thread alone.
#pragma once

#include "VORList.h"
#include "VORListValVORUnicodeString.h"

#include <streambuf>

class VORCliValuePrinter {
public:
  // threads: the threads to use, the calling one included (at least 1).
  static void Print(const VORRawColldouble& values, const VORListValVORUnicodeString& names, std::streambuf& output,
                    int threads);
};
