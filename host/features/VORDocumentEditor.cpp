/*
 * Turns requests that name a feature into document changes, and answers a refused one with a
 * message instead of an exception or status code. The editing methods share one course: find the
 * feature, refuse bad input, note the undo log's position, make the change, then commit what was
 * recorded since that position as one titled step. The position has to be read before the change,
 * or the step would miss its entries. The creating methods all end in Insert, which commits only
 * when the user owns the change.
 */
#include "features/VORDocumentEditor.h"

#include "features/VORAxisSystemFeature.h"
#include "features/VORGridPointFeature.h"
#include "features/VORLineFeature.h"
#include "features/VORPointFeature.h"

namespace {
std::string Quoted(const std::string& name) { return "\"" + name + "\""; }
// Gives the subject of a message: "point" with the name A becomes point "A", and without a name it
// becomes the new point.
std::string Called(const std::string& kind, const std::string& name) {
  return name.empty() ? "the new " + kind : kind + " " + Quoted(name);
}
}  // namespace

// The common end of the creating methods. An empty handle means that the feature could not be made
// from the caller's values, and invalid is the message already prepared for that case.
VORResult<VORFeature_var> VORDocumentEditor::Insert(const VORFeature_var& feature, const std::string& name,
                                                    const std::string& invalid) {
  if (!feature) return VORFailure{invalid};
  // The document would refuse a taken name too, but only with a status; checking here allows a
  // message that says why. It also comes before the name is put on the feature.
  if (!name.empty() && document_.IsNameTaken(name))
    return VORFailure{"a feature named " + Quoted(name) + " already exists"};
  if (!name.empty()) feature->SetNameUnchecked(name);
  std::size_t from = document_.UndoLog().Position();
  if (document_.Insert(VORISpecObject_var(feature)) < 0)
    return VORFailure{"the feature " + Quoted(name) + " cannot be added to the document"};
  // For any other owner the entries stay uncommitted in the log, for that owner to close. The
  // title reads the name from the feature because the document may have just generated it, as in
  // "Create Point.3" for an empty name.
  if (owner_ == VORChangeOwner::User) document_.UndoLog().CommitStep(from, "Create " + feature->GetName().str());
  return feature;
}

// The message is built on every call, but Insert uses it only when Make gives an empty handle. The
// next three methods work the same way.
VORResult<VORFeature_var> VORDocumentEditor::CreatePoint(const std::string& name, const VORMathPoint& point) {
  return Insert(VORFeature_var(VORPointFeature::Make(point)), name,
                "the coordinates of " + Called("point", name) + " must be finite numbers");
}

VORResult<VORFeature_var> VORDocumentEditor::CreateLine(const std::string& name, const VORMathPoint& point,
                                                        const VORMathVector& vector) {
  return Insert(VORFeature_var(VORLineFeature::Make(point, vector)), name,
                "the point of " + Called("line", name) + " must have finite coordinates and its vector must be " +
                    "finite and not null");
}

VORResult<VORFeature_var> VORDocumentEditor::CreatePlane(const std::string& name, const VORMathPoint& origin,
                                                         const VORMathVector& normal,
                                                         VORPlaneOriginPoint originPoint) {
  return Insert(VORFeature_var(VORPlaneFeature::Make(origin, normal, originPoint)), name,
                "the origin of " + Called("plane", name) + " must have finite coordinates and its normal must be " +
                    "finite and not null");
}

VORResult<VORFeature_var> VORDocumentEditor::CreateAxisSystem(const std::string& name, const VORMathPoint& origin) {
  return Insert(VORFeature_var(VORAxisSystemFeature::Make(origin)), name,
                "the origin of " + Called("axis system", name) + " must have finite coordinates");
}

// The references are located before a feature exists, so a reference that cannot be placed is
// reported with the resolver's reason and leaves the document untouched.
VORResult<VORFeature_var> VORDocumentEditor::CreateGridPoint(const std::string& name,
                                                             const std::vector<std::string>& references) {
  const std::string called = Called("point", name);
  const VORGridPointResolver* resolver = document_.GridResolver();
  if (!resolver) return VORFailure{called + " cannot be placed: grid references cannot be read"};
  VORResult<VORGridPointPlacement> placement = VORGridPointFeature::Locate(references, *resolver);
  if (!placement) return VORFailure{called + " cannot be placed: " + placement.Reason()};
  VORGridPointFeature_var point = VORGridPointFeature::Make(references, placement->point);
  // Settle receives the same placement whose point Make was given. An empty handle is skipped here
  // and left to Insert, which reports it.
  if (point) (void)point->Settle(placement);
  return Insert(VORFeature_var(point), name, "the references of " + called + " must not be empty");
}

VORResult<> VORDocumentEditor::Move(const std::string& name, const VORMathPoint& point) {
  VORFeature_var feature = document_.Find(name);
  if (!feature) return VORFailure{"no feature is named " + Quoted(name)};
  std::size_t from = document_.UndoLog().Position();
  // This is a single change, so a refusal is handed back as it is, without the rollback that Place
  // needs.
  if (VORResult<> moved = feature->MoveTo(point); !moved) return moved;
  document_.UndoLog().CommitStep(from, "Move " + name);
  return {};
}

VORResult<> VORDocumentEditor::Turn(const std::string& name, const VORMathVector& vector) {
  VORFeature_var feature = document_.Find(name);
  if (!feature) return VORFailure{"no feature is named " + Quoted(name)};
  std::size_t from = document_.UndoLog().Position();
  if (VORResult<> turned = feature->TurnTo(vector); !turned) return turned;
  document_.UndoLog().CommitStep(from, "Turn " + name);
  return {};
}

// Moves and, when vector is not null, also turns, all as one undo step. A null vector leaves the
// direction as it is.
VORResult<> VORDocumentEditor::Place(const std::string& name, const VORMathPoint& point, const VORMathVector* vector) {
  VORFeature_var feature = document_.Find(name);
  if (!feature) return VORFailure{"no feature is named " + Quoted(name)};
  std::size_t from = document_.UndoLog().Position();
  VORResult<> placed = feature->MoveTo(point);
  // The turn is tried only after a successful move, so placed holds the first refusal met.
  if (placed && vector) placed = feature->TurnTo(*vector);
  if (!placed) {
    // The move of a refused turn goes too: nothing changed.
    document_.UndoLog().UndoTo(from);
    // Undoing alone would leave the move available to redo; truncating the log discards it.
    document_.UndoLog().Truncate();
    return placed;
  }
  document_.UndoLog().CommitStep(from, "Edit " + name);
  return {};
}

VORResult<> VORDocumentEditor::Rename(const std::string& oldName, const std::string& newName) {
  VORFeature_var feature = document_.Find(oldName);
  if (!feature) return VORFailure{"no feature is named " + Quoted(oldName)};
  if (newName.empty()) return VORFailure{"a feature name cannot be empty"};
  // An unchanged name succeeds without a commit, so the user gets no undo step that does nothing.
  if (newName == oldName) return {};
  if (document_.IsNameTaken(newName, feature.get()))
    return VORFailure{"a feature named " + Quoted(newName) + " already exists"};
  std::size_t from = document_.UndoLog().Position();
  if (document_.Rename(*feature, newName) < 0)
    return VORFailure{"the feature " + Quoted(oldName) + " cannot be renamed"};
  document_.UndoLog().CommitStep(from, "Rename " + oldName);
  return {};
}

VORResult<> VORDocumentEditor::Remove(const std::string& name) {
  VORFeature_var feature = document_.Find(name);
  if (!feature) return VORFailure{"no feature is named " + Quoted(name)};
  // The document refuses an owned feature as well; testing here lets the message name the owner to
  // turn to.
  if (feature->Owner())
    return VORFailure{"the feature " + Quoted(name) + " belongs to " + Quoted(feature->Owner()->GetName().str())};
  std::size_t from = document_.UndoLog().Position();
  if (document_.Remove(VORISpecObject_var(feature)) < 0)
    return VORFailure{"the feature " + Quoted(name) + " cannot be removed"};
  // The step starts at from, so link changes recorded during the removal belong to it and one undo
  // brings back both the feature and its links.
  document_.UndoLog().CommitStep(from, "Delete " + name);
  return {};
}

VORResult<> VORDocumentEditor::SetBubbles(const std::string& gridSetName, VORGridBubbles bubbles) {
  VORFeature_var feature = document_.Find(gridSetName);
  // The cast gives null both for a name not found and for a feature of another kind, so the single
  // test below covers both.
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  if (!gridSet) return VORFailure{"no grid set is named " + Quoted(gridSetName)};
  if (gridSet->Bubbles() == bubbles) return {};
  std::size_t from = document_.UndoLog().Position();
  gridSet->SetBubbles(bubbles);
  document_.UndoLog().CommitStep(from, "Bubbles of " + gridSetName);
  return {};
}

VORResult<> VORDocumentEditor::SetLabels(const std::string& gridSetName, const VORGridLabelStyle& style) {
  VORFeature_var feature = document_.Find(gridSetName);
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  if (!gridSet) return VORFailure{"no grid set is named " + Quoted(gridSetName)};
  std::size_t from = document_.UndoLog().Position();
  // SetLabelStyle answers with the reason for a refusal; an empty string means that the style was
  // accepted.
  if (std::string refused = gridSet->SetLabelStyle(style); !refused.empty()) return VORFailure{refused};
  // The other setters compare old and new values first. Here an unmoved log position shows that
  // nothing was recorded, and no empty step is committed.
  if (document_.UndoLog().Position() != from) document_.UndoLog().CommitStep(from, "Labels of " + gridSetName);
  return {};
}

VORResult<> VORDocumentEditor::SetHidden(const std::string& name, bool hidden) {
  VORFeature_var feature = document_.Find(name);
  if (!feature) return VORFailure{"no feature is named " + Quoted(name)};
  if (feature->Owner())
    return VORFailure{"the feature " + Quoted(name) + " belongs to " + Quoted(feature->Owner()->GetName().str())};
  // Asking for the state the feature already has is a success that adds no undo step.
  if (feature->IsHidden() == hidden) return {};
  std::size_t from = document_.UndoLog().Position();
  feature->SetHidden(hidden);
  document_.UndoLog().CommitStep(from, (hidden ? "Hide " : "Show ") + name);
  return {};
}

VORResult<> VORDocumentEditor::SetDimensions(const std::string& gridSetName, bool on) {
  VORFeature_var feature = document_.Find(gridSetName);
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  if (!gridSet) return VORFailure{"no grid set is named " + Quoted(gridSetName)};
  // As with the bubbles, an unchanged setting returns before the log is touched.
  if (gridSet->Dimensions() == on) return {};
  std::size_t from = document_.UndoLog().Position();
  gridSet->SetDimensions(on);
  document_.UndoLog().CommitStep(from, "Dimension chain of " + gridSetName);
  return {};
}

VORHandle<VORPathElement> VORDocumentEditor::PathOf(const std::string& name) const {
  VORFeature_var feature = document_.Find(name);
  if (!feature) return VORHandle<VORPathElement>();
  // PathTo returns a path that already carries one reference for the caller. Adopt takes that
  // reference over; a handle that added its own would leave the path never released.
  return VORHandle<VORPathElement>::Adopt(document_.PathTo(*feature));
}
