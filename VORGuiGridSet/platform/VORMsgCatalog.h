// VORMsgCatalog: messages built from a catalog (a resource file) by key, with parameters.
#pragma once

#include "VORExport.h"
#include "VORListValVORUnicodeString.h"
#include "VORString.h"
#include "VORUnicodeString.h"

class VORHostAPI VORMsgCatalog {
public:
  // The text of key in catalog with /p1 ... replaced by the count parameters; defaultText when
  // the key is missing.
  static VORUnicodeString BuildMessage(const VORString& catalog, const VORString& key,
                                       const VORUnicodeString* parameters = nullptr, int count = 0,
                                       const VORUnicodeString& defaultText = VORUnicodeString());
  static VORUnicodeString BuildMessage(const VORString& catalog, const VORString& key,
                                       const VORListValVORUnicodeString& parameters,
                                       const VORUnicodeString& defaultText = VORUnicodeString());
  // Answers 1 and fills text when the key exists in catalog, 0 otherwise (text untouched).
  static int LookUp(const VORString& catalog, const VORString& key, VORUnicodeString& text,
                    const VORUnicodeString* parameters = nullptr, int count = 0);
};
