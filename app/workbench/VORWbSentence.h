// VORWbSentence: how the window's rooms turn the host's texts into what Qt shows.
#pragma once

#include <QString>

#include <string>

// A text of the host (UTF-8) as Qt holds it.
inline QString VORWbText(const std::string& text) { return QString::fromStdString(text); }

// A message of the host or a library, as a window shows it: a sentence, capital first, ending
// in a stop.
QString VORWbSentence(const std::string& text);
