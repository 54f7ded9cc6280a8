/*
 * Implements the base widget of the toolkit: a tree of parents and children with titles,
 * visibility, sensitivity and layout. Setters compare first and publish an event on the widget's
 * own callback manager when something changed, while creation and destruction are announced on a
 * shared one. Layout links are kept on both sides: a container names widgets in attachments_, and
 * those name the container in attachedIn_. Edits outside the destructor therefore take a snapshot
 * with AttachedWidgets, change attachments_, then call SyncAttachedIn. A title that was not set
 * comes from the resource files of the widget or its ancestors.
 */
#include "VORDialog.h"

#include "VORCleaner.h"
#include "VORDlgDialog.h"
#include "VORMetaClass.h"
#include "VORNotification.h"
#include "toolkit/VORResourceCatalog.h"

#include <algorithm>
#include <string>

VORMetaClass* VORDialog::MetaObject() {
  static VORMetaClass* meta = fct_RetrieveMetaObject("VORDialog", 0, VORCommand::MetaObject(), "", "", sizeof(VORDialog));
  return meta;
}
VORMetaClass* VORDialog::GetMetaObject() const { return VORDialog::MetaObject(); }

VORCallbackManager& VORDialog::GetToolkitPublisher() {
  // Allocated once and never deleted, so a widget destroyed during program exit still finds it.
  static auto* publisher = new VORCallbackManager();
  return *publisher;
}

VORDialog::VORDialog(VORDialog* parent, const VORString& name, int style)
    : VORCommand(parent, name), parent_(parent), style_(style) {
  // The parent publishes ChildrenChanged before DialogCreated goes out. During both events the
  // derived constructors have not run yet, so listeners see a plain VORDialog and virtual calls
  // resolve to this class.
  if (parent_) parent_->AddChild(this);
  GetToolkitPublisher().DispatchCallbacks(DialogCreated, this);
}

VORDialog::~VORDialog() {
  // Sent first, while parent, children and layout links are still in place. The derived part is
  // already gone, so listeners may use the pointer as a VORDialog only.
  GetToolkitPublisher().DispatchCallbacks(DialogDestroyed, this);
  // No container keeps a pointer to this widget in its attachments, and no attached widget
  // keeps one to this container.
  for (VORDialog* container : std::vector<VORDialog*>(attachedIn_)) container->ForgetInLayout(this);
  // The loop above walks a copy because ForgetInLayout ends in SyncAttachedIn, which erases
  // entries from this widget's attachedIn_. Here the opposite links go, before attachments_ is
  // emptied and the widgets can no longer be listed.
  for (VORDialog* widget : AttachedWidgets()) std::erase(widget->attachedIn_, this);
  attachments_.clear();
  // Children first, newest first, so that a child never outlives the widgets it was made after.
  std::vector<VORDialog*> children;
  // Emptying the member first means that nothing reached from a child's destruction finds a
  // half-released list here.
  children.swap(children_);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    VORDialog* child = *it;
    // With parent_ null the child's destructor skips RemoveChild on this dying widget, and a child
    // kept alive by another reference holds no dangling parent.
    child->parent_ = nullptr;
    child->SetFather(nullptr);
    child->Release();
  }
  // parent_ is null here when the widget was detached or when its parent is the one destroying it,
  // so the parent is told only if it still lists this widget.
  if (parent_) parent_->RemoveChild(this);
}

VORStatus VORDialog::QueryInterface(const VORIID& iid, void** out) {
  if (out && Offer<VORDialog, VORCommand>(this, iid, out)) return VOR_S_OK;
  return VORCommand::QueryInterface(iid, out);
}

// Takes no AddRef, yet the destructor calls Release once for each child: a child enters the list
// with a reference that the tree owns from then on.
void VORDialog::AddChild(VORDialog* child) {
  children_.push_back(child);
  Publish(ChildrenChanged);
}

// Does not call Release: the tree's reference passes to whoever removes the child. A widget that
// is not a child changes nothing and publishes nothing. LayoutChanged, if the child was attached
// here, comes before ChildrenChanged.
void VORDialog::RemoveChild(VORDialog* child) {
  auto found = std::find(children_.begin(), children_.end(), child);
  if (found == children_.end()) return;
  children_.erase(found);
  ForgetInLayout(child);
  Publish(ChildrenChanged);
}

// Lists a widget once even when several attachments hold it, for instance one horizontal and one
// vertical. SyncAttachedIn depends on this, as it compares sets of widgets rather than single
// attachments.
std::vector<VORDialog*> VORDialog::AttachedWidgets() const {
  std::vector<VORDialog*> widgets;
  for (const VORDlgAttachment& attachment : attachments_)
    for (VORDialog* widget : attachment.widgets)
      if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end()) widgets.push_back(widget);
  return widgets;
}

// Brings the back links in line with attachments_, given the widgets attached before the edit.
// With before {A, B} and after {B, C}, A loses this container, C gains it and B is left alone. A
// snapshot taken after the edit would leave A pointing here.
void VORDialog::SyncAttachedIn(const std::vector<VORDialog*>& before) {
  std::vector<VORDialog*> after = AttachedWidgets();
  auto contains = [](const std::vector<VORDialog*>& list, VORDialog* w) {
    return std::find(list.begin(), list.end(), w) != list.end();
  };
  for (VORDialog* widget : before)
    if (!contains(after, widget)) std::erase(widget->attachedIn_, this);
  for (VORDialog* widget : after)
    if (!contains(before, widget) && !contains(widget->attachedIn_, this)) widget->attachedIn_.push_back(this);
}

void VORDialog::ForgetInLayout(VORDialog* widget) {
  const std::vector<VORDialog*> attached = AttachedWidgets();
  bool changed = false;
  for (VORDlgAttachment& attachment : attachments_) {
    auto before = attachment.widgets.size();
    std::erase(attachment.widgets, widget);
    changed = changed || attachment.widgets.size() != before;
  }
  // Attachments left without widgets are dropped, which keeps the rule of SetAttachment that a
  // stored attachment holds at least one.
  std::erase_if(attachments_, [](const VORDlgAttachment& a) { return a.widgets.empty(); });
  SyncAttachedIn(attached);
  if (changed) Publish(LayoutChanged);
}

// Leaves the caller with the reference the tree held. The links upward are cut before RemoveChild
// publishes, so its listeners already see this widget without a parent.
void VORDialog::Detach() {
  if (!parent_) return;
  VORDialog* parent = parent_;
  parent_ = nullptr;
  SetFather(nullptr);
  parent->RemoveChild(this);
}

void VORDialog::RequestDelayedDestruction() {
  // The parent's reference goes to the cleaner with the widget; detached, the widget can no
  // longer be reached through the tree nor destroyed a second time with its parent.
  if (parent_) Detach();
  VORCleaner::DeleteOnTransactionEnd(this);
}

// Looks at direct children only; of several with the same name, the one added first is found.
VORDialog* VORDialog::FindChild(const VORString& name) const {
  for (VORDialog* child : children_)
    if (child->GetName() == name) return child;
  return nullptr;
}

// Walks down one name at a time. "Frm/Edt" finds "Frm" with the slash at 3, goes on from 4 and
// finds "Edt", where no slash is left. An empty path answers this widget; a leading or doubled
// slash gives an empty name and so null.
VORDialog* VORDialog::FindByPath(const VORString& path) const {
  const std::string& text = path.str();
  const VORDialog* current = this;
  size_t start = 0;
  while (current && start < text.size()) {
    size_t slash = text.find('/', start);
    std::string name = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (name.empty()) return nullptr;
    current = current->FindChild(VORString(name));
    if (slash == std::string::npos) break;
    start = slash + 1;
    if (start == text.size()) return nullptr;  // a trailing separator names nothing
  }
  return const_cast<VORDialog*>(current);
}

// The ancestor's own name is left out, so a widget asked for its path from itself gives an empty
// text. An ancestor that is not above this widget is never met, and the path then starts at the
// root.
VORString VORDialog::GetNamePath(const VORDialog* ancestor, char separator) const {
  std::vector<const VORDialog*> chain;
  for (const VORDialog* widget = this; widget && widget != ancestor; widget = widget->parent_) chain.push_back(widget);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += separator;
    path += (*it)->GetName().str();
  }
  return VORString(path);
}

VORUnicodeString VORDialog::GetTitle() {
  // A title set by hand wins even when it is empty.
  if (titleSet_) return title_;
  // The nearest owner whose resource files hold the key of this widget's name path answers.
  for (VORDialog* owner = this; owner; owner = owner->parent_) {
    // For Edt in Frm in Panel, the keys tried are "Title" in the files of Edt, "Edt.Title" in
    // those of Frm and "Frm.Edt.Title" in those of Panel.
    std::string path = GetNamePath(owner, '.').str();
    VORString key(path.empty() ? std::string("Title") : path + ".Title");
    VORUnicodeString text;
    if (owner->GetResourceValueFromKey(key, text)) return text;
  }
  return VORUnicodeString();
}

// A widget that shows a value instead of a title overrides this, as VORDlgSpinner does.
VORUnicodeString VORDialog::GetShownText() { return GetTitle(); }

void VORDialog::SetTitle(const VORUnicodeString& title) {
  // The first call publishes whatever the text, since it also ends the lookup in the resource
  // files.
  bool changed = !titleSet_ || !(title_ == title);
  title_ = title;
  titleSet_ = true;
  if (changed) Publish(TitleChanged);
}

void VORDialog::SetVisibility(int visibility) {
  // Values other than 2 and 4 are ignored; IsShownOnScreen counts 2 alone as visible.
  if (visibility != 2 && visibility != 4) return;
  if (visibility == visibility_) return;
  visibility_ = visibility;
  Publish(VisibilityChanged);
}

bool VORDialog::IsShownOnScreen() const {
  // A dialog box is a window of its own: whether it is open is not its content's visibility.
  for (const VORDialog* widget = this; widget; widget = widget->parent_) {
    // Tested before the visibility, so the dialog box's own visibility_ is left out as well as
    // that of everything above it.
    if (dynamic_cast<const VORDlgDialog*>(widget)) return true;
    if (widget->visibility_ != 2) return false;
  }
  return true;
}

void VORDialog::SetSensitivity(int sensitivity) {
  // Values other than 8 and 16 are ignored; IsEffectivelySensitive counts 8 alone as sensitive.
  if (sensitivity != 8 && sensitivity != 16) return;
  if (sensitivity == sensitivity_) return;
  sensitivity_ = sensitivity;
  Publish(SensitivityChanged);
}

// One insensitive ancestor is enough to answer false. Unlike IsShownOnScreen, the walk does not
// stop at a dialog box but goes up to the root.
bool VORDialog::IsEffectivelySensitive() const {
  for (const VORDialog* widget = this; widget; widget = widget->parent_)
    if (widget->sensitivity_ != 8) return false;
  return true;
}

void VORDialog::SetGridConstraints(int row, int column, int columns, int rows, int justification) {
  VORDlgGridConstraints grid{row, column, columns, rows, justification, true};
  // The set flag makes the first call count as a change even when its values equal those grid_
  // started with.
  if (grid_.set && grid_.row == row && grid_.column == column && grid_.columns == columns && grid_.rows == rows &&
      grid_.justification == justification)
    return;
  grid_ = grid;
  Publish(LayoutChanged);
}

namespace {
// Keeps an index at most once in the list and answers whether the list changed, which is what the
// callers publish on.
bool SetFlag(std::vector<int>& list, int index, int on) {
  bool present = std::find(list.begin(), list.end(), index) != list.end();
  if (on && !present) {
    list.push_back(index);
    return true;
  }
  if (!on && present) {
    std::erase(list, index);
    return true;
  }
  return false;
}
}  // namespace

void VORDialog::SetGridColumnResizable(int column, int resizable) {
  if (SetFlag(resizableColumns_, column, resizable)) Publish(LayoutChanged);
}

void VORDialog::SetGridRowResizable(int row, int resizable) {
  if (SetFlag(resizableRows_, row, resizable)) Publish(LayoutChanged);
}

bool VORDialog::IsGridColumnResizable(int column) const {
  return std::find(resizableColumns_.begin(), resizableColumns_.end(), column) != resizableColumns_.end();
}

bool VORDialog::IsGridRowResizable(int row) const {
  return std::find(resizableRows_.begin(), resizableRows_.end(), row) != resizableRows_.end();
}

// Null entries and the container itself are left out. If nothing remains, the call returns before
// any change, so an old attachment at that tabulation stays; removing one is the work of the Reset
// methods.
void VORDialog::SetAttachment(VORDlgAxis axis, int tabulation, int kind, std::initializer_list<VORDialog*> widgets) {
  VORDlgAttachment attachment{axis, tabulation, kind, {}};
  for (VORDialog* widget : widgets)
    if (widget && widget != this) attachment.widgets.push_back(widget);
  if (attachment.widgets.empty()) return;
  const std::vector<VORDialog*> attached = AttachedWidgets();
  // A new attachment at the same tabulation of the same axis replaces the old one.
  auto same = std::find_if(attachments_.begin(), attachments_.end(), [&](const VORDlgAttachment& a) {
    return a.axis == axis && a.tabulation == tabulation;
  });
  if (same != attachments_.end()) {
    // The comparison includes the order of the widgets, so the same widgets in another order count
    // as a change.
    if (same->kind == kind && same->widgets == attachment.widgets) return;
    *same = std::move(attachment);
  } else {
    attachments_.push_back(std::move(attachment));
  }
  SyncAttachedIn(attached);
  Publish(LayoutChanged);
}

void VORDialog::SetHorizontalAttachment(int tabulation, int kind, std::initializer_list<VORDialog*> widgets) {
  SetAttachment(VORDlgAxis::Horizontal, tabulation, kind, widgets);
}

void VORDialog::SetVerticalAttachment(int tabulation, int kind, std::initializer_list<VORDialog*> widgets) {
  SetAttachment(VORDlgAxis::Vertical, tabulation, kind, widgets);
}

// Takes one widget out of the attachments of an axis, or of both with Both. If it is still
// attached on the other axis, AttachedWidgets still lists it and its back link stays.
void VORDialog::ResetAttachment(VORDialog* widget, VORDlgAxis axis) {
  const std::vector<VORDialog*> attached = AttachedWidgets();
  bool changed = false;
  for (VORDlgAttachment& attachment : attachments_) {
    if (axis != VORDlgAxis::Both && attachment.axis != axis) continue;
    auto before = attachment.widgets.size();
    std::erase(attachment.widgets, widget);
    changed = changed || attachment.widgets.size() != before;
  }
  std::erase_if(attachments_, [](const VORDlgAttachment& a) { return a.widgets.empty(); });
  SyncAttachedIn(attached);
  if (changed) Publish(LayoutChanged);
}

void VORDialog::ResetAttachments(VORDlgAxis axis) {
  // Must come before the erase, because afterwards the dropped widgets could not be found to clear
  // their back links.
  const std::vector<VORDialog*> attached = AttachedWidgets();
  auto before = attachments_.size();
  std::erase_if(attachments_, [axis](const VORDlgAttachment& a) { return axis == VORDlgAxis::Both || a.axis == axis; });
  SyncAttachedIn(attached);
  if (attachments_.size() != before) Publish(LayoutChanged);
}

void VORDialog::SetVisibleTextWidth(int characters) {
  if (characters < 0 || characters == visibleTextWidth_) return;
  visibleTextWidth_ = characters;
  Publish(LayoutChanged);
}

// Null from level 1 on ends the search through the levels in GetResourceValueFromKey.
const char* VORDialog::GetResourceFilename(int level) { return level <= 0 ? "VORDialog" : nullptr; }

// Answers 1 and fills text from the first file that holds the key, or answers 0 and leaves text as
// it was.
int VORDialog::GetResourceValueFromKey(const VORString& key, VORUnicodeString& text,
                                       const VORListValVORUnicodeString& parameters) {
  std::vector<std::string> values;
  values.reserve(static_cast<size_t>(parameters.Size()));
  for (const VORUnicodeString& p : parameters) values.push_back(p.str());
  std::vector<std::string> seen;
  // The levels run from the class's own file to its first base's; the bound only guards against
  // an override that never answers null.
  for (int level = 0; level < 64; ++level) {
    const char* name = GetResourceFilename(level);
    if (!name || !*name) break;
    // A name already searched is skipped without ending the loop, so levels that answer the same
    // file cost one lookup and the bases after them are still reached.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.emplace_back(name);
    std::string found;
    if (VORResourceCatalog::Instance().Find(name, key.str(), found, values)) {
      text = VORUnicodeString(std::move(found));
      return 1;
    }
  }
  return 0;
}

int VORDialog::GetResourceValueFromKey(const VORString& key, VORUnicodeString& text,
                                       const VORUnicodeString* parameters, int count) {
  VORListValVORUnicodeString list;
  // A null array or a count of zero or less gives an empty list, and the text is then looked up
  // without parameters.
  for (int i = 0; parameters && i < count; ++i) list.Append(parameters[i]);
  return GetResourceValueFromKey(key, text, list);
}

void VORDialog::Publish(const char* event) { events_.DispatchCallbacks(event, this); }

void VORDialog::Send(VORNotification* notification, VORCommand* start) {
  // A notification sent while another from this widget is travelling is dropped, not queued.
  if (!notification || sending_) return;
  // A reaction that sets this widget again with the notify flag does not start itself again.
  // The extra reference keeps this widget alive should a reaction release it during the travel.
  // Both are undone also when a reaction throws (out of memory), so that the widget still sends.
  struct Sending {
    VORDialog& widget;
    explicit Sending(VORDialog& w) : widget(w) {
      widget.AddRef();
      widget.sending_ = true;
    }
    ~Sending() {
      // The flag is cleared before Release, since Release may destroy the widget.
      widget.sending_ = false;
      widget.Release();
    }
  } sending(*this);
  // The guard's destructor runs after this call and may delete this widget, so no code that uses
  // members may follow.
  SendNotification(start, notification);
}
