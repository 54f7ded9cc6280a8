/*
 * Both BuildMessage forms end in LookUp, which turns the host's strings into std::string, asks the
 * shared resource catalog and answers 1 or 0. The default text is used only when that lookup
 * fails.
 */
#include "VORMsgCatalog.h"

#include "toolkit/VORResourceCatalog.h"

#include <string>
#include <vector>

int VORMsgCatalog::LookUp(const VORString& catalog, const VORString& key, VORUnicodeString& text,
                          const VORUnicodeString* parameters, int count) {
  std::vector<std::string> values;
  // A null array counts as no parameters whatever count says, and a zero or negative count gives
  // an empty list; a /p1 in the text then stays as written.
  for (int i = 0; parameters && i < count; ++i) values.push_back(parameters[i].str());
  std::string found;
  // On a miss the caller's text is left untouched.
  if (!VORResourceCatalog::Instance().Find(catalog.str(), key.str(), found, values)) return 0;
  text = VORUnicodeString(std::move(found));
  return 1;
}

VORUnicodeString VORMsgCatalog::BuildMessage(const VORString& catalog, const VORString& key,
                                             const VORUnicodeString* parameters, int count,
                                             const VORUnicodeString& defaultText) {
  VORUnicodeString text;
  if (LookUp(catalog, key, text, parameters, count)) return text;
  return defaultText;
}

VORUnicodeString VORMsgCatalog::BuildMessage(const VORString& catalog, const VORString& key,
                                             const VORListValVORUnicodeString& parameters,
                                             const VORUnicodeString& defaultText) {
  return BuildMessage(catalog, key, parameters.Items().data(), parameters.Size(), defaultText);
}
