// VORGridPointFeature: a point placed by grid references ("Col.2+350", "Row.3"). It lies on
// each referenced face plane, shifted by the reference's offset: two planes that are not
// parallel meet in a line, and the point is the point of that line nearest the first grid set's
// origin point; three planes meet in one point. It follows its grid sets: the document places it
// again after every change of what it depends on. A reference that no longer resolves leaves it
// where it was, broken, with the reason; it comes back once the reference resolves again.
#pragma once

#include "VORExport.h"
#include "features/VORGridPointResolver.h"
#include "features/VORPointFeature.h"

#include <string>
#include <vector>

class VORGridSetFeature;

// Where a grid point's references meet, and the grid sets they name (in the order of the
// references, once each).
struct VORGridPointPlacement {
  VORMathPoint point;
  std::vector<VORGridSetFeature*> gridSets;
};

class VORHostAPI VORGridPointFeature : public VORPointFeature {
public:
  static constexpr std::size_t FewestReferences = 2;
  static constexpr std::size_t MostReferences = 3;
  // A grid point standing at point until it is placed; empty handle for a count of references
  // other than two or three, an empty reference, or a coordinate that is not finite.
  static VORHandle<VORGridPointFeature> Make(std::vector<std::string> references, const VORMathPoint& point);

  VOR_DECLARE_INTERFACE(VORGridPointFeature)
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  const std::vector<std::string>& References() const { return references_; }
  bool IsBroken() const { return broken_; }
  // Why it is broken; empty while it is placed.
  const std::string& BrokenReason() const { return reason_; }
  // The grid sets it was last placed on (none while broken).
  const std::vector<VORGridSetFeature*>& GridSets() const { return gridSets_; }

  // Refused: the point follows its references.
  VORResult<> MoveTo(const VORMathPoint& point) override;
  bool Uses(const VORFeature& other) const override;
  bool DependsOn(const VORFeature& other) const override;

  // Where references meet on the grid, or why they do not (a reference that names no face, a
  // grid set without origin or direction, parallel faces).
  static VORResult<VORGridPointPlacement> Locate(const std::vector<std::string>& references,
                                                 const VORGridPointResolver& resolver);
  // The same from the face planes already found for each reference.
  static VORResult<VORGridPointPlacement> Meet(const std::vector<std::string>& references,
                                               const std::vector<VORResult<VORGridPlace>>& places);

  // Takes the outcome of a placement: placed where it says, or broken with its reason and left
  // where it was. Not a change of the document's undo: the document places its grid points again
  // after every change. True when the point moved or became broken or whole.
  bool Settle(const VORResult<VORGridPointPlacement>& placement);
  // Forgets the grid sets it lies on (one of them leaves the document).
  void ForgetGridSets() { gridSets_.clear(); }

private:
  VORGridPointFeature(std::vector<std::string> references, const VORMathPoint& point);

  std::vector<std::string> references_;
  // Grid sets of the document, forgotten before one leaves it.
  std::vector<VORGridSetFeature*> gridSets_;
  bool broken_ = false;
  std::string reason_;
};

using VORGridPointFeature_var = VORHandle<VORGridPointFeature>;
