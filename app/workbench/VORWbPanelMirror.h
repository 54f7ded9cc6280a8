// VORWbPanelMirror: the Qt face of a toolkit dialog box. It builds one real widget per toolkit
// widget of the box (frames laid out by their grid places and attachments, labels, editors,
// spinners, combos, lists, check and push buttons, parameter editors, selector fields) and the
// box's OK, Preview and Cancel buttons, then keeps them in step with the model: every change
// event of a toolkit widget is written to its Qt widget at once, and a change of the widget tree
// or of a layout is rebuilt at the next turn of the event loop.
//
// The mirror holds no state of its own: a user's gesture goes to the host's user-action entry for
// that widget (the entry a macro line uses), then the Qt widget shows what the model kept. Each
// gesture is also handed to the recorder as a macro line.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QGridLayout;
class QPushButton;
class QWidget;
class VORCallbackManager;
class VORDialog;
class VORKvxParmEditor;
class VORDlgDialog;
class VORDlgSelectorList;
class VORZELUISelector;

class VORWbPanelMirror : public QObject {
  Q_OBJECT

public:
  using Recorder = std::function<void(const std::string& line)>;
  // A right click in a selector field: the selector whose menus apply, where to open the menu.
  using ContextMenuHandler = std::function<void(VORZELUISelector* selector, QPoint globalPosition)>;

  explicit VORWbPanelMirror(QObject* parent = nullptr);
  ~VORWbPanelMirror() override;

  // Builds the Qt widgets of dialog; the answer (owned by the caller) holds them. Any earlier
  // dialog is let go first.
  QWidget* Build(VORDlgDialog* dialog);
  // Lets go of the dialog: no more events are followed (the Qt widgets stay with their owner).
  void Release();
  VORDlgDialog* Dialog() const { return dialog_; }

  // The Qt widget that shows a toolkit widget, or null.
  QWidget* WidgetOf(const VORDialog* model) const;
  // The Qt widget of the toolkit widget at path below the dialog ("FrmCommon/CmbCreationMode"),
  // or of the box's buttons "OK", "PREVIEW", "CANCEL".
  QWidget* WidgetAt(const std::string& path) const;
  // The selectors of the dialog whose field is shown (for the view's highlight and labels).
  std::vector<VORZELUISelector*> Selectors() const;

  void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }
  void SetContextMenuHandler(ContextMenuHandler handler) { contextMenu_ = std::move(handler); }

  // Runs a structure rebuild that is waiting (tests call it instead of spinning the event loop).
  void FlushStructure();

signals:
  // The dialog was destroyed by the host.
  void DialogGone();
  // A selector's feature or highlight changed (the view redraws its highlight).
  void SelectionsChanged();
  // OK or Preview turned on or off.
  void ButtonsChanged();

private:
  // The count of faces after the origin when model is the greyed count before it; null otherwise.
  static VORKvxParmEditor* MirroredCount(const VORDialog* model);
  // The count before the origin when model is the count after it; null otherwise.
  static VORDialog* BeforeCountOf(const VORDialog* model);

  struct Binding {
    VORDialog* model = nullptr;
    QWidget* widget = nullptr;
    bool container = false;
  };

  QWidget* MakeWidget(VORDialog* model, QWidget* parent);
  void BuildChildren(VORDialog* model, QWidget* widget);
  void Layout(VORDialog* container);
  void PlaceIntervalsButton(QWidget* frame, QGridLayout* grid, int columns);
  void Follow(VORDialog* model);
  void Forget(VORDialog* model);
  void OnEvent(VORDialog* model, const char* event);
  // Writes the model's state to its Qt widget; event (null: all) is the change that happened.
  void Sync(VORDialog* model, const char* event = nullptr);
  void SyncButtons();
  void ScheduleStructure(VORDialog* container);
  void Record(const std::string& line);
  std::string PathOf(const VORDialog* model) const;
  void Connect(VORDialog* model, QWidget* widget);
  // The widgets of container without a grid place, stacked below the placed ones from nextRow.
  void StackUnplaced(VORDialog* container, const std::vector<VORDialog*>& rest, QGridLayout* grid, int& nextRow,
                     int& columns);
  bool ConnectTyped(VORDialog* model, QWidget* widget);
  void ConnectChosen(VORDialog* model, QWidget* widget);
  void ConnectField(class VORDlgSelectorList* field, class VORWbSelectorField* widget);

  VORDlgDialog* dialog_ = nullptr;
  QPointer<QWidget> root_;
  QWidget* content_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* preview_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::map<const VORDialog*, Binding> bindings_;
  std::set<VORDialog*> structureWaiting_;
  bool structureScheduled_ = false;
  int syncing_ = 0;
  Recorder recorder_;
  ContextMenuHandler contextMenu_;
};
