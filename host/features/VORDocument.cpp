/*
 * Keeps an ordered list of features together with an index of their names, and passes changes on
 * to the undo log, the updater and the observers. Insert and Remove work through InsertAt and
 * RemoveAt without telling anyone, then record how to reverse and repeat the change, and only then
 * call Notify; undo and redo run the same two helpers with telling switched on. Those helpers move
 * the list, the name index and the feature's document pointer together, so a new way of changing
 * the tree should go through them. When the undo log settles, the updater runs.
 */
#include "features/VORDocument.h"

#include "VORGuiBasicUtilitiesServices.h"
#include "VORMetaClass.h"
#include "VORPathElement.h"
#include "features/VORDocumentGeoFactory.h"
#include "features/VORDocumentUpdate.h"
#include "features/VORZELFeatureFactory.h"
#include "runtime/VORFlagScope.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {
// Never destroyed: a document still current when the program ends must not be torn down
// among the other statics, whose order is unknown (its features reach into other services).
VORDocument_var& CurrentDocument() {
  static VORDocument_var* current = new VORDocument_var();
  return *current;
}

struct CurrentObserver {
  int identifier;
  std::function<void()> observer;
};
std::vector<CurrentObserver>& CurrentObservers() {
  static std::vector<CurrentObserver> observers;
  return observers;
}

// The number n of a name "base.n", or 0 when the name is not of that form.
unsigned long long GeneratedNumber(const std::string& name, std::string_view base) {
  // With base "Point", the name "Point.12" has its dot at index 5 and its digits from index 6.
  // "Point." is refused here, as its 6 characters do not exceed the base plus dot.
  if (name.size() <= base.size() + 1 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.') return 0;
  const char* first = name.data() + base.size() + 1;
  const char* last = name.data() + name.size();
  unsigned long long number = 0;
  auto [end, error] = std::from_chars(first, last, number);
  // Both a number too large for the type and leftover text, as in "Point.3a", make the name an
  // ordinary one. "Point.0" also yields 0 and so counts as not generated.
  if (error != std::errc() || end != last) return 0;
  return number;
}
}  // namespace

VORDocument::VORDocument()
    : geoFactory_(VORNew<VORGeometricFactory, VORDocumentGeoFactory>()),
      featureFactory_(VORNew<VORIZELFactory, VORZELFeatureFactory>()),
      update_(std::make_unique<VORDocumentUpdate>(*this)) {
  // The test of update_ matters during destruction, where the updater is reset before the log is
  // cleared.
  undoLog_.AddSettledObserver([this] {
    if (update_) update_->Run();
  });
}

// The order matters: with the observers dropped first, nobody is called back into a half-destroyed
// document.
VORDocument::~VORDocument() {
  derived_.clear();
  observers_.clear();
  // It holds the grid sets' reading of references and points into the features.
  update_.reset();
  currentFeature_ = nullptr;
  // A feature can outlive the document through a handle held elsewhere, so its pointer back must
  // not be left dangling.
  for (const VORFeature_var& feature : features_) feature->SetDocument(nullptr);
  // The log goes before the features it may still hold, and it holds no link back to us.
  undoLog_.Clear();
  features_.clear();
}

VORStatus VORDocument::QueryInterface(const VORIID& iid, void** out) {
  if (!out) return VOR_E_INVALIDARG;
  if (Offer<VORDocument, VORIPrtPart, VORIPrtContainer>(this, iid, out)) return VOR_S_OK;
  return VORBaseUnknown::QueryInterface(iid, out);
}

VORMetaClass* VORDocument::GetMetaObject() const { return VORDocument::MetaObject(); }

VORBaseUnknown_var VORDocument::GetImpl(int level) const {
  if (level != 0) return VORBaseUnknown_var();
  return VORBaseUnknown_var(const_cast<VORDocument*>(this));
}

VORIPrtPart_var VORDocument::GetPart() const { return VORIPrtPart_var(const_cast<VORDocument*>(this)); }

// The plain pointer carries no reference for the caller: it is good only while the document stays
// current or a handle holds it.
VORDocument* VORDocument::Current() { return CurrentDocument().get(); }

// Setting the document that is already current does nothing, not even telling the observers.
// Otherwise the observers are told last, so that they find the new document, its log and the
// cleared working path in place.
void VORDocument::SetCurrent(const VORDocument_var& document) {
  if (CurrentDocument() == document) return;
  // The previous document may go with the assignment; its log must not stay current.
  VORUndoLog::SetCurrent(document ? &document->undoLog_ : nullptr);
  // A working path leads into the previous document.
  VORGuiBasicUtilitiesServices::SetWorkingPath(nullptr);
  CurrentDocument() = document;
  // The copy lets an observer subscribe or unsubscribe while being told. One that is removed
  // during the round is still called in that round.
  std::vector<CurrentObserver> observers = CurrentObservers();
  for (const CurrentObserver& entry : observers) entry.observer();
}

VORDocument_var VORDocument::MakeNewCurrent() {
  VORDocument_var document = VORNew<VORDocument, VORDocument>();
  SetCurrent(document);
  return document;
}

int VORDocument::ObserveCurrent(std::function<void()> observer) {
  static int next = 1;
  CurrentObservers().push_back({next, std::move(observer)});
  return next++;
}

void VORDocument::UnobserveCurrent(int identifier) {
  auto& observers = CurrentObservers();
  observers.erase(std::remove_if(observers.begin(), observers.end(),
                                 [identifier](const CurrentObserver& entry) { return entry.identifier == identifier; }),
                  observers.end());
}

// Works in three passes: check the given names, generate the missing ones, then change the tree. A
// refusal therefore leaves both the document and the feature as they were.
VORStatus VORDocument::Insert(const VORISpecObject_var& spec) {
  VORFeature_var feature(spec);
  if (!feature || feature->Document() || feature->Owner()) return VOR_E_INVALIDARG;
  // Names are checked before anything changes, for the feature and for what it owns.
  std::vector<VORFeature*> named{feature.get()};
  feature->ForEachOwned([&named](VORFeature& owned) { named.push_back(&owned); });
  for (std::size_t i = 0; i < named.size(); ++i) {
    const std::string name = named[i]->GetName().str();
    if (name.empty()) continue;
    if (IsNameTaken(name)) return VOR_E_INVALIDARG;
    // IsNameTaken knows only the names already in the document, so two entering features that
    // share a name are caught by comparing them with each other.
    for (std::size_t j = 0; j < i; ++j)
      if (named[j]->GetName().str() == name) return VOR_E_INVALIDARG;
  }
  for (VORFeature* each : named) {
    if (!each->GetName().IsEmpty()) continue;
    // A generated name also skips the names of the features entering with this one.
    std::string name = NextName(each->Kind());
    auto clashes = [&named, &name] {
      return std::any_of(named.begin(), named.end(), [&name](VORFeature* other) { return other->GetName().str() == name; });
    };
    // NextName does not see names set in this loop, because indexing comes later. If "Point.2" is
    // the highest in use and two unnamed points enter together, both are offered "Point.3"; the
    // second clashes and becomes "Point.4". The number grows at each turn, so the loop ends.
    while (clashes()) {
      std::string base(VORFeatureKindNameBase(each->Kind()));
      name = base + "." + std::to_string(GeneratedNumber(name, base) + 1);
    }
    each->SetNameUnchecked(name);
  }
  std::size_t position = features_.size();
  // Recorded before the observers are told: one that fails (out of memory) leaves a change the
  // undo log can take back.
  InsertAt(position, feature, false);
  // Both actions use the position, not a search, so they rely on the list having the same order at
  // replay as it had when the entry was made. A removal or an insertion before the end that went
  // unrecorded would make them hit another feature.
  Record(
      feature, [this, position] { RemoveAt(position); }, [this, position, feature] { InsertAt(position, feature); });
  Notify(VORDocumentEvent::Added, *feature);
  return VOR_S_OK;
}

// Names are not checked beforehand: everything is inserted and a duplicate is only reported. For
// the names A, B, A the third feature is returned, since the count of A was still 1 when the first
// was checked.
const VORFeature* VORDocument::Load(const std::vector<VORFeature_var>& features) {
  features_.reserve(features_.size() + features.size());
  byName_.reserve(byName_.size() + features.size());
  const VORFeature* twice = nullptr;
  // A name just indexed is counted while its bucket is still at hand: the reader needs no index
  // of its own to find a name used twice.
  auto check = [this, &twice](const VORFeature& feature) {
    if (!twice && byName_.count(feature.NameText()) > 1) twice = &feature;
  };
  {
    // The features come in without their events counting as changes; their grid points are all
    // placed at the next update.
    const VORFlagScope loading(loading_);
    // InsertAt still tells the observers of each feature; loading_ only keeps Notify from passing
    // the event to the updater.
    for (const VORFeature_var& feature : features) {
      InsertAt(features_.size(), feature);
      check(*feature);
      feature->ForEachOwned(check);
    }
  }
  update_->Everything();
  return twice;
}

// Only a top-level feature can be removed; an owned one leaves with its owner.
VORStatus VORDocument::Remove(const VORISpecObject_var& spec) {
  VORFeature_var feature(spec);
  if (!feature || feature->Document() != this || feature->Owner()) return VOR_E_INVALIDARG;
  auto found = std::find(features_.begin(), features_.end(), feature);
  if (found == features_.end()) return VOR_E_INVALIDARG;
  // Links may lead to something the feature owns as well as to the feature itself, so both are
  // gathered before the users are unlinked.
  std::vector<VORFeature*> leaving{feature.get()};
  feature->ForEachOwned([&leaving](VORFeature& owned) { leaving.push_back(&owned); });
  auto unlink = [&leaving](VORFeature& user) {
    for (VORFeature* gone : leaving)
      if (user.Uses(*gone)) user.ForgetLinksTo(*gone);
  };
  // Links are dropped before the feature is taken out, so anything ForgetLinksTo records comes
  // earlier in the log and undo puts the feature back before restoring the links. The iterator
  // found is used again below, which relies on this loop leaving features_ itself alone.
  for (const VORFeature_var& other : std::vector<VORFeature_var>(features_)) {
    if (other == feature) continue;
    unlink(*other);
    other->ForEachOwned(unlink);
  }
  std::size_t position = static_cast<std::size_t>(found - features_.begin());
  RemoveAt(position, false);
  Record(
      feature, [this, position, feature] { InsertAt(position, feature); }, [this, position] { RemoveAt(position); });
  Notify(VORDocumentEvent::Removed, *feature);
  return VOR_S_OK;
}

VORStatus VORDocument::Rename(VORFeature& feature, const std::string& name) {
  if (feature.Document() != this || name.empty()) return VOR_E_INVALIDARG;
  std::string old = feature.GetName().str();
  if (old == name) return VOR_S_OK;
  if (IsNameTaken(name, &feature)) return VOR_E_INVALIDARG;
  VORFeature* target = &feature;
  // UnindexName looks the feature up by its present name, so it has to run before the new name is
  // set; afterwards the old entry would no longer be found. The captured pointer stays valid in
  // the log because Record keeps a handle beside the actions.
  auto apply = [this, target](const std::string& value, bool tell) {
    UnindexName(*target);
    target->SetNameUnchecked(value);
    IndexName(*target);
    Touch();
    if (tell) Notify(VORDocumentEvent::Renamed, *target);
  };
  apply(name, false);
  Record(
      VORFeature_var(target), [apply, old] { apply(old, true); }, [apply, name] { apply(name, true); });
  Notify(VORDocumentEvent::Renamed, *target);
  return VOR_S_OK;
}

std::vector<VORFeature_var> VORDocument::FeaturesOfKind(VORFeatureKind kind) const {
  std::vector<VORFeature_var> result;
  for (const VORFeature_var& feature : features_)
    if (feature->Kind() == kind) result.push_back(feature);
  return result;
}

// A name normally has one entry and is answered from the index. Several entries arise when Load
// brought in a duplicate; the index has no tree order, so the features are then walked.
VORFeature_var VORDocument::Find(const std::string& name) const {
  VORFeature_var found;
  const auto count = byName_.count(name);
  if (count == 0) return found;
  if (count == 1) return VORFeature_var(byName_.find(name)->second);
  // The first of that name in tree order, as a walk of the tree finds it.
  ForEachName([&found, &name](const VORFeature& feature) {
    if (!found && feature.GetName().str() == name) found = VORFeature_var(const_cast<VORFeature*>(&feature));
  });
  return found;
}

bool VORDocument::Holds(const VORFeature& feature) const {
  return feature.Document() == this && Find(feature.GetName().str()).get() == &feature;
}

std::vector<std::string> VORDocument::UsersOf(const std::string& name) const {
  std::vector<std::string> users;
  const VORFeature_var feature = Find(name);
  if (!feature) return users;
  for (const VORFeature_var& other : Features()) {
    if (other == feature) continue;
    bool uses = other->Uses(*feature);
    // A use by an owned feature counts for the top-level feature around it, which is listed once
    // however many uses there are.
    other->ForEachOwned([&](VORFeature& owned) { uses = uses || owned.Uses(*feature); });
    if (uses) users.push_back(other->GetName().str());
  }
  return users;
}

// Passing the feature being renamed as except keeps its own entry from counting as a clash.
bool VORDocument::IsNameTaken(const std::string& name, const VORFeature* except) const {
  auto [first, last] = byName_.equal_range(name);
  for (auto it = first; it != last; ++it)
    if (it->second != except) return true;
  return false;
}

// The set is sorted, so its last element is the highest number. With "Point.2" and "Point.7" in
// use the answer is "Point.8"; gaps are not filled. A base without numbers starts at 1.
std::string VORDocument::NextName(VORFeatureKind kind) const {
  const std::string base(VORFeatureKindNameBase(kind));
  unsigned long long highest = 0;
  if (auto found = generated_.find(base); found != generated_.end() && !found->second.empty())
    highest = *found->second.rbegin();
  return base + "." + std::to_string(highest + 1);
}

namespace {
// The base and number of a generated name "base.n" (n > 0); false for any other name.
bool SplitGenerated(const std::string& name, std::string& base, unsigned long long& number) {
  // The last dot divides the name, so "A.B.5" gives the base "A.B" and the number 5. A name such
  // as ".5" has no base and is refused.
  const std::string::size_type dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  base = name.substr(0, dot);
  number = GeneratedNumber(name, base);
  return number != 0;
}
}  // namespace

void VORDocument::IndexName(VORFeature& feature) {
  const std::string& name = feature.NameText();
  if (name.empty()) return;
  byName_.emplace(name, &feature);
  std::string base;
  unsigned long long number = 0;
  if (!SplitGenerated(name, base, number)) return;
  // Names usually come in increasing order (a file, the next free name): the hint at the end
  // makes such an insertion constant time.
  std::multiset<unsigned long long>& numbers = generated_[base];
  // Equal numbers are kept separately, since "Point.7" and "Point.07" are different names that
  // both count as 7.
  numbers.insert(numbers.end(), number);
}

// Must be called while the feature still carries the name it was indexed under. The entry is
// matched by pointer, as another feature may share the name after a load.
void VORDocument::UnindexName(VORFeature& feature) {
  const std::string& name = feature.NameText();
  if (name.empty()) return;
  auto [first, last] = byName_.equal_range(name);
  for (auto it = first; it != last; ++it)
    if (it->second == &feature) {
      byName_.erase(it);
      break;
    }
  std::string base;
  unsigned long long number = 0;
  if (!SplitGenerated(name, base, number)) return;
  auto found = generated_.find(base);
  if (found == generated_.end()) return;
  // Erasing through the iterator removes a single copy; erasing by value would also drop the
  // number of another name that still uses it.
  if (auto one = found->second.find(number); one != found->second.end()) found->second.erase(one);
  if (found->second.empty()) generated_.erase(found);
}

void VORDocument::IndexTree(VORFeature& feature, bool add) {
  add ? IndexName(feature) : UnindexName(feature);
  feature.ForEachOwned([this, add](VORFeature& owned) { add ? IndexName(owned) : UnindexName(owned); });
}

VORPathElement* VORDocument::PathTo(const VORFeature& feature) const {
  std::vector<VORBaseUnknown_var> objects;
  // Walks from the feature up through its owners, putting each at the front, so the path reads
  // from the document down: document, owner, owned feature.
  for (const VORFeature* step = &feature; step; step = step->Owner())
    objects.insert(objects.begin(), VORBaseUnknown_var(const_cast<VORFeature*>(step)));
  objects.insert(objects.begin(), VORBaseUnknown_var(const_cast<VORDocument*>(this)));
  return new VORPathElement(std::move(objects));
}

int VORDocument::Observe(Observer observer) {
  observers_.push_back({nextObserver_, std::move(observer)});
  return nextObserver_++;
}

void VORDocument::Unobserve(int identifier) {
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [identifier](const ObserverEntry& entry) { return entry.identifier == identifier; }),
                   observers_.end());
}

void VORDocument::Update() {
  if (update_) update_->Run();
}

const VORGridPointResolver* VORDocument::GridResolver() { return update_->Resolver(); }

// The derived values go and the updater is informed before any observer runs, so an observer that
// asks the document a question does not get an answer kept from before the change.
void VORDocument::Notify(VORDocumentEvent event, VORFeature& feature) {
  Touch();
  if (update_ && !loading_) update_->Noted(event, feature);
  // An observer may unsubscribe (or subscribe) while it is told.
  std::vector<ObserverEntry> observers = observers_;
  for (const ObserverEntry& entry : observers) entry.observer(event, feature);
}

void VORDocument::Touch() {
  // One insertion passes here twice, once from InsertAt and once from Notify, so revisions should
  // be compared for being different and not used to count changes.
  ++revision_;
  derived_.clear();
}

// Keys are compared by address only. The shared pointer keeps the value alive for its holder even
// after a change clears the entry here.
std::shared_ptr<const void> VORDocument::Derived(const void* key) const {
  for (const DerivedEntry& entry : derived_)
    if (entry.key == key) return entry.value;
  return nullptr;
}

void VORDocument::KeepDerived(const void* key, std::shared_ptr<const void> value) const {
  for (DerivedEntry& entry : derived_)
    if (entry.key == key) {
      entry.value = std::move(value);
      return;
    }
  derived_.push_back({key, std::move(value)});
}

void VORDocument::Record(const VORFeature_var& keep, std::function<void()> undo, std::function<void()> redo,
                         std::size_t bytes) {
  // Replayed actions go through the same code as first-time changes; recording them again would
  // add entries for changes the log already holds.
  if (undoLog_.IsReplaying()) return;
  undoLog_.Record([keep, undo = std::move(undo)] { undo(); }, [keep, redo = std::move(redo)] { redo(); }, bytes);
}

void VORDocument::InsertAt(std::size_t position, const VORFeature_var& feature, bool tell) {
  // A position past the end means append: 9 in a list of 4 becomes 4.
  position = std::min(position, features_.size());
  features_.insert(features_.begin() + static_cast<std::ptrdiff_t>(position), feature);
  IndexTree(*feature, true);
  feature->SetDocument(this);
  Touch();
  if (tell) Notify(VORDocumentEvent::Added, *feature);
}

void VORDocument::RemoveAt(std::size_t position, bool tell) {
  if (position >= features_.size()) return;
  // This handle keeps the feature alive after its entry is erased, as the steps below still use
  // it.
  VORFeature_var feature = features_[position];
  features_.erase(features_.begin() + static_cast<std::ptrdiff_t>(position));
  IndexTree(*feature, false);
  feature->SetDocument(nullptr);
  Touch();
  // Undoing the removal does not make the feature current again, since InsertAt leaves
  // currentFeature_ alone.
  if (currentFeature_ == feature) currentFeature_ = nullptr;
  if (tell) Notify(VORDocumentEvent::Removed, *feature);
}

void VORDocument::ForEachName(const std::function<void(const VORFeature&)>& visit) const {
  for (const VORFeature_var& feature : features_) {
    visit(*feature);
    feature->ForEachOwned([&visit](VORFeature& owned) { visit(owned); });
  }
}
