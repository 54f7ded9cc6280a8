#include "features/VORDocumentUpdate.h"

#include "features/VORDocument.h"
#include "features/VORGridPointFeature.h"
#include "features/VORGridSetFeature.h"
#include "runtime/VORFlagScope.h"

#include <utility>

namespace {
// Without a cast that looks the class up: the update asks it of every point of a document.
VORGridPointFeature* AsGridPoint(VORFeature& feature) {
  if (feature.Kind() != VORFeatureKind::Point) return nullptr;
  auto& point = static_cast<VORPointFeature&>(feature);
  return point.IsOnGrid() ? static_cast<VORGridPointFeature*>(&point) : nullptr;
}

VORGridPointFeature* GridPointOf(const VORISpecObject_var& spec) {
  VORFeature_var feature = spec;
  return feature ? AsGridPoint(*feature) : nullptr;
}

// Whether feature places the grid set: its origin, its direction or the direction's element.
bool Places(const VORGridSetFeature& gridSet, const VORFeature& feature) {
  if (gridSet.Uses(feature)) return true;
  VORFeature_var direction = gridSet.Direction();
  return direction && (direction.get() == &feature || direction->Uses(feature));
}
}  // namespace

VORDocumentUpdate::VORDocumentUpdate(VORDocument& document) : document_(document) {}

VORDocumentUpdate::~VORDocumentUpdate() = default;

void VORDocumentUpdate::Noted(VORDocumentEvent event, VORFeature& feature) {
  // What the run itself tells the observers is no new change.
  if (running_) return;
  if (feature.Kind() == VORFeatureKind::GridSet) {
    // Faces, names, labels or the grid sets themselves: a reference may now name another face.
    resolver_.reset();
    everything_ = true;
    auto* gridSet = dynamic_cast<VORGridSetFeature*>(&feature);
    if (event == VORDocumentEvent::Added && gridSet) gridSets_.insert(gridSet);
    if (event != VORDocumentEvent::Removed) return;
    gridSets_.erase(gridSet);
    auto on = pointsOn_.find(gridSet);
    if (on == pointsOn_.end()) return;
    for (VORGridPointFeature* point : std::vector<VORGridPointFeature*>(on->second.begin(), on->second.end())) {
      Unbind(*point);
      point->ForgetGridSets();
    }
    return;
  }
  if (VORGridPointFeature* point = AsGridPoint(feature)) {
    if (event == VORDocumentEvent::Removed) {
      points_.erase(point);
      Unbind(*point);
      point->ForgetGridSets();
      return;
    }
    if (event == VORDocumentEvent::Added) points_.insert(point);
  }
  if (event == VORDocumentEvent::Renamed) return;
  if (pendingSet_.insert(&feature).second) pending_.push_back(VORFeature_var(&feature));
}

void VORDocumentUpdate::Everything() {
  points_.clear();
  pointsOn_.clear();
  watched_.clear();
  gridSets_.clear();
  for (const VORFeature_var& feature : document_.Features()) {
    if (VORGridPointFeature* point = AsGridPoint(*feature)) points_.insert(point);
    if (feature->Kind() != VORFeatureKind::GridSet) continue;
    if (auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get())) gridSets_.insert(gridSet);
  }
  everything_ = true;
}

const VORGridPointResolver* VORDocumentUpdate::Resolver() {
  if (!resolver_) resolver_ = VORGridPointResolver::Make(document_);
  return resolver_.get();
}

void VORDocumentUpdate::Run() {
  if (running_ || (!everything_ && pending_.empty())) return;
  const VORFlagScope running(running_);
  const bool everything = std::exchange(everything_, false);
  std::vector<VORFeature_var> pending = std::move(pending_);
  pending_.clear();
  pendingSet_.clear();
  if (points_.empty()) return;

  work_.clear();
  state_.clear();
  originOf_.clear();
  for (VORGridSetFeature* gridSet : gridSets_)
    if (VORFeature_var origin = gridSet->Origin()) originOf_[origin.get()].push_back(gridSet);
  if (everything) {
    // In tree order, so that the observers hear of the points in the order of the tree.
    for (const VORFeature_var& feature : document_.Features())
      if (VORGridPointFeature* point = AsGridPoint(*feature); point && points_.count(point)) Stale(*point);
  } else {
    for (const VORFeature_var& feature : pending) {
      if (VORGridPointFeature* point = AsGridPoint(*feature)) {
        if (points_.count(point)) Stale(*point);
        continue;
      }
      for (VORGridSetFeature* gridSet : gridSets_)
        if (Places(*gridSet, *feature)) StalePointsOn(*gridSet);
    }
  }
  moved_.clear();
  for (std::size_t i = 0; i < work_.size(); ++i) Settle(*work_[i]);
  std::vector<VORGridPointFeature*> moved = std::move(moved_);
  work_.clear();
  state_.clear();
  originOf_.clear();
  for (VORGridPointFeature* point : moved) document_.Notify(VORDocumentEvent::Changed, *point);
}

void VORDocumentUpdate::Stale(VORGridPointFeature& point) {
  if (!state_.emplace(&point, State::Stale).second) return;
  work_.push_back(&point);
  // The points on a grid set that this point places may move with it.
  if (auto placed = originOf_.find(&point); placed != originOf_.end())
    for (VORGridSetFeature* gridSet : placed->second) StalePointsOn(*gridSet);
}

void VORDocumentUpdate::StalePointsOn(const VORGridSetFeature& gridSet) {
  auto on = pointsOn_.find(&gridSet);
  if (on == pointsOn_.end()) return;
  for (VORGridPointFeature* point : std::vector<VORGridPointFeature*>(on->second.begin(), on->second.end()))
    Stale(*point);
}

void VORDocumentUpdate::Settle(VORGridPointFeature& point) {
  if (auto found = state_.find(&point); found == state_.end() || found->second != State::Stale) return;
  state_[&point] = State::Placing;
  const VORGridPointResolver* resolver = Resolver();
  if (!resolver) {
    state_[&point] = State::Done;
    return;
  }
  std::vector<VORResult<VORGridPlace>> places;
  std::vector<const VORGridSetFeature*> named;
  bool ownGrid = false;
  for (const std::string& reference : point.References()) {
    places.push_back(resolver->Find(reference));
    if (!places.back()) continue;
    named.push_back(places.back()->gridSet);
    // The grid set's origin is placed first when it is a grid point that moves in this run.
    VORGridPointFeature* origin = GridPointOf(places.back()->gridSet->Origin());
    if (!origin) continue;
    if (origin == &point) {
      ownGrid = true;
      continue;
    }
    auto state = state_.find(origin);
    if (state == state_.end()) continue;
    if (state->second == State::Placing) ownGrid = true;
    if (state->second == State::Stale) Settle(*origin);
  }
  const VORResult<VORGridPointPlacement> placement =
      ownGrid ? VORResult<VORGridPointPlacement>(VORFailure{"it lies on a grid set that it places itself"})
              : VORGridPointFeature::Meet(point.References(), places);
  const bool moved = point.Settle(placement);
  // Placed or not, the point is placed again when a grid set its references name moves (a
  // turn that made two of its faces parallel is undone, say).
  Unbind(point);
  Bind(point, std::move(named));
  state_[&point] = State::Done;
  if (moved) moved_.push_back(&point);
}

void VORDocumentUpdate::Bind(VORGridPointFeature& point, std::vector<const VORGridSetFeature*> gridSets) {
  for (const VORGridSetFeature* gridSet : gridSets) pointsOn_[gridSet].insert(&point);
  if (!gridSets.empty()) watched_[&point] = std::move(gridSets);
}

void VORDocumentUpdate::Unbind(VORGridPointFeature& point) {
  auto watched = watched_.find(&point);
  if (watched == watched_.end()) return;
  for (const VORGridSetFeature* gridSet : watched->second) {
    auto on = pointsOn_.find(gridSet);
    if (on == pointsOn_.end()) continue;
    on->second.erase(&point);
    if (on->second.empty()) pointsOn_.erase(on);
  }
  watched_.erase(watched);
}
