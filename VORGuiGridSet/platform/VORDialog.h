// VORDialog: the base of every widget of the toolkit. A widget is a command whose father is its
// parent widget, so the notifications it sends travel up the widget tree and on to the command
// that owns the dialog.
//
// Ownership: a widget made with a parent belongs to that parent (the parent takes the creator's
// reference) and is destroyed with it. RequestDelayedDestruction detaches a widget from its parent
// and releases it at the end of the current transaction. A widget made without a parent belongs
// to its creator.
//
// Observability: every change of a widget's state is published once, and only when the state
// really changed, as an event of the widget's publisher (GetEventPublisher), with the widget as
// event data. A view (the workbench) subscribes to these events to mirror the model.
#pragma once

#include "VORCallbackManager.h"
#include "VORCommand.h"
#include "VORExport.h"
#include "VORListValVORUnicodeString.h"
#include "VORString.h"
#include "VORUnicodeString.h"

#include <initializer_list>
#include <vector>

class VORDialog;
class VORMetaClass;

// Declares the identity of a toolkit class whose meta-class derives from its base's meta-class
// (so IsAKindOf follows the class chain). The source defines MetaObject and GetMetaObject.
#define VOR_DECLARE_DIALOG_CLASS(Class)                \
public:                                                \
  static const char* ClassName() { return #Class; }    \
  static VORIID ClassId() { return VORIID{#Class}; }   \
  static VORMetaClass* MetaObject();                   \
  VORMetaClass* GetMetaObject() const override;

// Where a widget sits in its parent's grid.
struct VORDlgGridConstraints {
  int row = 0;
  int column = 0;
  int columns = 1;
  int rows = 1;
  int justification = 0;
  bool set = false;
};

// The two directions of tabulation attachments.
enum class VORDlgAxis { Horizontal, Vertical, Both };

// One tabulation attachment of a container: the widgets, in order, that are attached at a
// tabulation with an attachment kind.
struct VORDlgAttachment {
  VORDlgAxis axis = VORDlgAxis::Horizontal;
  int tabulation = 0;
  int kind = 0;
  std::vector<VORDialog*> widgets;
};

class VORHostAPI VORDialog : public VORCommand {
  VOR_DECLARE_DIALOG_CLASS(VORDialog)

public:
  // Event names published by widgets (event data: the VORDialog* that changed). Each widget kind
  // publishes the events of the state it holds.
  static constexpr const char* VisibilityChanged = "VisibilityChanged";
  static constexpr const char* SensitivityChanged = "SensitivityChanged";
  static constexpr const char* TitleChanged = "TitleChanged";
  static constexpr const char* LayoutChanged = "LayoutChanged";          // grid places, attachments, widths
  static constexpr const char* ChildrenChanged = "ChildrenChanged";      // a child added or removed
  static constexpr const char* TextChanged = "TextChanged";              // editor, selector field
  static constexpr const char* ValueChanged = "ValueChanged";            // spinner
  static constexpr const char* RangeChanged = "RangeChanged";            // spinner
  static constexpr const char* FormatChanged = "FormatChanged";          // spinner
  static constexpr const char* LinesChanged = "LinesChanged";            // combo, list: lines or cells
  static constexpr const char* ColumnsChanged = "ColumnsChanged";        // list: titles, widths, counts
  static constexpr const char* SelectionChanged = "SelectionChanged";    // combo, list
  static constexpr const char* StateChanged = "StateChanged";            // check button, selector field
  static constexpr const char* ButtonsChanged = "ButtonsChanged";        // dialog box: OK, Preview sensitivity

  VORDialog(VORDialog* parent, const VORString& name, int style = 0);
  ~VORDialog() override;

  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  VORDialog* GetParent() const { return parent_; }
  int GetStyle() const { return style_; }
  const std::vector<VORDialog*>& GetChildren() const { return children_; }
  // The direct child of that name, or null.
  VORDialog* FindChild(const VORString& name) const;
  // The widget found by walking the names of a path such as "FrmCommon/CmbCreationMode" down
  // from this widget (an empty path is this widget), or null.
  VORDialog* FindByPath(const VORString& path) const;
  // The names from below ancestor down to this widget, joined with separator ("" when this is
  // ancestor; the whole path from the root when ancestor is null or not an ancestor).
  VORString GetNamePath(const VORDialog* ancestor, char separator = '/') const;

  // Title: the text set by SetTitle, else the resource text looked up by the widget's name path
  // (see GetResourceFilename), else empty.
  VORUnicodeString GetTitle();
  void SetTitle(const VORUnicodeString& title);
  // The text the user reads on the widget: its title, unless the widget shows a text of its own
  // (an editor's text, a combo's selected line, a spinner's value, a selector's field).
  virtual VORUnicodeString GetShownText();

  // 2 shown, 4 hidden. Widgets start shown; dialog boxes start hidden.
  virtual void SetVisibility(int visibility);
  int GetVisibility() const { return visibility_; }
  // True when this widget and every ancestor up to its window are shown.
  bool IsShownOnScreen() const;
  // 8 sensitive, 16 insensitive.
  virtual void SetSensitivity(int sensitivity);
  int GetSensitivity() const { return sensitivity_; }
  // True when this widget and every ancestor are sensitive.
  bool IsEffectivelySensitive() const;

  // Layout. The grid place of this widget in its parent's grid.
  void SetGridConstraints(int row, int column, int columns, int rows, int justification);
  const VORDlgGridConstraints& GetGridConstraints() const { return grid_; }
  // Stretching columns and rows of this container's grid.
  void SetGridColumnResizable(int column, int resizable = 1);
  void SetGridRowResizable(int row, int resizable = 1);
  bool IsGridColumnResizable(int column) const;
  bool IsGridRowResizable(int row) const;
  // Tabulation attachments of this container: the widgets, in order, at a tabulation.
  void SetHorizontalAttachment(int tabulation, int kind, std::initializer_list<VORDialog*> widgets);
  void SetVerticalAttachment(int tabulation, int kind, std::initializer_list<VORDialog*> widgets);
  template <class... W>
  void SetHorizontalAttachment(int tabulation, int kind, W*... widgets) {
    SetHorizontalAttachment(tabulation, kind, {static_cast<VORDialog*>(widgets)...});
  }
  template <class... W>
  void SetVerticalAttachment(int tabulation, int kind, W*... widgets) {
    SetVerticalAttachment(tabulation, kind, {static_cast<VORDialog*>(widgets)...});
  }
  // Removes widget from this container's attachments of that axis (empty attachments go).
  void ResetAttachment(VORDialog* widget, VORDlgAxis axis = VORDlgAxis::Both);
  // Removes every attachment of that axis.
  void ResetAttachments(VORDlgAxis axis = VORDlgAxis::Both);
  const std::vector<VORDlgAttachment>& GetAttachments() const { return attachments_; }
  // Visible width of the widget's text, in characters (0: the toolkit's choice).
  void SetVisibleTextWidth(int characters);
  int GetVisibleTextWidth() const { return visibleTextWidth_; }

  // Resources. The resource file of a class at a level: level 0 (or below) is the class's own
  // file, a level n above 0 the base class's answer for level n - 1; null past the last base.
  // Dialog classes of a plug-in override it to name their own file.
  virtual const char* GetResourceFilename(int level = 0);
  // Looks key up in this widget's resource files, level 0 first, substituting /p1, /p2, ... by
  // the parameters. Answers 1 with text set when found, 0 (text untouched) when missing.
  int GetResourceValueFromKey(const VORString& key, VORUnicodeString& text,
                              const VORListValVORUnicodeString& parameters = VORListValVORUnicodeString());
  int GetResourceValueFromKey(const VORString& key, VORUnicodeString& text, const VORUnicodeString* parameters,
                              int count);

  // Detaches this widget from its parent and releases it when the current transaction ends.
  void RequestDelayedDestruction() override;

  // Publisher of this widget's change events.
  VORCallbackManager& GetEventPublisher() { return events_; }

  // Publisher of the toolkit's life events: "DialogCreated" when a widget is attached to its
  // parent, "DialogDestroyed" when it is being destroyed (event data: the VORDialog*). A
  // "DialogCreated" event comes from the base constructor: the widget is not fully built yet.
  static VORCallbackManager& GetToolkitPublisher();
  static constexpr const char* DialogCreated = "DialogCreated";
  static constexpr const char* DialogDestroyed = "DialogDestroyed";

protected:
  // Publishes event for this widget.
  void Publish(const char* event);
  // Sends notification up the tree, starting at the father, as a user's change would.
  void SendToFather(VORNotification* notification) { Send(notification, GetFather()); }
  // Sends notification up the tree starting at this widget itself (a dialog box's buttons: the
  // box may react to its own buttons before its father does).
  void SendFromHere(VORNotification* notification) { Send(notification, this); }
  // The visibility a widget starts with, set by a constructor without publishing (dialog boxes
  // and message boxes start hidden).
  void InitVisibility(int visibility) { visibility_ = visibility; }

private:
  void Send(VORNotification* notification, VORCommand* start);
  void AddChild(VORDialog* child);
  void RemoveChild(VORDialog* child);
  void Detach();
  void SetAttachment(VORDlgAxis axis, int tabulation, int kind, std::initializer_list<VORDialog*> widgets);
  void ForgetInLayout(VORDialog* widget);
  // Brings the back-references of the attached widgets in line after attachments_ changed from
  // the widgets of before.
  void SyncAttachedIn(const std::vector<VORDialog*>& before);
  std::vector<VORDialog*> AttachedWidgets() const;

  VORDialog* parent_ = nullptr;
  int style_ = 0;
  std::vector<VORDialog*> children_;  // each holds the reference its creator handed over
  VORUnicodeString title_;
  bool titleSet_ = false;
  int visibility_ = 2;
  int sensitivity_ = 8;
  VORDlgGridConstraints grid_;
  std::vector<int> resizableColumns_;
  std::vector<int> resizableRows_;
  std::vector<VORDlgAttachment> attachments_;
  // The containers whose attachments list this widget: they forget it when it is destroyed.
  std::vector<VORDialog*> attachedIn_;
  int visibleTextWidth_ = 0;
  bool sending_ = false;
  VORCallbackManager events_;

};
