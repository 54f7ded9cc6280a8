/*
 * Mirrors a toolkit dialog as Qt widgets and keeps the two in step. Build makes the root, a
 * scrolled content area and the three buttons, then walks the dialog's tree; a widget made on the
 * way gets a binding, event subscriptions, signal connections and a first Sync. From then on the
 * toolkit holds the truth: user input is handed to it, recorded when accepted, and Sync writes its
 * state back to Qt. Changes of structure are gathered and worked off at the next turn of the event
 * loop. The shared state is bindings_, from toolkit widget to Qt widget.
 */
#include "VORWbPanelMirror.h"

#include "VORDialog.h"
#include "VORDlgCheckButton.h"
#include "VORDlgCombo.h"
#include "VORDlgDialog.h"
#include "VORDlgEditor.h"
#include "VORDlgFrame.h"
#include "VORDlgLabel.h"
#include "VORDlgMultiList.h"
#include "VORDlgNotify.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORDlgStyles.h"
#include "VORGuiDlgSeparatorWithLabel.h"
#include "VORWbListModel.h"
#include "VORWbApplication.h"
#include "VORWbParmEditor.h"
#include "VORWbSelectorField.h"
#include "VORWbSpinBox.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "knowledge/VORKvxParmEditor.h"
#include "macro/VORMacroGridTextLines.h"
#include "macro/VORMacroLineWriter.h"
#include "toolkit/VORCommandPrompts.h"
#include "toolkit/VORUserActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Follow subscribes to these for each widget it is given. An event missing here would not reach
// OnEvent, and the Qt side would keep showing the old state after it.
const char* const Events[] = {VORDialog::VisibilityChanged, VORDialog::SensitivityChanged, VORDialog::TitleChanged,
                              VORDialog::LayoutChanged,     VORDialog::ChildrenChanged,    VORDialog::TextChanged,
                              VORDialog::ValueChanged,      VORDialog::RangeChanged,       VORDialog::FormatChanged,
                              VORDialog::LinesChanged,      VORDialog::ColumnsChanged,     VORDialog::SelectionChanged,
                              VORDialog::StateChanged,      VORDialog::ButtonsChanged};

QString Q(const VORUnicodeString& text) { return QString::fromUtf8(text.c_str()); }

// Toolkit widgets that are not part of the box's face: message boxes and the hidden dialog of a
// file box have windows of their own.
bool IsShownElsewhere(const VORDialog* model) {
  // The panel's own dialog would match as well, but Build binds it directly, without this test.
  return dynamic_cast<const VORDlgNotify*>(model) || dynamic_cast<const VORDlgDialog*>(model);
}

// The search starts at the parent, so a direction frame is not its own answer. The nearest frame
// above wins; null means that the widget is not inside a direction.
VORZELUIFrameDirection* DirectionFrameAbove(const VORDialog* model) {
  for (VORDialog* up = model ? model->GetParent() : nullptr; up; up = up->GetParent())
    if (auto* frame = dynamic_cast<VORZELUIFrameDirection*>(up)) return frame;
  return nullptr;
}
}  // namespace

VORWbPanelMirror::VORWbPanelMirror(QObject* parent) : QObject(parent) {
  // This publisher is shared by the whole toolkit, so the end of widgets outside the panel is
  // heard too; Forget ignores those without a binding. Forget still calls the widget's publisher
  // and parent, so the event has to come while these can be used.
  VORDialog::GetToolkitPublisher().Subscribe(
      this, VORDialog::DialogDestroyed,
      [this](VORCallbackManager*, const char*, void* data, VORCBArg) { Forget(static_cast<VORDialog*>(data)); },
      nullptr);
}

VORWbPanelMirror::~VORWbPanelMirror() {
  Release();
  // Release drops the subscriptions on the single widgets, this the one on the shared publisher;
  // left in place, its callback would hold a dead this.
  VORDialog::GetToolkitPublisher().RemoveAllCallbacksOf(this);
}

// Cuts the ties to the toolkit and leaves the Qt widgets standing. Clearing dialog_ is what makes
// the three buttons of a released panel do nothing, as their handlers test it first.
void VORWbPanelMirror::Release() {
  for (auto& [model, binding] : bindings_) {
    binding.model->GetEventPublisher().RemoveAllCallbacksOf(this);
    // The Qt widgets may outlive the toolkit's: their lists stop reading it.
    if (auto* view = qobject_cast<QTreeView*>(binding.widget))
      if (auto* lines = qobject_cast<VORWbListModel*>(view->model())) lines->Forget();
  }
  bindings_.clear();
  // A flush that is already queued still runs, but it finds nothing waiting and just clears its
  // flag.
  structureWaiting_.clear();
  dialog_ = nullptr;
  content_ = nullptr;
  ok_ = preview_ = cancel_ = nullptr;
  root_ = nullptr;
}

// The returned root has no parent, so the caller takes it over. A null dialog still releases the
// previous panel, then gives null.
QWidget* VORWbPanelMirror::Build(VORDlgDialog* dialog) {
  Release();
  if (!dialog) return nullptr;
  dialog_ = dialog;
  auto* root = new QWidget;
  root->setObjectName(QString::fromUtf8(dialog->GetName().c_str()));
  root_ = root;
  auto* layout = new QVBoxLayout(root);
  auto* scroll = new QScrollArea(root);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  content_ = new QWidget;
  content_->setObjectName("Content");
  scroll->setWidget(content_);
  layout->addWidget(scroll, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = new QPushButton(Q(dialog->GetButtonTitle(VORDlgButton::OK)), root);
  preview_ = new QPushButton(Q(dialog->GetButtonTitle(VORDlgButton::Preview)), root);
  cancel_ = new QPushButton(Q(dialog->GetButtonTitle(VORDlgButton::Cancel)), root);
  ok_->setObjectName("OK");
  preview_->setObjectName("PREVIEW");
  cancel_->setObjectName("CANCEL");
  ok_->setDefault(true);
  for (QPushButton* button : {ok_, preview_, cancel_}) buttons->addWidget(button);
  layout->addLayout(buttons);
  // A result of 0 or more means that the press was accepted, and only then is it recorded. Nothing
  // of the dialog is used after the press, which may end it. The two handlers below keep to the
  // same order.
  connect(ok_, &QPushButton::clicked, this, VORWbApplication::Guarded([this] {
    if (!dialog_) return;
    if (VORUserActions::PressOK(dialog_) >= 0) Record(VORMacroLineWriter("ok"));
  }));
  connect(preview_, &QPushButton::clicked, this, VORWbApplication::Guarded([this] {
    if (!dialog_) return;
    if (VORUserActions::PressPreview(dialog_) >= 0) Record(VORMacroLineWriter("preview"));
  }));
  connect(cancel_, &QPushButton::clicked, this, VORWbApplication::Guarded([this] {
    if (!dialog_) return;
    if (VORUserActions::PressCancel(dialog_) >= 0) Record(VORMacroLineWriter("cancel"));
  }));

  // The dialog is bound to the content area, not to the root: Layout deletes and rebuilds the
  // layout of the bound widget, which would take the three buttons out of place. It also means
  // that a greyed dialog greys its content and leaves Cancel usable.
  bindings_[dialog] = Binding{dialog, content_, true};
  Follow(dialog);
  BuildChildren(dialog, content_);
  Layout(dialog);
  Sync(dialog);
  return root;
}

void VORWbPanelMirror::BuildChildren(VORDialog* model, QWidget* widget) {
  for (VORDialog* child : model->GetChildren()) {
    // Skipping what is already bound lets FlushStructure call this again after a change: only the
    // new children get widgets.
    if (IsShownElsewhere(child) || bindings_.count(child)) continue;
    MakeWidget(child, widget);
  }
}

// The first matching test wins, so a type that derives from another has to be tested before it.
// Sync and the Connect functions cast the widget statically after tests of the same kinds; a
// changed order or Qt class here has to be carried over to them.
QWidget* VORWbPanelMirror::MakeWidget(VORDialog* model, QWidget* parent) {
  QWidget* widget = nullptr;
  bool container = false;
  if (dynamic_cast<VORKvxParmEditor*>(model)) {
    widget = new VORWbParmEditor(parent);
  } else if (dynamic_cast<VORDlgSelectorList*>(model)) {
    auto* field = new VORWbSelectorField(parent);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    widget = field;
  } else if (dynamic_cast<VORDlgLabel*>(model)) {
    widget = new QLabel(parent);
  } else if (dynamic_cast<VORGuiDlgSeparatorWithLabel*>(model)) {
    widget = new QWidget(parent);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 4, 0, 0);
    auto* title = new QLabel(widget);
    // Sync finds the label by this name when it writes the separator's title.
    title->setObjectName("Title");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* rule = new QFrame(widget);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    row->addWidget(title);
    row->addWidget(rule, 1);
  } else if (dynamic_cast<VORDlgEditor*>(model)) {
    widget = new QLineEdit(parent);
  } else if (dynamic_cast<VORDlgSpinner*>(model)) {
    widget = new VORWbSpinBox(parent);
  } else if (dynamic_cast<VORDlgCombo*>(model)) {
    widget = new QComboBox(parent);
  } else if (auto* multiList = dynamic_cast<VORDlgMultiList*>(model)) {
    auto* list = new QTreeView(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setUniformRowHeights(true);
    list->setMinimumHeight(110);
    // The view owns this Qt model, but the model reads the toolkit's list, which may end first.
    // That is why Release and Forget both tell it to stop reading.
    list->setModel(new VORWbListModel(multiList, list));
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the list's width: there is nothing to scroll to sideways.
    list->header()->setMinimumSectionSize(20);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget = list;
  } else if (dynamic_cast<VORDlgCheckButton*>(model)) {
    widget = new QCheckBox(parent);
  } else if (dynamic_cast<VORDlgPushButton*>(model)) {
    widget = new QPushButton(parent);
  } else if (auto* frame = dynamic_cast<VORDlgFrame*>(model);
             frame && !frame->GetTitle().IsEmpty() && !dynamic_cast<VORZELUIFrameDirection*>(model)) {
    // Decided once, when the widget is made: a frame that gets its title later stays a plain one
    // and does not show it.
    widget = new QGroupBox(parent);
    container = true;
  } else {
    // Takes whatever matched no test above: frames without a title, direction frames and kinds not
    // known here. Being containers, they still have their children built.
    auto* plain = new QFrame(parent);
    widget = plain;
    container = true;
  }
  widget->setObjectName(QString::fromUtf8(model->GetName().c_str()));
  widget->setProperty("vorPath", QString::fromStdString(PathOf(model)));
  // What the widget is for, from the resource texts; a field adds what it holds (Sync).
  const QString tip = QString::fromStdString(VORCommandPrompts::Tip(model->GetName().c_str()));
  widget->setProperty("vorTip", tip);
  if (!tip.isEmpty()) widget->setToolTip(tip);
  // The binding has to exist before Layout and Sync run below, since both look the widget up in
  // bindings_ and do nothing when it is missing.
  bindings_[model] = Binding{model, widget, container};
  Follow(model);
  Connect(model, widget);
  if (container) {
    BuildChildren(model, widget);
    Layout(model);
  }
  Sync(model);
  return widget;
}

void VORWbPanelMirror::Follow(VORDialog* model) {
  // The callbacks capture the bare model pointer, but are registered under this, so that Forget
  // and Release can drop them together with RemoveAllCallbacksOf.
  for (const char* event : Events)
    model->GetEventPublisher().Subscribe(
        this, event, [this, model](VORCallbackManager*, const char* name, void*, VORCBArg) { OnEvent(model, name); },
        nullptr);
}

void VORWbPanelMirror::Forget(VORDialog* model) {
  auto found = bindings_.find(model);
  if (found == bindings_.end()) return;
  if (model == dialog_) {
    QPointer<QWidget> root = root_;
    // The end of the dialog takes the whole mirror down. The bindings go first, so that whoever
    // handles DialogGone finds no pointer to the ending dialog here; the Qt widgets are left
    // standing.
    Release();
    emit DialogGone();
    return;
  }
  model->GetEventPublisher().RemoveAllCallbacksOf(this);
  // Copied out before the erase below, which makes found invalid.
  QWidget* widget = found->second.widget;
  if (auto* view = qobject_cast<QTreeView*>(widget))
    if (auto* lines = qobject_cast<VORWbListModel*>(view->model())) lines->Forget();
  bindings_.erase(found);
  structureWaiting_.erase(model);
  // The widget may be the sender of the signal being handled: it goes at the next turn.
  widget->hide();
  widget->setParent(nullptr);
  widget->deleteLater();
  // Qt widgets below it go with it; their toolkit widgets announce their own end.
  if (model->GetParent()) ScheduleStructure(model->GetParent());
}

void VORWbPanelMirror::OnEvent(VORDialog* model, const char* event) {
  // As a std::string the name is compared by its text; two C strings would be compared by their
  // addresses.
  const std::string name = event;
  if (name == VORDialog::ChildrenChanged) {
    // The tree may be in the middle of a change when this event comes, so the new children are
    // looked at later, not here.
    ScheduleStructure(model);
    return;
  }
  if (name == VORDialog::LayoutChanged) {
    ScheduleStructure(model);
    // A widget's grid place is read when its parent is laid out, its attachments and resizable
    // columns when it is laid out itself. The event does not say which of them changed, so both
    // are scheduled.
    if (model->GetParent()) ScheduleStructure(model->GetParent());
    return;
  }
  Sync(model, event);
  // A selector's feature shows in its field's text; its 3D label is its title.
  if (name == VORDialog::StateChanged || name == VORDialog::TextChanged || name == VORDialog::TitleChanged)
    emit SelectionsChanged();
}

void VORWbPanelMirror::ScheduleStructure(VORDialog* container) {
  // An unbound container needs no entry: if it gets a widget later, MakeWidget builds its children
  // and its layout then.
  if (!bindings_.count(container)) return;
  structureWaiting_.insert(container);
  // However many changes come before the next turn of the event loop, one flush handles them. Ten
  // children added to one frame give one entry in the set and one timer.
  if (structureScheduled_) return;
  structureScheduled_ = true;
  // With this as its context the timer does not fire once the mirror is gone.
  QTimer::singleShot(0, this, &VORWbPanelMirror::FlushStructure);
}

void VORWbPanelMirror::FlushStructure() {
  structureScheduled_ = false;
  while (!structureWaiting_.empty()) {
    VORDialog* container = *structureWaiting_.begin();
    // The entry is taken out before the work, so a container scheduled again while it is being
    // built is not lost. The loop starts from begin() each time because the set may change
    // meanwhile.
    structureWaiting_.erase(structureWaiting_.begin());
    auto found = bindings_.find(container);
    // The container may have been forgotten since it was scheduled. Leaves arrive here too, as a
    // layout event schedules the widget itself whatever its kind; the separator has a row layout
    // of its own, which Layout would delete.
    if (found == bindings_.end() || !found->second.container) continue;
    BuildChildren(container, found->second.widget);
    Layout(container);
  }
}

namespace {

// A widget's cell in its container's grid.
struct Place {
  QWidget* widget;
  int row, column, rows, columns;
  Qt::Alignment alignment;
};

// True for a field itself and for a frame with a field at any depth, so that frames around a field
// are widened as well.
bool HoldsField(QWidget* placed) {
  return qobject_cast<VORWbSelectorField*>(placed) || placed->findChild<VORWbSelectorField*>();
}

void WidenFields(std::vector<Place>& places, int columns) {
  // A feature's field takes the rest of its row, so that it shows whole names: the cells beside
  // it when they are free, else the push buttons there ("Coordinates...", "Reverse Direction") go
  // to a row of their own below it, on the right, and the rows after move down.
  for (std::size_t f = 0; f < places.size(); ++f) {
    if (!HoldsField(places[f].widget) || places[f].rows != 1) continue;
    // Read afresh for each field: an earlier one may have pushed this one down a row.
    const int row = places[f].row;
    bool onlyButtons = true, anyButton = false;
    for (const Place& other : places) {
      // A neighbour counts when one of its rows meets the field's and it begins at the field's
      // column or further right. One that reaches down from a row above has more than one row, so
      // it is no movable button and the field keeps its size.
      if (&other == &places[f] || other.row > row || other.row + other.rows <= row) continue;
      if (other.column < places[f].column) continue;
      anyButton = true;
      onlyButtons = onlyButtons && qobject_cast<QPushButton*>(other.widget) && other.rows == 1;
    }
    if (!onlyButtons) continue;
    if (!anyButton) {
      // With nothing beside it, a field at column 1 of 4 gets 4 - 1 = 3 columns.
      places[f].columns = columns - places[f].column;
      continue;
    }
    // With three columns, a label at column 0, the field at 1, a button at 2 and another label in
    // the next row: the button moves down one row, still in column 2 but aligned right, the next
    // label moves down as well, and the field gets 3 - 1 = 2 columns.
    for (Place& other : places) {
      if (&other == &places[f]) continue;
      if (other.row > row) {
        ++other.row;
      } else if (other.row == row && other.column > places[f].column) {
        ++other.row;
        other.alignment = Qt::AlignRight;
      }
    }
    places[f].columns = columns - places[f].column;
  }
}

void AlignLabelsWithFields(std::vector<Place>& places) {
  // A label beside a frame that holds a field (the direction's, with its buttons and its
  // coordinates below it) stands on the field's line, not in the middle of the frame.
  for (Place& label : places) {
    auto* text = qobject_cast<QLabel*>(label.widget);
    if (!text) continue;
    for (const Place& other : places) {
      if (other.row != label.row || other.column <= label.column) continue;
      // A field that stands directly beside the label is no frame and needs no shift; the search
      // goes on to the next neighbour.
      if (qobject_cast<VORWbSelectorField*>(other.widget)) continue;
      auto* field = other.widget->findChild<VORWbSelectorField*>();
      if (!field) continue;
      // The field's line starts below the top margins of the layouts between the frame and it.
      int top = 0;
      // Climbs from the field to the frame, adding the top margin of each layout passed. A field
      // in a selector's frame inside the direction's frame, both with the 4 that Layout sets,
      // gives 8. The inner frames must have been laid out before, as MakeWidget does by finishing
      // a child before its parent.
      for (QWidget* inside = field; inside && inside != other.widget; inside = inside->parentWidget())
        if (const QWidget* outside = inside->parentWidget(); outside && outside->layout())
          top += outside->layout()->contentsMargins().top();
      label.alignment = Qt::AlignLeft | Qt::AlignTop;
      // Half the difference in height centres the label on the field's line: 24 for the field and
      // 16 for the label add 4 to a top of 8, giving 12. A label taller than the field adds
      // nothing.
      text->setContentsMargins(0, top + std::max(0, (field->sizeHint().height() - text->sizeHint().height()) / 2), 0, 0);
      break;
    }
  }
}

void StretchColumns(QGridLayout* grid, VORDialog* container, int columns) {
  // A column that holds a feature's field takes the width the panel has: the field shows whole
  // names where it can (and their middle elided where it cannot).
  std::set<int> fieldColumns;
  // Read back from the finished grid, so that the widgets moved by WidenFields and those stacked
  // by StackUnplaced count where they really stand.
  for (int index = 0; index < grid->count(); ++index) {
    QWidget* placed = grid->itemAt(index)->widget();
    if (!placed || !HoldsField(placed)) continue;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // A field across several columns points to no single one to stretch, so it is left out.
    if (columnSpan == 1) fieldColumns.insert(column);
  }
  for (int c = 0; c < columns; ++c)
    if (container->IsGridColumnResizable(c) || fieldColumns.count(c)) grid->setColumnStretch(c, 1);
}

}  // namespace

void VORWbPanelMirror::Layout(VORDialog* container) {
  auto found = bindings_.find(container);
  if (found == bindings_.end()) return;
  QWidget* widget = found->second.widget;
  // A QWidget accepts a new layout only when it has none, so the old one goes first. Deleting a
  // layout does not delete the widgets in it; they are placed again below.
  delete widget->layout();
  auto* grid = new QGridLayout(widget);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);

  int nextRow = 0;
  int columns = 1;
  std::vector<VORDialog*> rest;
  std::vector<Place> places;
  for (VORDialog* child : container->GetChildren()) {
    // Children that are shown elsewhere have no binding and get no cell. The test also keeps
    // bindings_[child] below from adding an empty entry.
    if (!bindings_.count(child)) continue;
    const VORDlgGridConstraints& place = child->GetGridConstraints();
    if (!place.set) {
      rest.push_back(child);
      continue;
    }
    places.push_back({bindings_[child].widget, place.row, place.column, std::max(1, place.rows), std::max(1, place.columns), {}});
    // Spans below 1 count as 1: a child at column 2 with a span of 0 needs 2 + 1 = 3 columns.
    columns = std::max(columns, place.column + std::max(1, place.columns));
  }
  // Needs the final number of columns, so it waits for the loop above. It comes before the labels'
  // alignment because it moves widgets between rows, and that step compares rows.
  WidenFields(places, columns);
  AlignLabelsWithFields(places);
  for (const Place& place : places) {
    grid->addWidget(place.widget, place.row, place.column, place.rows, place.columns, place.alignment);
    nextRow = std::max(nextRow, place.row + place.rows);
  }
  // Starts at the first free row and moves nextRow and columns on, so the stretching below sees
  // the stacked widgets too.
  StackUnplaced(container, rest, grid, nextRow, columns);
  StretchColumns(grid, container, columns);
  // The empty row after the last one takes the spare height, which keeps the panel's rows together
  // at the top. Inner frames do not get one.
  if (container == dialog_) grid->setRowStretch(nextRow, 1);
  if (container->GetName().str() == "_FrmCartSemiReg") PlaceIntervalsButton(widget, grid, columns);
}

void VORWbPanelMirror::StackUnplaced(VORDialog* container, const std::vector<VORDialog*>& rest, QGridLayout* grid,
                                     int& nextRow, int& columns) {
  // Widgets without a grid place stack in the order of the container's first vertical attachment,
  // then in the order they were made; those sharing a horizontal attachment share a row.
  std::vector<VORDialog*> order;
  for (const VORDlgAttachment& attachment : container->GetAttachments()) {
    if (attachment.axis == VORDlgAxis::Horizontal) continue;
    for (VORDialog* attached : attachment.widgets)
      if (std::find(rest.begin(), rest.end(), attached) != rest.end() &&
          std::find(order.begin(), order.end(), attached) == order.end())
        order.push_back(attached);
    break;
  }
  for (VORDialog* child : rest)
    if (std::find(order.begin(), order.end(), child) == order.end()) order.push_back(child);
  std::set<VORDialog*> placed;
  // With a, b and c unplaced, and b and c sharing a horizontal attachment, a gets a row across all
  // columns, and b and c get columns 0 and 1 of the next. When the loop comes to c it is already
  // placed and is skipped.
  for (VORDialog* child : order) {
    if (placed.count(child)) continue;
    std::vector<VORDialog*> row{child};
    for (const VORDlgAttachment& attachment : container->GetAttachments()) {
      if (attachment.axis != VORDlgAxis::Horizontal) continue;
      if (std::find(attachment.widgets.begin(), attachment.widgets.end(), child) == attachment.widgets.end()) continue;
      // The row is filled again in the attachment's order. It cannot stay empty, since child
      // itself is in the attachment, in rest and not yet placed.
      row.clear();
      for (VORDialog* attached : attachment.widgets)
        if (std::find(rest.begin(), rest.end(), attached) != rest.end() && !placed.count(attached))
          row.push_back(attached);
      break;
    }
    if (row.size() == 1) {
      // Spans the columns known so far; a wider row further down does not stretch it afterwards.
      grid->addWidget(bindings_[child].widget, nextRow, 0, 1, std::max(columns, 1));
    } else {
      for (std::size_t c = 0; c < row.size(); ++c) grid->addWidget(bindings_[row[c]].widget, nextRow, static_cast<int>(c));
      columns = std::max(columns, static_cast<int>(row.size()));
    }
    for (VORDialog* done : row) placed.insert(done);
    ++nextRow;
  }
}

void VORWbPanelMirror::PlaceIntervalsButton(QWidget* frame, QGridLayout* grid, int columns) {
  // The workbench's own button beside the semi-regular list, in the row the frame leaves free
  // above it: intervals typed as a spacing text, laid in through the frame's own Add button.
  auto* button = frame->findChild<QPushButton*>("BtnIntervalsFromText", Qt::FindDirectChildrenOnly);
  // Layout runs again after each change of structure, while the button stays a child of the frame.
  // So it is made and connected once, and later runs only put it into the new grid.
  if (!button) {
    button = new QPushButton(tr("Intervals from text..."), frame);
    button->setObjectName("BtnIntervalsFromText");
    button->setToolTip(tr("Add intervals written as text: N*S or S each, \"|\" at the origin "
                          "(2*600 | 8*700 4*750 650)"));
    connect(button, &QPushButton::clicked, this, VORWbApplication::Guarded([this, button] {
      bool accepted = false;
      const QString text = QInputDialog::getText(button->window(), tr("Intervals from text"),
                                                 tr("Intervals, outward from the ends of the list\n"
                                                    "(N*S or S each, \"|\" at the origin):"),
                                                 QLineEdit::Normal, QString(), &accepted);
      // Tested after the modal box, because the dialog may have ended while it was open.
      if (!accepted || !dialog_) return;
      const std::string typed = text.toStdString();
      std::string error;
      // A refused text shows the host's error box, which is recorded with the line.
      if (VORMacroGridTextLines::ApplyIntervals(dialog_, typed, error) != VORMacroGridTextLines::VORIntervalsOutcome::Unreachable)
        Record(VORMacroLineWriter("intervals").Word(typed));
    }));
  }
  grid->addWidget(button, 3, 0, 1, std::max(columns, 1), Qt::AlignRight);
}

namespace {
// The two counts of the regular modes' frame, by their widget names.
constexpr const char* kCountAfter = "SpnNbFacesAftOrg";
constexpr const char* kCountBefore = "SpnNbFacesBfrOrg";

VORDialog* Sibling(const VORDialog* model, const char* name) {
  if (!model->GetParent()) return nullptr;
  for (VORDialog* child : model->GetParent()->GetChildren())
    if (child != model && std::string(child->GetName().c_str()) == name) return child;
  return nullptr;
}
}  // namespace

// Can be asked of any parameter field: the answer is null unless the widget is the count before
// the origin and its sibling, the count after it, is a parameter editor.
VORKvxParmEditor* VORWbPanelMirror::MirroredCount(const VORDialog* model) {
  if (std::string(model->GetName().c_str()) != kCountBefore) return nullptr;
  return dynamic_cast<VORKvxParmEditor*>(Sibling(model, kCountAfter));
}

VORDialog* VORWbPanelMirror::BeforeCountOf(const VORDialog* model) {
  if (std::string(model->GetName().c_str()) != kCountAfter) return nullptr;
  return Sibling(model, kCountBefore);
}

// Writes the toolkit widget's state to its Qt widget and does nothing for an unbound one. The list
// alone looks at event, to spare itself a reload; a null event means that anything may have
// changed.
void VORWbPanelMirror::Sync(VORDialog* model, const char* event) {
  auto found = bindings_.find(model);
  if (found == bindings_.end()) return;
  QWidget* widget = found->second.widget;
  // Keeps what is written here from being taken for the user's input: the Qt widget sends no
  // signals until this function returns.
  const QSignalBlocker blocker(widget);
  // A count, not a flag: Sync calls itself for the count before the origin, and the end of the
  // inner call must not clear the outer one's mark.
  ++syncing_;
  if (model == dialog_) {
    // The dialog's widget is only the content area inside the root, so the dialog's visibility is
    // not applied to it.
    SyncButtons();
  } else {
    widget->setVisible(model->GetVisibility() != VORDlg::Hidden);
  }
  widget->setEnabled(model->GetSensitivity() != VORDlg::Insensitive);

  if (auto* parm = dynamic_cast<VORKvxParmEditor*>(model)) {
    auto* editor = static_cast<VORWbParmEditor*>(widget);
    editor->SetLabel(Q(parm->GetLabelText()));
    // A greyed count of faces before the origin is the mirror of the count after it (the
    // symmetric modes build that many): it shows what will be built, not the value it keeps for
    // the asymmetric modes.
    VORKvxParmEditor* mirrored = model->GetSensitivity() == VORDlg::Insensitive ? MirroredCount(model) : nullptr;
    editor->SetText(Q(mirrored ? mirrored->GetText() : parm->GetText()));
    editor->SetArrows(parm->HasSpinner());
    // The other field may be showing this one's text, so it has to be written again when this one
    // changes. The recursion ends there, as BeforeCountOf gives null for the count before the
    // origin.
    if (VORDialog* before = BeforeCountOf(model)) Sync(before);
  } else if (auto* field = dynamic_cast<VORDlgSelectorList*>(model)) {
    auto* qfield = static_cast<VORWbSelectorField*>(widget);
    if (qfield->text() != Q(field->GetFieldText())) qfield->setText(Q(field->GetFieldText()));
    const QString tip = qfield->property("vorTip").toString();
    const QString held = Q(field->GetFieldText());
    qfield->setToolTip(held.isEmpty() ? tip : (tip.isEmpty() ? held : held + "\n" + tip));
    qfield->SetHighlighted(field->IsHighlighted());
  } else if (dynamic_cast<VORDlgLabel*>(model)) {
    static_cast<QLabel*>(widget)->setText(Q(model->GetTitle()));
  } else if (dynamic_cast<VORGuiDlgSeparatorWithLabel*>(model)) {
    if (auto* title = widget->findChild<QLabel*>("Title")) title->setText(Q(model->GetTitle()));
  } else if (auto* editor = dynamic_cast<VORDlgEditor*>(model)) {
    auto* line = static_cast<QLineEdit*>(widget);
    // QLineEdit::setText moves the cursor to the end and drops the selection and the undo history,
    // so an equal text is left alone.
    if (line->text() != Q(editor->GetText())) line->setText(Q(editor->GetText()));
    line->setReadOnly(editor->IsReadOnly());
    // Cleared even when the text was left alone: the editingFinished handler takes a set flag to
    // mean that the user typed something.
    line->setModified(false);
  } else if (auto* spinner = dynamic_cast<VORDlgSpinner*>(model)) {
    auto* box = static_cast<VORWbSpinBox*>(widget);
    box->SetFormat(QString::fromLatin1(spinner->GetFormat().c_str()));
    // The range goes in before the value, since a Qt spin box clamps a value to the range it has
    // at that moment.
    box->setRange(spinner->GetMinimum(), spinner->GetMaximum());
    box->setSingleStep(spinner->GetStep());
    box->setValue(spinner->GetValue());
    // The text is written anew even when the value is the same: the format may have changed.
    box->Line()->setText(box->textFromValue(spinner->GetValue()));
  } else if (auto* combo = dynamic_cast<VORDlgCombo*>(model)) {
    auto* box = static_cast<QComboBox*>(widget);
    QStringList lines;
    for (int i = 0; i < combo->GetLineCount(); ++i) lines << Q(combo->GetLine(i));
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    // Refilling loses the combo's current line, so it is done only when the lines differ; the
    // index is written in both cases.
    if (lines != shown) {
      box->clear();
      box->addItems(lines);
    }
    box->setCurrentIndex(combo->GetSelect());
  } else if (auto* list = dynamic_cast<VORDlgMultiList*>(model)) {
    auto* view = static_cast<QTreeView*>(widget);
    auto* lines = static_cast<VORWbListModel*>(view->model());
    // Lines and titles are read from the list when shown; only the selection is written here.
    if (event == nullptr || std::string(event) != VORDialog::SelectionChanged) lines->Reload();
    QItemSelection selection;
    std::vector<int> selected(static_cast<std::size_t>(list->GetSelectCount()));
    list->GetSelect(selected.data(), static_cast<int>(selected.size()));
    // The selection runs from the first to the last column, because selectedRows, which the
    // handler asks, reports a row only when all its columns are selected.
    for (int line : selected)
      selection.select(lines->index(line, 0), lines->index(line, lines->columnCount() - 1));
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  } else if (auto* check = dynamic_cast<VORDlgCheckButton*>(model)) {
    auto* box = static_cast<QCheckBox*>(widget);
    box->setText(Q(model->GetTitle()));
    box->setChecked(check->IsTicked());
  } else if (dynamic_cast<VORDlgPushButton*>(model)) {
    static_cast<QPushButton*>(widget)->setText(Q(model->GetTitle()));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(Q(model->GetTitle()));
  }
  // Has to be reached on every path: a return added between the increment and here would leave the
  // count raised, and the list's handler would ignore the user from then on.
  --syncing_;
}

void VORWbPanelMirror::SyncButtons() {
  if (!dialog_ || !ok_) return;
  const bool ok = dialog_->GetOKSensitivity() != VORDlg::Insensitive;
  const bool preview = dialog_->GetPREVIEWSensitivity() != VORDlg::Insensitive;
  // ButtonsChanged goes out only for a real change. Cancel follows no sensitivity and is not
  // touched.
  if (ok == ok_->isEnabled() && preview == preview_->isEnabled()) return;
  ok_->setEnabled(ok);
  preview_->setEnabled(preview);
  emit ButtonsChanged();
}

void VORWbPanelMirror::Record(const std::string& line) {
  if (recorder_) recorder_(line);
}

std::string VORWbPanelMirror::PathOf(const VORDialog* model) const {
  return model->GetNamePath(dialog_).str();
}

void VORWbPanelMirror::Connect(VORDialog* model, QWidget* widget) {
  // ConnectTyped gives false for the kinds it does not handle, and ConnectChosen then tries its
  // own. Labels, separators and frames match neither and stay unconnected.
  if (!ConnectTyped(model, widget)) ConnectChosen(model, widget);
}

// The widgets the user types or steps a value in.
bool VORWbPanelMirror::ConnectTyped(VORDialog* model, QWidget* widget) {
  using W = VORMacroLineWriter;
  // Worked out once, while the dialog is there, and copied into the handlers, which then need no
  // lookup to record.
  const std::string path = PathOf(model);
  // The sign becomes a word: -3 steps are written as down with 3.
  const auto spin = [path](int steps) {
    return W("spin").Word(path).Keyword(steps > 0 ? "up" : "down").Integer(std::abs(steps));
  };
  if (auto* parm = dynamic_cast<VORKvxParmEditor*>(model)) {
    auto* editor = static_cast<VORWbParmEditor*>(widget);
    connect(editor, &VORWbParmEditor::Typed, this, VORWbApplication::Guarded([this, parm, path](const QString& text) {
      // What is recorded is the value the editor holds after taking the text, not the text itself.
      // A refused text is not recorded, and the Sync below puts the editor's own text back.
      if (parm->TypeText(VORUnicodeString(text.toStdString())) >= 0) Record(W("set").Word(path).Number(parm->GetValue()));
      Sync(parm);
    }));
    connect(editor, &VORWbParmEditor::Stepped, this, VORWbApplication::Guarded([this, parm, spin](int clicks) {
      if (parm->StepBy(clicks) >= 0) Record(spin(clicks));
      Sync(parm);
    }));
  } else if (auto* editor = dynamic_cast<VORDlgEditor*>(model)) {
    auto* line = static_cast<QLineEdit*>(widget);
    connect(line, &QLineEdit::editingFinished, this, VORWbApplication::Guarded([this, editor, line, path] {
      // editingFinished also comes when the focus merely leaves the field; without typing there is
      // nothing to hand over.
      if (!line->isModified()) return;
      // Cleared before the text is handed over, since a box opened by that call can take the focus
      // and send editingFinished a second time.
      line->setModified(false);
      const std::string text = line->text().toStdString();
      if (VORUserActions::TypeText(editor, VORUnicodeString(text)) >= 0) Record(W("type").Word(path).Word(text));
      Sync(editor);
    }));
  } else if (auto* spinner = dynamic_cast<VORDlgSpinner*>(model)) {
    auto* box = static_cast<VORWbSpinBox*>(widget);
    // The coordinates sub-panel is recorded as a whole when its OK is pressed.
    const bool inCoordinates = model->GetParent() && model->GetParent()->GetName().str() == "FrmCoords";
    connect(box, &VORWbSpinBox::Stepped, this, VORWbApplication::Guarded([this, spinner, spin, inCoordinates](int steps) {
      if (VORUserActions::StepSpinner(spinner, steps) >= 0 && !inCoordinates) Record(spin(steps));
      Sync(spinner);
    }));
    connect(box, &QAbstractSpinBox::editingFinished, this, VORWbApplication::Guarded([this, spinner, box, path, inCoordinates] {
      const double value = box->valueFromText(box->Line()->text());
      // An unchanged value, as when the focus just passes through, is neither set nor recorded.
      // The line takes its number from the spinner after the call, so it holds what was really
      // accepted.
      if (value != spinner->GetValue() && VORUserActions::SetValue(spinner, value) >= 0 && !inCoordinates)
        Record(W("set").Word(path).Number(spinner->GetValue()));
      Sync(spinner);
    }));
  } else {
    return false;
  }
  return true;
}

// The widgets the user picks, chooses, checks or presses in.
void VORWbPanelMirror::ConnectChosen(VORDialog* model, QWidget* widget) {
  using W = VORMacroLineWriter;
  const std::string path = PathOf(model);
  if (auto* field = dynamic_cast<VORDlgSelectorList*>(model)) {
    ConnectField(field, static_cast<VORWbSelectorField*>(widget));
  } else if (auto* combo = dynamic_cast<VORDlgCombo*>(model)) {
    auto* box = static_cast<QComboBox*>(widget);
    // QComboBox sends activated for the user's choice and not for setCurrentIndex, so Sync cannot
    // set this off. The creation mode has a macro line of its own, without a path.
    connect(box, &QComboBox::activated, this, VORWbApplication::Guarded([this, combo, path](int line) {
      if (VORUserActions::PickLine(combo, line) >= 0)
        Record(combo->GetName().str() == "CmbCreationMode" ? W("mode").Integer(line) : W("combo").Word(path).Integer(line));
      Sync(combo);
    }));
  } else if (auto* list = dynamic_cast<VORDlgMultiList*>(model)) {
    auto* view = static_cast<QTreeView*>(widget);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, VORWbApplication::Guarded([this, list, view, path] {
      // The signal comes from the selection model, a separate object that the blocker on the view
      // in Sync does not silence. Without this test a selection written by Sync would pass for the
      // user's.
      if (syncing_) return;
      int line = -1;
      const QModelIndexList rows = view->selectionModel()->selectedRows();
      if (!rows.isEmpty()) line = rows.front().row();
      if (line == list->GetFirstSelected()) return;
      if (VORUserActions::SelectRow(list, line) >= 0)
        Record(line < 0 ? W("row").Word(path).Keyword("none") : W("row").Word(path).Integer(line));
      Sync(list);
    }));
  } else if (auto* check = dynamic_cast<VORDlgCheckButton*>(model)) {
    auto* box = static_cast<QCheckBox*>(widget);
    // clicked, unlike toggled, does not come from setChecked, so only the user's clicks arrive
    // here.
    connect(box, &QCheckBox::clicked, this, VORWbApplication::Guarded([this, check, path](bool on) {
      if (VORUserActions::SetCheck(check, on ? VORCheck::On : VORCheck::Off) >= 0)
        Record(W("check").Word(path).Keyword(on ? "on" : "off"));
      Sync(check);
    }));
  } else if (auto* button = dynamic_cast<VORDlgPushButton*>(model)) {
    auto* push = static_cast<QPushButton*>(widget);
    connect(push, &QPushButton::clicked, this, VORWbApplication::Guarded([this, button, path] {
      VORZELUIFrameDirection* frame = DirectionFrameAbove(button);
      // The line is composed before the press, so the recorded vector is the one the coordinates
      // panel holds at that moment. It stands for the spinner changes in that panel, which are not
      // recorded one by one.
      W line = W("click").Word(path);
      if (frame && button == frame->GetCoordinatesButton()) line = W("coords-open");
      if (frame && button == frame->GetDirPanelCloseButton()) line = W("coords-close");
      if (frame && button == frame->GetDirPanelOKButton()) line = W("coords").Vector(frame->GetDirPanelVector());
      if (VORUserActions::Press(button) >= 0) Record(line);
    }));
  }
}

// A selector's field: a click makes it the one picks go to; its context menu offers creations.
void VORWbPanelMirror::ConnectField(VORDlgSelectorList* field, VORWbSelectorField* widget) {
  using W = VORMacroLineWriter;
  // Null when the field stands outside a selector. Its clicks are still passed on and recorded,
  // but its context menu stays closed.
  auto* selector = dynamic_cast<VORZELUISelector*>(field->GetParent());
  connect(widget, &VORWbSelectorField::Clicked, this, VORWbApplication::Guarded([this, field, selector] {
    W line = W("# click in").Keyword(PathOf(field));
    if (selector && selector->GetName().str() == "SelOrg") line = W("origin-field");
    // The name alone is not enough here: the selector must also lie inside a direction frame to
    // get this line.
    if (selector && DirectionFrameAbove(selector) && selector->GetName().str() == "SelDir") line = W("direction-field");
    if (VORUserActions::ClickField(field) >= 0) Record(line);
  }));
  connect(widget, &VORWbSelectorField::ContextMenuAsked, this, VORWbApplication::Guarded([this, selector](QPoint position) {
    if (selector && contextMenu_) contextMenu_(selector, position);
  }));
}

QWidget* VORWbPanelMirror::WidgetOf(const VORDialog* model) const {
  auto found = bindings_.find(model);
  return found == bindings_.end() ? nullptr : found->second.widget;
}

QWidget* VORWbPanelMirror::WidgetAt(const std::string& path) const {
  if (!dialog_) return nullptr;
  // The three buttons are Qt's alone, without a binding, so their names are answered before the
  // path is looked up in the toolkit.
  if (path == "OK") return ok_;
  if (path == "PREVIEW") return preview_;
  if (path == "CANCEL") return cancel_;
  return WidgetOf(dialog_->FindByPath(VORString(path.c_str())));
}

std::vector<VORZELUISelector*> VORWbPanelMirror::Selectors() const {
  std::vector<VORZELUISelector*> selectors;
  // The result follows the order of bindings_, not the order in the panel, so no position can be
  // read from it.
  for (const auto& [model, binding] : bindings_)
    if (auto* selector = dynamic_cast<VORZELUISelector*>(binding.model)) selectors.push_back(selector);
  return selectors;
}
