// The nearest of a few known words to a word the user typed, for "did you mean" hints.
#pragma once

#include "VORExport.h"

#include <string>
#include <vector>

// The candidate closest to word when it is close enough to be what the user meant (a letter or
// two wrong, missing, doubled or swapped, or the start of exactly one candidate); empty otherwise.
VORHostAPI std::string VORMacroNearest(const std::string& word, const std::vector<std::string>& candidates);
