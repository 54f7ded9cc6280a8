// The words of the host's lines as Python gives them, and the errors the host's failures become.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

// The exception classes for the host's refusals (status 1), unusable calls (status 2) and values
// a call does not take (a UsageError that is a ValueError too), given by the package at import.
void VORPySetErrors(pybind11::object refused, pybind11::object usage, pybind11::object wrongValue);
[[noreturn]] void VORPyRaise(int status, const std::string& message);
[[noreturn]] void VORPyRaiseWrongValue(const std::string& message);

// Numbers go into the host's words as the shortest text that reads back to the same double,
// whatever the process's locale (a script may well have set its own).
std::string VORPyNumberWord(double value);

// A Python text as the host's UTF-8; what names it in the errors: TypeError for what is no str,
// ValueError for a text that has no UTF-8 form (a lone surrogate) or holds a NUL, which the host's
// names and texts end at and so would be cut silently.
std::string VORPyText(const pybind11::handle& value, const std::string& what);

// A word of a line: text, number or feature, as the script gave it (a feature by its name).
std::string VORPyWordOf(const pybind11::handle& value);

// Runs one line of words against the host's current document; raises on failure. Answers
// what the line printed.
std::string VORPyRunWords(const std::vector<std::string>& words);
