/*
 * Edits the document's points and other inputs from macro lines and checks where points ended up.
 * The edit lines first require that no command stands in the way, then work through a
 * VORDocumentEditor on the host's document and turn a failed result into CannotRun. The
 * expectations change nothing: they look the point up by name and report a mismatch through
 * Unexpected. No state is kept here between lines.
 */
#include "macro/VORMacroGridPointLines.h"

#include "commands/VORCommandEngine.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridPointFeature.h"
#include "macro/VORMacroArguments.h"
#include "macro/VORMacroDocumentLines.h"
#include "macro/VORMacroNumbers.h"
#include "services/VORSettings.h"

#include <cmath>

namespace VORMacroGridPointLines {

namespace {
std::string PointText(const VORMathPoint& p) { return VORMacroNumbers::FormatPoint(p.x, p.y, p.z); }

void Done(const VORResult<>& result) {
  if (!result) VORMacroHost::CannotRun(result.Reason());
}

// The point of that name; fails (cannot run) for another kind of feature.
const VORPointFeature& PointNamed(VORMacroHost& host, const VORMacroLine& line, const std::string& name) {
  VORFeature_var feature = host.Feature(name);
  auto* point = dynamic_cast<const VORPointFeature*>(feature.get());
  // The cast also gives null for a null feature. CannotRun must not return, as the pointer is
  // dereferenced next.
  if (!point) VORMacroHost::CannotRun("expect " + line.Argument(0) + ": \"" + name + "\" is no point");
  return *point;
}
}  // namespace

void Point(VORMacroHost& host, const VORMacroLine& line) {
  // The count cannot tell the forms apart: "P 0 0 5" and "P at A B" both have four arguments, so
  // the second one decides.
  if (line.Argument(1) != "at") {
    if (line.ArgumentCount() != 4) VORMacroHost::CannotRun("point takes NAME X Y Z, or NAME at REF REF [REF]");
    VORMacroDocumentLines::Point(host, line);
    return;
  }
  if (line.ArgumentCount() < 4) VORMacroHost::CannotRun("point NAME at takes two or three grid references");
  VORMacroDocumentLines::RequireNoCommand(host, line, VORDocumentEdit::GridPoint);
  std::vector<std::string> references;
  for (std::size_t i = 2; i < line.ArgumentCount(); ++i) references.push_back(line.Argument(i));
  VORResult<VORFeature_var> made = VORDocumentEditor(host.Document()).CreateGridPoint(line.Argument(0), references);
  if (!made) VORMacroHost::CannotRun(made.Reason());
}

void Move(VORMacroHost& host, const VORMacroLine& line) {
  VORMacroDocumentLines::RequireNoCommand(host, line, VORDocumentEdit::MoveInput);
  Done(VORDocumentEditor(host.Document()).Move(line.Argument(0), VORMacroArguments::Point(line, 1)));
}

void Turn(VORMacroHost& host, const VORMacroLine& line) {
  // Turning is checked as the same kind of edit as moving, MoveInput.
  VORMacroDocumentLines::RequireNoCommand(host, line, VORDocumentEdit::MoveInput);
  Done(VORDocumentEditor(host.Document()).Turn(line.Argument(0), VORMacroArguments::Vector(line, 1)));
}

void ExpectPoint(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& name = line.Argument(1);
  const VORMathPoint wanted = VORMacroArguments::Point(line, 2);
  const VORPointFeature& point = PointNamed(host, line, name);
  const VORMathPoint& seen = point.Point();
  const double tolerance = VORSettings::Current().distanceTolerance;
  // Each axis is compared by itself, limit included: with a tolerance of 0.001, a point 0.0009 off
  // on all three axes passes although it is about 0.0016 away.
  if (std::fabs(seen.x - wanted.x) <= tolerance && std::fabs(seen.y - wanted.y) <= tolerance &&
      std::fabs(seen.z - wanted.z) <= tolerance)
    return;
  std::string broken;
  // Being broken only explains a mismatch; it does not decide the result.
  if (auto* onGrid = dynamic_cast<const VORGridPointFeature*>(&point); onGrid && onGrid->IsBroken())
    broken = " (broken: " + onGrid->BrokenReason() + ")";
  VORMacroHost::Unexpected("expected point " + name + " at " + PointText(wanted) + ", saw " + PointText(seen) + broken);
}

void ExpectBroken(VORMacroHost& host, const VORMacroLine& line) {
  const std::string& name = line.Argument(1);
  // OneOf answers the position in the list, so "yes" must stay second.
  const bool wanted = VORMacroArguments::OneOf(line, 2, {"no", "yes"}) == 1;
  auto* onGrid = dynamic_cast<const VORGridPointFeature*>(&PointNamed(host, line, name));
  // A point that is not on the grid counts as not broken, so "no" holds for it.
  const bool broken = onGrid && onGrid->IsBroken();
  if (broken == wanted) return;
  if (broken) VORMacroHost::Unexpected("expected point " + name + " not to be broken, but it is: " + onGrid->BrokenReason());
  VORMacroHost::Unexpected("expected point " + name + " to be broken, but it " +
                           (onGrid ? "is placed at " + PointText(onGrid->Point()) : std::string("is not on the grid")));
}

}  // namespace VORMacroGridPointLines
