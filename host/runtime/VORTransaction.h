// Transactions: the handling of one user event. Deferred deletions wait for the end of the
// outermost transaction. Host code opens one around every event it dispatches.
#pragma once

#include "VORExport.h"

class VORHostAPI VORTransaction {
public:
  VORTransaction();
  ~VORTransaction();
  VORTransaction(const VORTransaction&) = delete;
  VORTransaction& operator=(const VORTransaction&) = delete;

  static bool IsOpen();
  // Releases everything handed to the cleaner so far (only outside a transaction).
  static void Flush();
  // Number of objects waiting for the end of the transaction.
  static int PendingCount();
};
