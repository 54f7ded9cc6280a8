// Deferred deletion: objects handed over are released when the current transaction (the
// handling of one user event) ends, never during it. Outside any transaction they are released
// at the end of the next one, or when the host flushes the cleaner.
#pragma once

#include "VORExport.h"

class VORBaseUnknown;

class VORHostAPI VORCleaner {
public:
  static void DeleteOnTransactionEnd(VORBaseUnknown* object);
};
