// VORGridSetFeature: a grid set, a family of parallel faces along a direction from an origin
// point. Faces live in a compact table (VORGridFaceTable); face and subset objects are light
// handles made on demand.
#pragma once

#include "VORExport.h"
#include "VORIZELGridSet.h"
#include "VORMath.h"
#include "features/VORFeature.h"
#include "features/VORGridFaceTable.h"
#include "features/VORGridLabelStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class VORGridFaceObject;
class VORGridSubsetObject;

// Where a grid set's faces carry a bubble with their name when they are seen edge-on (plan and
// elevation views): at both ends of each grid line, at its start, at its end, or nowhere.
enum class VORGridBubbles : unsigned char { Both, Start, End, None };
// The word a document file uses for it ("both", "start", "end", "none"), and back: false for an
// unknown word.
VORHostAPI const char* VORGridBubblesWord(VORGridBubbles bubbles);
VORHostAPI bool VORGridBubblesFromWord(const std::string& word, VORGridBubbles& bubbles);

class VORHostAPI VORGridSetFeature : public VORFeature, public virtual VORIZELGridSet {
public:
  // Empty handle when direction is empty or already owned by another feature, or when origin
  // is no point.
  static VORHandle<VORGridSetFeature> Make(const VORISpecObject_var& origin, const VORIZELDirection_var& direction,
                                           VORBoolean orientation);

  VOR_DECLARE_INTERFACE(VORGridSetFeature)
  ~VORGridSetFeature() override;
  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;
  // The component the grid set's extensions are registered for.
  const char* GetComponentName() const override { return "ZELGridSet"; }

  VORStatus Update() override;

  VORStatus GetOrigin(VORISpecObject_var& origin) const override;
  // VOR_E_INVALIDARG also for a point that depends on this grid set (a point on its own grid):
  // the grid set would follow itself.
  VORStatus SetOrigin(const VORISpecObject_var& origin) override;
  VORStatus GetDirection(VORIZELDirection_var& direction) const override;
  VORStatus GetOrientation(VORBoolean& orientation) const override;
  VORStatus SetOrientation(VORBoolean orientation) override;
  VORStatus GetSubsetCount(int& count) const override;
  VORStatus GetSubsets(VORListValVORISpecObject_var& subsets) const override;
  VORStatus GetFaceCounts(int& before, int& originFace, int& after) const override;
  VORStatus GetFaces(VORListValVORISpecObject_var& faces, VORRawColldouble& positions) const override;
  VORStatus GetSideFaces(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                         VORListValVORISpecObject_var& after) const override;
  VORStatus GetSideValues(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                          VORListValVORISpecObject_var& after, VORRawColldouble& valuesBefore,
                          VORRawColldouble& valuesAfter) const override;
  VORStatus SetValuesAndNames(const VORRawColldouble& positions, const VORListValVORUnicodeString& prefixes) override;

  bool Uses(const VORFeature& other) const override;
  bool DependsOn(const VORFeature& other) const override;
  void ForgetLinksTo(const VORFeature& other) override;
  void ForEachOwned(const std::function<void(VORFeature&)>& visit) override;

  // Host-side access.
  const VORGridFaceTable& Table() const { return *table_; }
  const VORISpecObject_var& Origin() const { return origin_; }
  const VORIZELDirection_var& Direction() const { return direction_; }
  bool Orientation() const { return orientation_; }
  // Builds a face table from positions and prefixes as SetValuesAndNames does; null when they
  // are refused.
  static std::shared_ptr<VORGridFaceTable> BuildTable(const std::vector<double>& positions,
                                                      const std::vector<std::string>& prefixes);
  static std::shared_ptr<VORGridFaceTable> BuildTable(const std::vector<double>& positions,
                                                      const std::vector<std::string_view>& prefixes);
  // The name a face gets when its value-file record names none: the default primary name.
  static std::string DefaultPrefix();
  // Checks and installs a table read from a file (names, subsets as given); false when the
  // table is not consistent. Not recorded in the undo log.
  bool LoadTable(std::shared_ptr<VORGridFaceTable> table);

  // Where the faces lie: the origin point and the unit vector u along which positions count
  // (the direction, reversed when the orientation is false). False while there is no usable
  // origin or direction (an undefined or null direction).
  bool GetAxis(VORMathPoint& origin, VORMathVector& unit) const;
  // How an edition was asked for: the tree's edit (a double click), whose set-up refuses only a
  // grid set of more than two subsets, or the run-command adapter, which first checks that the
  // grid set has an origin, a direction, one or two subsets, and two that follow a pattern.
  enum class EditStart { Edit, RunEdit };
  // Why the grid set command refused to edit this grid set, for a program to show after the
  // refusal: the first of the command's checks for that start that the grid set fails, in the
  // command's order; empty when it fails none of them (the command failed for another reason).
  std::string EditRefusal(EditStart start = EditStart::Edit) const;
  // Half the side of the square drawn for each face.
  double DisplayHalfSize() const;
  // A setting of the drawing, kept with the document; a change is recorded for undo like any
  // other change of the grid set.
  VORGridBubbles Bubbles() const { return bubbles_; }
  void SetBubbles(VORGridBubbles bubbles);
  // Sets it as a file holds it, not recorded in the undo log.
  void LoadBubbles(VORGridBubbles bubbles) { bubbles_ = bubbles; }
  // Whether the workbench draws the grid set's dimension chain (the grid set a command works on
  // always has it); kept with the document and undone like the bubbles.
  bool Dimensions() const { return dimensions_; }
  void SetDimensions(bool on);
  void LoadDimensions(bool on) { dimensions_ = on; }

  // Labels: what the faces are called where a person reads them (tree, bubbles, status, grid
  // references, prints, STEP and IFC names, drawings). Front ends and exports ask these and
  // never format a face's name themselves; the command's own names (Table().Name, through
  // CommandName) stay what the command wrote and are what value files and the command read.
  // Labels follow the faces: an edition relabels them by the style, undo and redo bring them
  // back with the faces.
  const VORGridLabelStyle& LabelStyle() const { return labelStyle_; }
  // One label per face, in position order; under the style spec, the command's names.
  std::vector<std::string> Labels() const {
    return labelStyle_.kind == VORGridLabelKind::Spec ? table_->Names() : labels_;
  }
  // The label of the face at faceIndex (in position order, as Table()); faceIndex < face count.
  std::string Label(std::size_t faceIndex) const {
    return labelStyle_.kind == VORGridLabelKind::Spec ? table_->Name(faceIndex) : labels_[faceIndex];
  }
  // Whether the faces have labels of their own (a style other than spec), and those labels:
  // the command's names are not kept as texts, so that only a style of its own costs a text a face.
  bool HasOwnLabels() const { return labelStyle_.kind != VORGridLabelKind::Spec; }
  const std::vector<std::string>& OwnLabels() const { return labels_; }
  // The name the command gave that face (Grid.-2), shown beside its label where both help.
  std::string CommandName(std::size_t faceIndex) const { return table_->Name(faceIndex); }
  // Sets the style as one change of the document (undone and redone with it). The refusal when
  // the style cannot label these faces (see VORGridLabelStyle::Refusal); nothing changes then.
  std::string SetLabelStyle(VORGridLabelStyle style);
  // Sets it as a file holds it (given names may have gaps), not recorded in the undo log; the
  // refusal when it does not fit the faces.
  std::string LoadLabelStyle(VORGridLabelStyle style);
  // What the last change of faces did to a set of given labels ("4 given labels kept, 2 new
  // faces take the command's names"), for a front end to say after an edition; empty when there
  // is nothing to say. Taking it forgets it.
  std::string TakeLabelNote() { return std::exchange(labelNote_, std::string()); }

  // For the face and subset objects.
  VORHandle<VORGridFaceObject> FaceObject(std::size_t index) const;
  VORHandle<VORGridSubsetObject> SubsetObject(std::size_t index) const;
  // The face object as a spec object, as the lists of faces hold them.
  VORISpecObject_var FaceSpecObject(std::size_t index) const;
  // True while table holds the grid set's current faces (a table is never reused for others).
  bool IsCurrent(const VORGridFaceTable* table) const { return table && table_.get() == table; }
  VORStatus RenameFace(std::size_t index, const std::string& name);
  VORStatus MoveFaceToSubset(std::size_t index, std::uint32_t subset);

private:
  VORGridSetFeature(const VORISpecObject_var& origin, const VORIZELDirection_var& direction, bool orientation);
  void ReplaceTable(std::shared_ptr<VORGridFaceTable> table);
  // Whether the current faces are those that these lists (prefixes already as the faces take
  // them) give.
  bool HasFaces(const std::vector<double>& positions, const std::vector<std::string_view>& prefixes) const;
  // Makes table the current one; the faces parked in the previous one go.
  void SwitchTo(std::shared_ptr<VORGridFaceTable> table);
  // Derives labels_ from the style and the current faces.
  void Relabel();
  void SideLists(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                 VORListValVORISpecObject_var& after) const;

  VORISpecObject_var origin_;
  VORIZELDirection_var direction_;
  bool orientation_ = true;
  VORGridBubbles bubbles_ = VORGridBubbles::Both;
  bool dimensions_ = false;
  std::shared_ptr<VORGridFaceTable> table_;
  VORGridLabelStyle labelStyle_;
  std::vector<std::string> labels_;  // empty under the style spec
  std::string labelNote_;
};

using VORGridSetFeature_var = VORHandle<VORGridSetFeature>;
