// VORDocument: the part. It holds the named features in tree order, gives them unique names,
// records every change in its undo log and tells its observers what changed. One document is
// current: the one the user interface and the feature factory work on.
#pragma once

#include "VORExport.h"
#include "VORGeometricFactory.h"
#include "VORIPrtContainer.h"
#include "VORIPrtPart.h"
#include "VORISpecObject.h"
#include "VORIZELFactory.h"
#include "features/VORDocumentEvent.h"
#include "features/VORDocumentIdentity.h"
#include "features/VORFeature.h"
#include "features/VORFeatureKind.h"
#include "runtime/VORUndoLog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <set>
#include <unordered_map>

class VORDocumentUpdate;
class VORGridPointResolver;
class VORPathElement;

class VORHostAPI VORDocument : public virtual VORIPrtPart, public virtual VORIPrtContainer {
  VOR_DECLARE_INTERFACE(VORDocument)

  using Observer = std::function<void(VORDocumentEvent event, VORFeature& feature)>;

  VORDocument();
  ~VORDocument() override;

  VORStatus QueryInterface(const VORIID& iid, void** out) override;
  VORMetaClass* GetMetaObject() const override;

  VORBaseUnknown_var GetImpl(int level) const override;
  VORIPrtPart_var GetPart() const override;

  // The current document (null when there is none). Making a document current makes its undo
  // log the current one.
  static VORDocument* Current();
  static void SetCurrent(const VORHandle<VORDocument>& document);
  // Makes a new empty document and makes it current.
  static VORHandle<VORDocument> MakeNewCurrent();
  // Observers of the change of current document (a new or opened document).
  static int ObserveCurrent(std::function<void()> observer);
  static void UnobserveCurrent(int identifier);

  VORUndoLog& UndoLog() { return undoLog_; }
  // What tells this document from every other: random for a new document, read with an opened
  // one; it never changes with the document's content or name.
  const VORDocumentIdentity& Identity() const { return identity_; }
  void SetIdentity(const VORDocumentIdentity& identity) { identity_ = identity; }
  VORGeometricFactory_var GetGeoFactory() const { return geoFactory_; }
  VORIZELFactory_var GetFeatureFactory() const { return featureFactory_; }

  // Puts a feature that belongs to no document at the end of the tree, naming it (and what it
  // owns) when it has no name. VOR_E_INVALIDARG for an empty handle, a feature of some document,
  // or a name already taken.
  VORStatus Insert(const VORISpecObject_var& feature);
  // Takes a top-level feature out of the tree; every link other features had to it is dropped.
  VORStatus Remove(const VORISpecObject_var& feature);
  // Appends features read from a file, in order, without undo entries; they and the features
  // they own have names. Returns the first of them, in tree order, whose name was in use when it
  // came in (the document then holds a name twice and is only fit to be dropped), else null.
  const VORFeature* Load(const std::vector<VORFeature_var>& features);
  // Renames a feature of this document; VOR_E_INVALIDARG for an empty or taken name.
  VORStatus Rename(VORFeature& feature, const std::string& name);

  // The top-level features in tree order.
  const std::vector<VORFeature_var>& Features() const { return features_; }
  std::vector<VORFeature_var> FeaturesOfKind(VORFeatureKind kind) const;
  // The feature of that name: a top-level feature or one owned by it (a direction); empty when
  // there is none.
  VORFeature_var Find(const std::string& name) const;
  // The names of the top-level features that take their input from the feature of that name, in
  // tree order (a grid set uses its origin itself, and its direction's element through the
  // direction it owns): the ones to name before that feature is deleted.
  std::vector<std::string> UsersOf(const std::string& name) const;
  // Whether feature is in this document and the one its name leads to. A handle kept from earlier
  // (a script's) and acted on by its name is checked with it first, so that it never acts on
  // another feature given the same name since its own left.
  bool Holds(const VORFeature& feature) const;
  bool IsNameTaken(const std::string& name, const VORFeature* except = nullptr) const;
  // The next free generated name for a kind ("Point.3" after "Point.2"), one past the highest
  // number in use, so that undoing a creation gives the same name to the next one.
  std::string NextName(VORFeatureKind kind) const;

  // A new path from the document to feature, carrying one reference for the caller.
  VORPathElement* PathTo(const VORFeature& feature) const;

  // The feature the user works on; empty when none (or when it left the document).
  VORFeature_var CurrentFeature() const { return currentFeature_; }
  void SetCurrentFeature(const VORFeature_var& feature) { currentFeature_ = feature; }

  int Observe(Observer observer);
  void Unobserve(int identifier);
  void Notify(VORDocumentEvent event, VORFeature& feature);

  // Places again the grid points that depend on what changed since the last update. It runs by
  // itself once a change is over (a step committed, undone or redone, a command's work taken
  // back, a file read); a program calls it only to see the result of changes it has not
  // committed (a command's preview).
  void Update();
  // The reading of grid references for the document's grid sets as they are now; null when the
  // host has none. Kept until a grid set changes.
  const VORGridPointResolver* GridResolver();
  // Grows at every change: a feature put in, taken out, renamed or changed, undone or redone.
  std::uint64_t Revision() const { return revision_; }
  // What a layer above works out from the whole document (the grid references and their index
  // of face names), kept here under a key of that layer's own until the document changes, so
  // that every front end shares one copy instead of working it out at each call. Null when
  // nothing is kept under key or the document changed since.
  std::shared_ptr<const void> Derived(const void* key) const;
  void KeepDerived(const void* key, std::shared_ptr<const void> value) const;

  // Records a change that has just been made; keep stays alive as long as the entry. The
  // actions tell the observers themselves. Ignored while the log replays.
  void Record(const VORFeature_var& keep, std::function<void()> undo, std::function<void()> redo,
              std::size_t bytes = 0);

private:
  // tell: the observers are told (false: the caller tells them once the change is recorded).
  void InsertAt(std::size_t position, const VORFeature_var& feature, bool tell = true);
  void RemoveAt(std::size_t position, bool tell = true);
  void ForEachName(const std::function<void(const VORFeature&)>& visit) const;
  // The index of the names of the features in the document (top-level and owned), kept in step
  // with insertions, removals and renames, so that a name is checked or made in constant or
  // logarithmic time whatever the size of the document.
  void IndexName(VORFeature& feature);
  void UnindexName(VORFeature& feature);
  void IndexTree(VORFeature& feature, bool add);
  // A change: the revision grows and what was derived from the document goes.
  void Touch();

  std::vector<VORFeature_var> features_;
  std::unordered_multimap<std::string, VORFeature*> byName_;
  // For each name base ("Point"), the numbers n of the names "base.n" in use.
  std::unordered_map<std::string, std::multiset<unsigned long long>> generated_;
  VORFeature_var currentFeature_;
  VORUndoLog undoLog_;
  VORDocumentIdentity identity_ = VORDocumentIdentity::Random();
  VORGeometricFactory_var geoFactory_;
  VORIZELFactory_var featureFactory_;
  struct ObserverEntry {
    int identifier;
    Observer observer;
  };
  std::vector<ObserverEntry> observers_;
  int nextObserver_ = 1;
  std::unique_ptr<VORDocumentUpdate> update_;
  bool loading_ = false;
  std::uint64_t revision_ = 0;
  struct DerivedEntry {
    const void* key;
    std::shared_ptr<const void> value;
  };
  mutable std::vector<DerivedEntry> derived_;
};

using VORDocument_var = VORHandle<VORDocument>;
