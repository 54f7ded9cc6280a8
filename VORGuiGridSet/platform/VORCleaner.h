// Deferred deletion: objects handed over are released when the current transaction (the
// handling of one user event) ends, never during it. Outside any transaction they are released
// at the end of the next one, or when the host flushes the cleaner.
#pragma once

#include "VORExport.h"

class VORBaseUnknown;

class VORHostAPI VORCleaner {
public:
  // Hands the object over: released once when the transaction ends, however often it was
  // handed over (the holder gives up its one reference).
  static void DeleteOnTransactionEnd(VORBaseUnknown* object);
  // Hands one reference over: each call releases one reference when the transaction ends.
  static void ReleaseOnTransactionEnd(VORBaseUnknown* object);
};
