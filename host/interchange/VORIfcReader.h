// VORIfcReader: the grids and storeys of an IFC2X3 or IFC4 file as grid sets, read with the
// project's own streaming reader (VORStepFile) and made of nothing but plain data, so that it may
// run on a thread of its own.
//
// Each IfcGrid's U, V and W lists give one grid set each: the parallel straight axes of the list
// (IfcPolyline, IfcTrimmedCurve of an IfcLine, IfcIndexedPolyCurve of one straight segment)
// placed through the whole IfcLocalPlacement chain, at positions along their normal, labelled
// with their tags. An axis that is curved, not parallel to its list's first or not horizontal is
// left out and named with the reason. The storeys become a vertical grid set, one per grid set
// the file's property sets name (a file this project wrote), else one for all. The same grid
// written at several storeys comes in once. Lengths come in millimetres from the project's length
// unit (SI with a prefix, or converted: foot, inch).
#pragma once

#include "interchange/VORIfcImported.h"

#include <cstddef>
#include <functional>
#include <string>

class VORIfcReader {
public:
  struct Options {
    bool storeys = true;
  };
  // Reads path into imported; false with error set (naming the file, the entity's number and
  // what is wrong) when it is not a well-formed IFC file of a known schema or holds a reference
  // to nothing, a placement cycle or a value of the wrong kind where one is needed. progress is
  // told the bytes read and stops the reading when it answers false.
  static bool Read(const std::string& path, const Options& options, VORIfcImported& imported, std::string& error,
                   const std::function<bool(std::size_t, std::size_t)>& progress = nullptr);
  // The same from a text, source naming it.
  static bool ReadText(const std::string& text, const std::string& source, const Options& options,
                       VORIfcImported& imported, std::string& error);

  // Beyond this sine of the angle an axis is no longer parallel to its list's first (or horizontal).
  static constexpr double AngularTolerance = 1e-6;
  // Axes closer than this (mm) are one place; the same grid again lies within it.
  static constexpr double SamePlace = 1e-4;
};
