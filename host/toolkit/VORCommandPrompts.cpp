/*
 * Builds dotted keys from command, state and condition names and asks the resource catalog for
 * their text, falling back from the most specific key to a more general one.
 */
#include "toolkit/VORCommandPrompts.h"

#include "toolkit/VORResourceCatalog.h"

namespace {
constexpr const char* kFile = "VORCommandPrompts";
}

std::string VORCommandPrompts::Prompt(const std::string& command, const std::string& state) {
  std::string text;
  if (command.empty() || state.empty()) return text;
  if (!VORResourceCatalog::Instance().Find(kFile, command + "." + state, text)) text.clear();
  return text;
}

std::string VORCommandPrompts::Prompt(const std::string& command, const std::string& state,
                                      const std::string& condition) {
  std::string text;
  // For "Pad", "Pick" and "Empty" the key is "Pad.Pick.Empty". An empty condition skips this
  // lookup, as its key would end in a dot.
  if (!condition.empty() && !command.empty() && !state.empty() &&
      VORResourceCatalog::Instance().Find(kFile, command + "." + state + "." + condition, text))
    return text;
  return Prompt(command, state);
}

std::string VORCommandPrompts::Refused(const std::string& feature, const std::string& command,
                                       const std::string& state) {
  std::string text;
  VORResourceCatalog& catalog = VORResourceCatalog::Instance();
  // The feature name travels as parameter 1, so a text places it with "/p1".
  if (!command.empty() && !state.empty() && catalog.Find(kFile, command + "." + state + ".Refused", text, {feature}))
    return text;
  if (catalog.Find(kFile, "Refused", text, {feature})) return text;
  // Reached when the catalog has neither key, so the user still gets a reason, in English whatever
  // the language.
  return feature + " was not taken.";
}

std::string VORCommandPrompts::Tip(const std::string& widgetName) {
  std::string text;
  if (widgetName.empty() || !VORResourceCatalog::Instance().Find("VORPanelTips", widgetName, text)) text.clear();
  return text;
}
