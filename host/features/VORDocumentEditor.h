// VORDocumentEditor: what the macro driver and the workbench do to a document outside the grid
// set command: make reference geometry by name and coordinates, find, rename and remove
// features, list them by kind, give the path of a feature for a pick. Each change is one step
// of the user's undo; call it while no command runs, except for the creations of a running
// command's work (see VORChangeOwner). Failures are explained in a sentence that names the
// feature and what is wrong.
#pragma once

#include "VORExport.h"
#include "VORMath.h"
#include "VORPathElement.h"
#include "features/VORDocument.h"
#include "features/VORFeature.h"
#include "features/VORGridSetFeature.h"
#include "features/VORPlaneFeature.h"
#include "runtime/VORResult.h"

#include <string>
#include <vector>

// Whose work a creation is: a step of the user's own undo, or part of the running command's work
// (a feature made from a field's contextual menu while the command runs), which the command's OK
// keeps and its Cancel takes away with the rest. The workbench's menu and the macros' lines both
// make such features through the same editor.
enum class VORChangeOwner { User, RunningCommand };

class VORHostAPI VORDocumentEditor {
public:
  explicit VORDocumentEditor(VORDocument& document, VORChangeOwner owner = VORChangeOwner::User)
      : document_(document), owner_(owner) {}

  // An empty name asks for a generated one ("Point.1").
  VORResult<VORFeature_var> CreatePoint(const std::string& name, const VORMathPoint& point);
  VORResult<VORFeature_var> CreateLine(const std::string& name, const VORMathPoint& point,
                                       const VORMathVector& vector);
  VORResult<VORFeature_var> CreatePlane(const std::string& name, const VORMathPoint& origin,
                                        const VORMathVector& normal, VORPlaneOriginPoint originPoint);
  // Axes parallel to the model's.
  VORResult<VORFeature_var> CreateAxisSystem(const std::string& name, const VORMathPoint& origin);
  // A point on the grid where two or three grid references meet; refused at once, with the
  // reason, when they do not (a reference that names no face, parallel faces).
  VORResult<VORFeature_var> CreateGridPoint(const std::string& name, const std::vector<std::string>& references);

  // Moves the point of the feature of that name (a point, a line's point, a plane's or axis
  // system's origin) / turns its vector (a line's vector, a plane's normal), as one step of the
  // undo; what follows it (grid sets, points on them) is placed again in the same step.
  VORResult<> Move(const std::string& name, const VORMathPoint& point);
  VORResult<> Turn(const std::string& name, const VORMathVector& vector);
  // Both at once, one step of the undo (an edition of the feature's coordinates); a vector is
  // given only for a feature that has one. Refused whole when either part is.
  VORResult<> Place(const std::string& name, const VORMathPoint& point, const VORMathVector* vector);

  VORFeature_var Find(const std::string& name) const { return document_.Find(name); }
  VORResult<> Rename(const std::string& oldName, const std::string& newName);
  VORResult<> Remove(const std::string& name);
  // Where the grid set of that name draws its bubbles.
  VORResult<> SetBubbles(const std::string& gridSetName, VORGridBubbles bubbles);
  // Sets how the faces of the grid set of that name are labelled, as one step of the undo (none
  // when nothing changes); the refusal when the style does not fit its faces.
  VORResult<> SetLabels(const std::string& gridSetName, const VORGridLabelStyle& style);
  // Hides or shows a top-level feature, as one step of the undo (none when nothing changes);
  // refused when there is no such feature.
  VORResult<> SetHidden(const std::string& name, bool hidden);
  // Whether the grid set of that name shows its dimension chain.
  VORResult<> SetDimensions(const std::string& gridSetName, bool on);
  std::vector<VORFeature_var> FeaturesOfKind(VORFeatureKind kind) const { return document_.FeaturesOfKind(kind); }
  // The path of a pick of the named feature (document down to the feature); empty when there
  // is no such feature.
  VORHandle<VORPathElement> PathOf(const std::string& name) const;

private:
  VORResult<VORFeature_var> Insert(const VORFeature_var& feature, const std::string& name, const std::string& invalid);

  VORDocument& document_;
  VORChangeOwner owner_;
};
