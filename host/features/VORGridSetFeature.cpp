/*
 * Holds a grid set's axis, its table of faces in position order and the labels derived from them.
 * New faces go from SetValuesAndNames through BuildTable to ReplaceTable, which records an
 * undoable change; faces from a document go through LoadTable, which records none. Both ways end
 * in SwitchTo, which swaps the table and derives the labels again. Edits pass Change one closure
 * to do and one to undo; these share ownership of the tables, so an undone edit finds the same
 * table again. Face and subset objects are made on request and remembered by their table.
 */
#include "features/VORGridSetFeature.h"

#include "VORIZELPoint.h"
#include "VORMetaClass.h"
#include "features/VORDirectionFeature.h"
#include "features/VORGeometryChecks.h"
#include "features/VORGridFaceObject.h"
#include "features/VORGridSubsetNumbering.h"
#include "features/VORGridSubsetObject.h"
#include "services/VORSettings.h"
#include "services/VORWholeFile.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <limits>
#include <cmath>
#include <numeric>
#include <string_view>
#include <unordered_set>
#include <utility>

// The plug-in's value-file import refuses a file with more positions than a grid set is given.
static_assert(VORGridFaceTable::MaximumFaces == VORZELGridSetMaximumFaces);

namespace {
// Compares both as VORBaseUnknown, since handles to different interfaces of one object need not
// hold the same address. A null handle matches nothing.
bool SameFeature(const VORBaseUnknown_var& a, const VORFeature& b) {
  return a && a.get() == VORBaseUnknown_var(const_cast<VORFeature*>(&b)).get();
}

// Compares content only. The generation is left out because each built table gets a new one, and
// so are the objects handed out.
bool SameFaces(const VORGridFaceTable& a, const VORGridFaceTable& b) {
  return a.positions == b.positions && a.subsetOf == b.subsetOf && a.otherNames == b.otherNames &&
         a.prefixes == b.prefixes;
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Given names stay with the places of their faces: each goes to the new face that lies where its
// face lay (within the model tolerance); a new face elsewhere has none and is called by its
// command's name. note says what moved, empty when every face kept its name.
VORGridLabelStyle CarryGivenNames(const VORGridLabelStyle& style, const VORGridFaceTable& from,
                                  const VORGridFaceTable& to, std::string& note) {
  // One walk over both lists, which works because both are in position order; style.names must
  // have an entry for each face of from. Faces at 0, 100, 200 named P, Q, R and new ones at 0,
  // 150, 200: P stays, Q is dropped on the way to 150, 150 gets no name, R stays. The note reads
  // "2 given labels kept, 1 dropped with its face, 1 new face takes the command's name".
  VORGridLabelStyle carried = style;
  carried.names.assign(to.Size(), std::string());
  const double tolerance = VORSettings::Current().distanceTolerance;
  std::size_t kept = 0, dropped = 0, fresh = 0;
  std::size_t i = 0;
  for (std::size_t k = 0; k < to.Size(); ++k) {
    const double position = to.positions[k];
    for (; i < from.Size() && from.positions[i] < position - tolerance; ++i)
      if (!style.names[i].empty()) ++dropped;
    if (i < from.Size() && std::fabs(from.positions[i] - position) <= tolerance) {
      // Stepping i on uses the name up, so two new faces within the tolerance of one old face
      // cannot both get it.
      carried.names[k] = style.names[i++];
      if (!carried.names[k].empty()) ++kept;
    }
    if (carried.names[k].empty()) ++fresh;
  }
  // Old faces beyond the last new one were not reached by the walk.
  for (; i < from.Size(); ++i)
    if (!style.names[i].empty()) ++dropped;
  note.clear();
  if (dropped == 0 && fresh == 0) return carried;
  note = Counted(kept, "given label kept", "given labels kept");
  if (dropped) note += ", " + Counted(dropped, "dropped with its face", "dropped with their faces");
  if (fresh) note += ", " + Counted(fresh, "new face takes the command's name", "new faces take the command's names");
  return carried;
}
}  // namespace

VORGridSetFeature::VORGridSetFeature(const VORISpecObject_var& origin, const VORIZELDirection_var& direction,
                                     bool orientation)
    : VORFeature(VORFeatureKind::GridSet),
      origin_(origin),
      direction_(direction),
      orientation_(orientation),
      table_(std::make_shared<VORGridFaceTable>()) {
  // The empty first table gets a generation of its own, like those that replace it.
  table_->generation = VORGridFaceTable::NextGeneration();
  if (VORFeature_var owned = direction_) owned->SetOwner(this);
}

VORGridSetFeature::~VORGridSetFeature() {
  VORFeature_var owned = direction_;
  // Others may still hold the direction; its owner must not go on naming a grid set that is gone.
  // A direction that has another owner by now is left alone.
  if (owned && owned->Owner() == this) owned->SetOwner(nullptr);
}

VORGridSetFeature_var VORGridSetFeature::Make(const VORISpecObject_var& origin, const VORIZELDirection_var& direction,
                                              VORBoolean orientation) {
  // The direction becomes part of the grid set, so it must be a direction feature that belongs to
  // no owner and no document yet. The origin may be null, but if given it must be a point.
  VORDirectionFeature_var owned = direction;
  if (!owned || owned->Owner() || owned->Document()) return VORGridSetFeature_var();
  if (origin && !VORIZELPoint_var(origin)) return VORGridSetFeature_var();
  return VORGridSetFeature_var::Adopt(new VORGridSetFeature(origin, direction, orientation != 0));
}

VORStatus VORGridSetFeature::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORGridSetFeature, VORIZELGridSet>(this, iid, out)) return VOR_S_OK;
  return VORFeature::QueryInterface(iid, out);
}

VORMetaClass* VORGridSetFeature::GetMetaObject() const { return VORGridSetFeature::MetaObject(); }

// Changes nothing itself: fails without a usable axis, otherwise only tells that the grid set
// changed.
VORStatus VORGridSetFeature::Update() {
  VORMathPoint origin;
  VORMathVector unit;
  if (!GetAxis(origin, unit)) return VOR_E_FAIL;
  NotifyChanged();
  return VOR_S_OK;
}

VORStatus VORGridSetFeature::GetOrigin(VORISpecObject_var& origin) const {
  origin = origin_;
  return VOR_S_OK;
}

// A null origin takes the origin away and passes each check, which ForgetLinksTo relies on.
VORStatus VORGridSetFeature::SetOrigin(const VORISpecObject_var& origin) {
  if (origin && !VORIZELPoint_var(origin)) return VOR_E_INVALIDARG;
  if (origin && Document()) {
    VORFeature_var point = origin;
    // A point that is in no document yet is accepted; only one of another document is refused.
    if (point && point->Document() && point->Document() != Document()) return VOR_E_INVALIDARG;
  }
  if (origin == origin_) return VOR_S_OK;
  // A grid point on one of this set's own faces would make the two follow each other in a loop.
  if (VORFeature_var point = origin; point && point->DependsOn(*this)) return VOR_E_INVALIDARG;
  VORISpecObject_var old = origin_;
  Change([this, origin] { origin_ = origin; }, [this, old] { origin_ = old; });
  return VOR_S_OK;
}

VORStatus VORGridSetFeature::GetDirection(VORIZELDirection_var& direction) const {
  direction = direction_;
  return VOR_S_OK;
}

VORStatus VORGridSetFeature::GetOrientation(VORBoolean& orientation) const {
  orientation = orientation_ ? 1 : 0;
  return VOR_S_OK;
}

VORStatus VORGridSetFeature::SetOrientation(VORBoolean orientation) {
  bool wanted = orientation != 0;
  if (wanted == orientation_) return VOR_S_OK;
  // Undo can simply negate, because the flag is known to differ from wanted here.
  Change([this, wanted] { orientation_ = wanted; }, [this, wanted] { orientation_ = !wanted; });
  return VOR_S_OK;
}

VORStatus VORGridSetFeature::GetSubsetCount(int& count) const {
  count = static_cast<int>(table_->prefixes.size());
  return VOR_S_OK;
}

VORStatus VORGridSetFeature::GetSubsets(VORListValVORISpecObject_var& subsets) const {
  subsets.RemoveAll();
  subsets.Reserve(static_cast<int>(table_->prefixes.size()));
  // Detach gives up the handle's reference and Adopt takes it over, so the count stays balanced.
  for (std::size_t s = 0; s < table_->prefixes.size(); ++s)
    subsets.Append(VORISpecObject_var::Adopt(static_cast<VORISpecObject*>(SubsetObject(s).Detach())));
  return VOR_S_OK;
}

VORStatus VORGridSetFeature::GetFaceCounts(int& before, int& originFace, int& after) const {
  before = static_cast<int>(table_->before);
  originFace = table_->hasOriginFace ? 1 : 0;
  after = static_cast<int>(table_->After());
  return VOR_S_OK;
}

// The two lists run in parallel, both in position order. Asking for them creates an object for
// each face that has none alive.
VORStatus VORGridSetFeature::GetFaces(VORListValVORISpecObject_var& faces, VORRawColldouble& positions) const {
  const VORGridFaceTable& table = *table_;
  faces.RemoveAll();
  positions.RemoveAll();
  faces.Reserve(static_cast<int>(table.Size()));
  for (std::size_t k = 0; k < table.Size(); ++k) faces.Append(FaceSpecObject(k));
  positions.Items() = table.positions;
  return VOR_S_OK;
}

// Both sides run outwards from the origin, so the faces before it come in falling position.
// Positions -200, -100, 0, 300 give before = faces 1, 0, the origin face 2 and after = face 3.
void VORGridSetFeature::SideLists(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                                  VORListValVORISpecObject_var& after) const {
  const VORGridFaceTable& table = *table_;
  before.RemoveAll();
  after.RemoveAll();
  originFace = nullptr;
  before.Reserve(static_cast<int>(table.before));
  // Tests before it decrements, so the unsigned index neither wraps nor enters the loop when no
  // face lies before the origin.
  for (std::size_t k = table.before; k-- > 0;) before.Append(FaceSpecObject(k));
  if (table.hasOriginFace) originFace = FaceSpecObject(table.before);
  after.Reserve(static_cast<int>(table.After()));
  for (std::size_t k = table.FirstAfter(); k < table.Size(); ++k) after.Append(FaceSpecObject(k));
}

VORStatus VORGridSetFeature::GetSideFaces(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                                          VORListValVORISpecObject_var& after) const {
  SideLists(before, originFace, after);
  return VOR_S_OK;
}

// The values follow the order of the face lists, so equal indexes belong together: positions -200,
// -100, 0, 300 give -100, -200 and 300. The origin face needs no value, as it lies at 0.
VORStatus VORGridSetFeature::GetSideValues(VORListValVORISpecObject_var& before, VORISpecObject_var& originFace,
                                           VORListValVORISpecObject_var& after, VORRawColldouble& valuesBefore,
                                           VORRawColldouble& valuesAfter) const {
  SideLists(before, originFace, after);
  const VORGridFaceTable& table = *table_;
  valuesBefore.RemoveAll();
  valuesAfter.RemoveAll();
  valuesBefore.Reserve(static_cast<int>(table.before));
  for (std::size_t k = table.before; k-- > 0;) valuesBefore.Append(table.positions[k]);
  valuesAfter.Reserve(static_cast<int>(table.After()));
  for (std::size_t k = table.FirstAfter(); k < table.Size(); ++k) valuesAfter.Append(table.positions[k]);
  return VOR_S_OK;
}

// The views point into prefixes and are needed only during the call.
std::shared_ptr<VORGridFaceTable> VORGridSetFeature::BuildTable(const std::vector<double>& positions,
                                                                const std::vector<std::string>& prefixes) {
  return BuildTable(positions, std::vector<std::string_view>(prefixes.begin(), prefixes.end()));
}

std::shared_ptr<VORGridFaceTable> VORGridSetFeature::BuildTable(const std::vector<double>& positions,
                                                                const std::vector<std::string_view>& prefixes) {
  // Gives null for lists of unequal length, too many faces, a position that is not finite, an
  // empty prefix or two faces at one position. Positions 300, 0, 100 get the order 1, 2, 0 and are
  // stored as 0, 100, 300, with the prefixes numbered through the same order.
  const std::size_t count = positions.size();
  if (prefixes.size() != count || count > VORGridFaceTable::MaximumFaces) return nullptr;
  for (std::size_t i = 0; i < count; ++i)
    if (!std::isfinite(positions[i]) || prefixes[i].empty()) return nullptr;

  // Faces are kept by position; the caller's lists usually come sorted already, and then need
  // no order of their own.
  std::vector<std::uint32_t> order;
  // Runs after the check for finite values: a NaN has no place in an order, and sorting with one
  // is undefined.
  if (!std::is_sorted(positions.begin(), positions.end())) {
    order.resize(count);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&positions](std::uint32_t a, std::uint32_t b) { return positions[a] < positions[b]; });
  }

  auto table = std::make_shared<VORGridFaceTable>();
  table->positions.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const double position = positions[order.empty() ? k : order[k]];
    table->positions[k] = position == 0.0 ? 0.0 : position;  // -0.0 is the origin face too
    // Equal positions are neighbours once sorted, so comparing with the previous one finds them
    // all. The comparison is exact, without a tolerance.
    if (k > 0 && table->positions[k] == table->positions[k - 1]) return nullptr;
  }
  // Needs the final positions, since the sides are counted from them.
  table->SetSides();
  // Every face bears its pattern name: nothing is kept per face for it.
  VORGridSubsetNumbering::Number(prefixes, order.empty() ? nullptr : order.data(), *table);
  table->generation = VORGridFaceTable::NextGeneration();
  return table;
}

VORStatus VORGridSetFeature::SetValuesAndNames(const VORRawColldouble& positions,
                                               const VORListValVORUnicodeString& prefixes) {
  // Views of the caller's texts: a value file may give a million of them.
  std::vector<std::string_view> texts;
  texts.reserve(static_cast<std::size_t>(prefixes.Size()));
  // Names come from the panel or from a value file. A value-file record may hold an empty name
  // (its faces take the default primary name) or bytes that are not UTF-8 (read as Latin-1, so
  // that the document stays saveable), kept aside.
  const std::string defaultName = DefaultPrefix();
  // A deque leaves its elements in place as it grows. In a vector, growth would move the strings
  // and leave the views in texts dangling.
  std::deque<std::string> converted;
  for (const VORUnicodeString& prefix : prefixes) {
    if (prefix.str().empty()) {
      texts.push_back(defaultName);
    } else if (VORTextChecks::IsUtf8(prefix.str())) {
      texts.push_back(prefix.str());
    } else {
      texts.push_back(converted.emplace_back(VORTextChecks::Utf8OrLatin1(prefix.str())));
    }
  }
  // The same faces again (OK after Preview) keep the faces handed out so far, as ReplaceTable
  // would: told without building a table to compare.
  if (HasFaces(positions.Items(), texts)) return VOR_S_OK;
  // A null table leaves the grid set as it was, with no undo step.
  std::shared_ptr<VORGridFaceTable> table = BuildTable(positions.Items(), texts);
  if (!table) return VOR_E_INVALIDARG;
  ReplaceTable(std::move(table));
  return VOR_S_OK;
}

bool VORGridSetFeature::HasFaces(const std::vector<double>& positions, const std::vector<std::string_view>& prefixes) const {
  const VORGridFaceTable& table = *table_;
  // A table from these lists has no other names; its faces' positions are the lists' (which are
  // then in position order) and each face's prefix its subset's.
  if (positions.size() != table.Size() || prefixes.size() != table.Size() || !table.otherNames.empty()) return false;
  // Compares in the order given, so the same faces in another order are not recognised here; they
  // go on to BuildTable, and ReplaceTable compares the sorted tables.
  for (std::size_t k = 0; k < positions.size(); ++k)
    if (!(positions[k] == table.positions[k])) return false;  // -0.0 is the origin face too
  for (std::size_t k = 0; k < prefixes.size(); ++k)
    if (!VORGridFaceTable::SameText(prefixes[k], table.prefixes[table.subsetOf[k]])) return false;
  // The subsets must also be the ones these lists give, in their order: each with a face (a file
  // may hold a subset without any), by their nearest face, then by their first face (a table
  // built from lists in another order may break ties otherwise).
  constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
  // For each subset, the smallest side number among its faces and the index of its first face.
  std::vector<std::size_t> nearest(table.prefixes.size(), none), first(table.prefixes.size(), none);
  for (std::size_t k = 0; k < table.Size(); ++k) {
    const std::uint32_t subset = table.subsetOf[k];
    nearest[subset] = std::min(nearest[subset], table.SideNumber(k));
    if (first[subset] == none) first[subset] = k;
  }
  for (std::size_t s = 0; s < nearest.size(); ++s) {
    if (first[s] == none) return false;
    // The pairs must rise strictly. If subset 0 has (1, 3) and subset 1 has (1, 0), the nearest
    // faces tie but the first faces are the wrong way round, so a new table is built.
    if (s > 0 && std::make_pair(nearest[s - 1], first[s - 1]) >= std::make_pair(nearest[s], first[s])) return false;
  }
  return true;
}

std::string VORGridSetFeature::DefaultPrefix() {
  // The primary name the panel gives a new grid set (its resource "EdtPrimNaming.Text").
  return "Grid";
}

// Takes a table as a document gives it and checks what the other methods rely on without asking
// again. When it refuses, the grid set keeps its present table. It records no undo step.
bool VORGridSetFeature::LoadTable(std::shared_ptr<VORGridFaceTable> table) {
  if (!table) return false;
  const std::size_t count = table->positions.size();
  if (table->subsetOf.size() != count) return false;
  for (std::size_t k = 0; k < count; ++k) {
    double& position = table->positions[k];
    if (!std::isfinite(position)) return false;
    // -0.0 compares equal to 0.0, so this drops the sign.
    if (position == 0.0) position = 0.0;
    // Strictly rising, which rules out both disorder and duplicates. Unlike BuildTable it does not
    // sort, since subsetOf and otherNames refer to faces by index.
    if (k > 0 && !(table->positions[k - 1] < position)) return false;
    // Guards the lookups of prefixes by subsetOf, which do not check the index themselves. A table
    // with faces but no subsets fails here as well.
    if (table->subsetOf[k] >= table->prefixes.size()) return false;
  }
  for (const auto& [index, name] : table->otherNames)
    if (index >= count || name.empty()) return false;
  // Holds views into the table's prefixes, which stay unchanged while it is in use.
  std::unordered_set<std::string_view> seen;
  seen.reserve(table->prefixes.size());
  for (const std::string& prefix : table->prefixes)
    if (prefix.empty() || !seen.insert(prefix).second) return false;
  // Sides, generation, object lists and subset index are set afresh here, so whatever the caller
  // left in them does not matter.
  table->SetSides();
  table->generation = VORGridFaceTable::NextGeneration();
  table->faceObjects.clear();
  table->subsetObjects.clear();
  table->InvalidateSubsetIndex();
  SwitchTo(std::move(table));
  return true;
}

// Doing, undoing and loading all swap the table here, so that the labels cannot lag behind it. A
// labelStyle_ that changes along with the table must be set first, because Relabel reads it. The
// old table may live on in an undo entry.
void VORGridSetFeature::SwitchTo(std::shared_ptr<VORGridFaceTable> table) {
  std::shared_ptr<VORGridFaceTable> old = std::exchange(table_, std::move(table));
  if (old && old != table_) old->DropParkedObjects();
  Relabel();
}

void VORGridSetFeature::ReplaceTable(std::shared_ptr<VORGridFaceTable> table) {
  // The same faces again keep the faces handed out so far.
  if (SameFaces(*table, *table_)) return;
  std::shared_ptr<VORGridFaceTable> old = table_;
  // The entry keeps both tables: the one undone to and the one redone to.
  const std::size_t bytes = old->ApproximateBytes() + table->ApproximateBytes();
  // The other kinds keep nothing per face, so swapping the table is enough and Relabel derives the
  // labels again.
  if (labelStyle_.kind != VORGridLabelKind::Given) {
    Change([this, table] { SwitchTo(table); }, [this, old] { SwitchTo(old); }, bytes);
    return;
  }
  std::string note;
  // Given names are counted per face, so style and table change in one step. Apart, the list would
  // have the wrong length for the table after a single undo.
  VORGridLabelStyle before = labelStyle_;
  VORGridLabelStyle after = CarryGivenNames(before, *old, *table, note);
  Change(
      [this, table, after, note] {
        labelStyle_ = after;
        labelNote_ = note;
        SwitchTo(table);
      },
      [this, old, before] {
        labelStyle_ = before;
        // The note told of names moved by the edit, which no longer holds once it is undone.
        labelNote_.clear();
        SwitchTo(old);
      },
      bytes);
}

// Has to run after each change of the style or the table. For spec no labels are kept, and the
// memory of earlier ones is given back.
void VORGridSetFeature::Relabel() {
  if (labelStyle_.kind == VORGridLabelKind::Spec) {
    labels_.clear();
    labels_.shrink_to_fit();
    return;
  }
  // One label per face in position order; RenameFace relies on this when it replaces a single
  // entry.
  labels_ = labelStyle_.Apply(table_->Names());
}

// Gives the reason for a refusal, or an empty text when the style is taken or already set.
std::string VORGridSetFeature::SetLabelStyle(VORGridLabelStyle style) {
  // Texts that are not UTF-8 are read as Latin-1, as the faces' names are, so that the document
  // stays saveable.
  const auto utf8 = [](std::string& text) {
    if (!VORTextChecks::IsUtf8(text)) text = VORTextChecks::Utf8OrLatin1(text);
  };
  utf8(style.prefix);
  for (std::string& name : style.names) utf8(name);
  // Checks the converted texts, since these are what is kept and two names could become equal in
  // the conversion. Gaps are refused here, unlike in LoadLabelStyle.
  if (std::string refusal = style.Refusal(table_->Size()); !refusal.empty()) return refusal;
  // An equal style adds no undo step.
  if (style == labelStyle_) return std::string();
  VORGridLabelStyle before = labelStyle_;
  Change(
      [this, style] {
        labelStyle_ = style;
        Relabel();
      },
      [this, before] {
        labelStyle_ = before;
        Relabel();
      });
  // The note spoke of the names carried over by an earlier edit, not of this style.
  labelNote_.clear();
  return std::string();
}

// Needs the faces loaded first, because the style is checked against their number. Like LoadTable
// it records no undo step.
std::string VORGridSetFeature::LoadLabelStyle(VORGridLabelStyle style) {
  std::string refusal = style.Refusal(table_->Size(), VORGridLabelStyle::Gaps::Allowed);
  if (!refusal.empty()) return refusal;
  labelStyle_ = std::move(style);
  Relabel();
  return std::string();
}

// Only the origin counts as used; the direction is owned and is covered by DependsOn.
bool VORGridSetFeature::Uses(const VORFeature& other) const { return SameFeature(origin_, other); }

// Follows both branches of the axis: the origin and what it depends on, then the direction, what
// that uses and what its element depends on. The loop check in SetOrigin and the grid points'
// DependsOn build on this answer.
bool VORGridSetFeature::DependsOn(const VORFeature& other) const {
  if (Uses(other)) return true;
  if (VORFeature_var origin = origin_; origin && origin->DependsOn(other)) return true;
  VORFeature_var direction = direction_;
  if (!direction) return false;
  if (direction.get() == &other || direction->Uses(other)) return true;
  VORFeature_var element = direction_->GetElement();
  return element && element->DependsOn(other);
}

// Goes through SetOrigin, so losing the origin is a change that can be undone.
void VORGridSetFeature::ForgetLinksTo(const VORFeature& other) {
  if (SameFeature(origin_, other)) SetOrigin(VORISpecObject_var());
}

// Visits the direction only while this grid set is its owner.
void VORGridSetFeature::ForEachOwned(const std::function<void(VORFeature&)>& visit) {
  VORFeature_var owned = direction_;
  if (owned && owned->Owner() == this) visit(*owned);
}

// Writes origin and unit only on success. The vector's length does not matter, and an orientation
// of false turns it round: (0, 0, 5) then gives the unit (0, 0, -1). Grid points use the pair to
// build their planes.
bool VORGridSetFeature::GetAxis(VORMathPoint& origin, VORMathVector& unit) const {
  VORIZELPoint_var point = origin_;
  if (!point || !direction_ || !direction_->IsDefined()) return false;
  VORMathPoint where;
  // A negative status means failure; coordinates that are not finite are refused as well.
  if (point->GetCoordinates(where.x, where.y, where.z) < 0 || !VORIsFinite(where)) return false;
  VORMathVector vector;
  if (direction_->GetVector(vector.x, vector.y, vector.z) < 0 || !VORIsUsableVector(vector)) return false;
  const VORMathVector along = VORUnitOf(vector);
  double sign = orientation_ ? 1.0 : -1.0;
  origin = where;
  unit = VORMathVector(sign * along.x, sign * along.y, sign * along.z);
  return true;
}

const char* VORGridBubblesWord(VORGridBubbles bubbles) {
  switch (bubbles) {
    case VORGridBubbles::Both: return "both";
    case VORGridBubbles::Start: return "start";
    case VORGridBubbles::End: return "end";
    case VORGridBubbles::None: return "none";
  }
  // Reached only by a value outside the enumeration.
  return "both";
}

// Compares with the words VORGridBubblesWord writes, so reading and writing cannot drift apart. An
// unknown word leaves bubbles as it was.
bool VORGridBubblesFromWord(const std::string& word, VORGridBubbles& bubbles) {
  for (VORGridBubbles each : {VORGridBubbles::Both, VORGridBubbles::Start, VORGridBubbles::End, VORGridBubbles::None})
    if (word == VORGridBubblesWord(each)) {
      bubbles = each;
      return true;
    }
  return false;
}

// An unchanged value returns early and adds no undo step.
void VORGridSetFeature::SetBubbles(VORGridBubbles bubbles) {
  const VORGridBubbles before = bubbles_;
  if (bubbles == before) return;
  Change([this, bubbles] { bubbles_ = bubbles; }, [this, before] { bubbles_ = before; });
}

void VORGridSetFeature::SetDimensions(bool on) {
  if (on == dimensions_) return;
  Change([this, on] { dimensions_ = on; }, [this, on] { dimensions_ = !on; });
}

// The first and last positions are the extremes, as the table is sorted. Faces from -200 to 300
// give 250; a single face gives the smallest size, 50.
double VORGridSetFeature::DisplayHalfSize() const {
  constexpr double smallest = 50.0;
  const std::vector<double>& positions = table_->positions;
  if (positions.empty()) return smallest;
  return std::max(smallest, 0.5 * (positions.back() - positions.front()));
}

// Gives the same object for a face as long as that object is alive, so callers can compare what
// they hold. The table's slot is a plain pointer that keeps nothing alive. An index out of range
// gives an empty handle.
VORGridFaceObject_var VORGridSetFeature::FaceObject(std::size_t index) const {
  VORGridFaceTable& table = *table_;
  if (index >= table.Size()) return VORGridFaceObject_var();
  // The slots are created on the first request, so a large table costs nothing here until its
  // faces are asked for.
  if (table.faceObjects.size() != table.Size()) table.faceObjects.resize(table.Size(), nullptr);
  if (VORGridFaceObject* alive = table.faceObjects[index]) return VORGridFaceObject_var(alive);
  auto* face = new VORGridFaceObject(const_cast<VORGridSetFeature*>(this), table, index);
  table.faceObjects[index] = face;
  // Adopt takes over the reference the new object starts with.
  return VORGridFaceObject_var::Adopt(face);
}

VORISpecObject_var VORGridSetFeature::FaceSpecObject(std::size_t index) const {
  // The object is its own spec object: no interface needs to be looked up by name.
  return VORISpecObject_var::Adopt(static_cast<VORISpecObject*>(FaceObject(index).Detach()));
}

// Works as FaceObject does, with one slot per subset.
VORGridSubsetObject_var VORGridSetFeature::SubsetObject(std::size_t index) const {
  VORGridFaceTable& table = *table_;
  if (index >= table.prefixes.size()) return VORGridSubsetObject_var();
  if (table.subsetObjects.size() != table.prefixes.size()) table.subsetObjects.resize(table.prefixes.size(), nullptr);
  if (VORGridSubsetObject* alive = table.subsetObjects[index]) return VORGridSubsetObject_var(alive);
  auto* subset = new VORGridSubsetObject(const_cast<VORGridSetFeature*>(this), table, index);
  table.subsetObjects[index] = subset;
  return VORGridSubsetObject_var::Adopt(subset);
}

VORStatus VORGridSetFeature::RenameFace(std::size_t index, const std::string& name) {
  if (index >= table_->Size() || name.empty()) return VOR_E_INVALIDARG;
  std::string old = table_->Name(index);
  if (old == name) return VOR_S_OK;
  // The closures hold the table the rename was made on, so that doing and undoing reach that table
  // and not whichever is current.
  std::shared_ptr<VORGridFaceTable> table = table_;
  // A face without a given label is called by its command's name, which changes here.
  auto rename = [this, table, index](const std::string& text) {
    table->SetName(index, text);
    // names and labels_ have entries for the faces of table_, so index fits them only while the
    // renamed table is the current one.
    if (table == table_ && labelStyle_.kind == VORGridLabelKind::Given && labelStyle_.names[index].empty())
      labels_[index] = text;
  };
  Change([rename, name] { rename(name); }, [rename, old] { rename(old); });
  return VOR_S_OK;
}

// An undoable move that changes neither the face's position nor its name, so the labels need no
// update.
VORStatus VORGridSetFeature::MoveFaceToSubset(std::size_t index, std::uint32_t subset) {
  if (index >= table_->Size() || subset >= table_->prefixes.size()) return VOR_E_INVALIDARG;
  std::uint32_t old = table_->subsetOf[index];
  if (old == subset) return VOR_S_OK;
  std::shared_ptr<VORGridFaceTable> table = table_;
  // The face keeps its name, which no longer follows its new subset's pattern.
  const std::string name = table_->Name(index);
  auto place = [table, index, name](std::uint32_t value) {
    // The order matters: the name was read before the move, and it is set again once the new
    // subset is in place, because a face without a name of its own is called by its subset's
    // pattern. Undo takes the same steps with the old subset.
    table->subsetOf[index] = value;
    table->SetName(index, name);
    // The subset index is derived from subsetOf and would still list the face in its former
    // subset.
    table->InvalidateSubsetIndex();
  };
  Change([place, subset] { place(subset); }, [place, old] { place(old); });
  return VOR_S_OK;
}

// Gives the reason why the panel cannot open on this grid set, or an empty text when it can.
std::string VORGridSetFeature::EditRefusal(EditStart start) const {
  // The checks read the handles as the command reads them: an undefined or null direction is
  // still a direction, which an edition may change.
  const std::size_t subsets = table_->prefixes.size();
  const std::string tooMany = "it has " + std::to_string(subsets) + " subsets; the panel shows one or two";
  // A plain edit minds only the number of subsets; a missing origin or direction, or no subset at
  // all, does not stop it.
  if (start == EditStart::Edit) return subsets > 2 ? tooMany : std::string();
  // For another start the first failing check gives the reason, and only a grid set with an
  // origin, a direction and exactly one subset passes.
  if (!origin_) return "it has no origin";
  if (!direction_) return "it has no direction";
  if (subsets == 0) return "it has no subset";
  if (subsets > 2) return tooMany;
  if (subsets == 2) return "the subsets of its faces follow no pattern of a secondary step that the panel can show";
  return std::string();
}
