// VORCommandPrompts: what a running command asks the user to do, one text a command and state,
// and the reason shown when a pick is taken by no agent. The texts are those of the resource file
// "VORCommandPrompts" (keys "<command>.<state>" and "<command>.<state>.Refused", with the
// generic "Refused" behind the latter), so they follow the settings' language like every other
// text; a command or state without a text answers an empty prompt, never its internal name.
#pragma once

#include "VORExport.h"

#include <string>

class VORHostAPI VORCommandPrompts {
public:
  static std::string Prompt(const std::string& command, const std::string& state);
  // The prompt of a state in one of its conditions (why OK is off, say): the text of key
  // "<command>.<state>.<condition>", else the state's own prompt.
  static std::string Prompt(const std::string& command, const std::string& state, const std::string& condition);
  // Why the feature of that name was not taken in that state.
  static std::string Refused(const std::string& feature, const std::string& command, const std::string& state);
  // The tooltip of a panel widget by its name, from the resource file "VORPanelTips"; empty when
  // it has none.
  static std::string Tip(const std::string& widgetName);
};
