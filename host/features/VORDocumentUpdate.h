// VORDocumentUpdate: the document's recomputation of what depends on what. The document tells it
// every change it hears of; once a change is over (a step committed, undone or redone, a
// command's work taken back, a file read) it places again the grid points that depend on what
// changed, in dependency order (a grid point on a grid set whose origin is another grid point
// comes after that one), each once, and tells the observers of those that moved, broke or came
// back. Grid points are the only features with computed state: a grid set's faces are placed
// from its origin and direction whenever they are read. The work is proportional to what
// depends on the change: moving a grid set's origin places the points on that grid set; a change
// of a grid set's faces or names, which may change what every reference names, places them all.
#pragma once

#include "features/VORDocumentEvent.h"
#include "features/VORFeature.h"
#include "features/VORGridPointResolver.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class VORDocument;
class VORGridPointFeature;
class VORGridSetFeature;

class VORDocumentUpdate {
public:
  explicit VORDocumentUpdate(VORDocument& document);
  ~VORDocumentUpdate();
  VORDocumentUpdate(const VORDocumentUpdate&) = delete;
  VORDocumentUpdate& operator=(const VORDocumentUpdate&) = delete;

  // A change the document heard of.
  void Noted(VORDocumentEvent event, VORFeature& feature);
  // Every grid point of the document is to be placed (features that came in without events).
  void Everything();
  // Places what depends on the changes noted since the last run.
  void Run();
  // The resolver of the document's grid sets as they are (made again after they change).
  const VORGridPointResolver* Resolver();

private:
  enum class State { Stale, Placing, Done };
  void Settle(VORGridPointFeature& point);
  // The grid sets whose changes place the point again: those its references named.
  void Bind(VORGridPointFeature& point, std::vector<const VORGridSetFeature*> gridSets);
  void Unbind(VORGridPointFeature& point);
  void Stale(VORGridPointFeature& point);
  void StalePointsOn(const VORGridSetFeature& gridSet);

  VORDocument& document_;
  std::unique_ptr<VORGridPointResolver> resolver_;
  // The grid sets of the document.
  std::unordered_set<VORGridSetFeature*> gridSets_;
  // The grid points of the document, and those whose references name each grid set.
  std::unordered_set<VORGridPointFeature*> points_;
  std::unordered_map<const VORGridSetFeature*, std::unordered_set<VORGridPointFeature*>> pointsOn_;
  std::unordered_map<VORGridPointFeature*, std::vector<const VORGridSetFeature*>> watched_;
  // Noted since the last run: features other than grid sets, and whether a grid set changed.
  std::vector<VORFeature_var> pending_;
  std::unordered_set<const VORFeature*> pendingSet_;
  bool everything_ = false;
  bool running_ = false;
  // The run in progress: the grid points to place and how far each is.
  std::vector<VORGridPointFeature*> work_;
  std::unordered_map<VORGridPointFeature*, State> state_;
  std::unordered_map<const VORFeature*, std::vector<VORGridSetFeature*>> originOf_;
  std::vector<VORGridPointFeature*> moved_;
};
