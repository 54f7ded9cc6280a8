/*
 * Carries out the user's changes to named features and puts the dialogs, warning boxes and menus
 * around them. The methods with an error argument make the change: they check the document, ask
 * the command engine for leave, edit through VORDocumentEditor, then record the macro line and
 * refresh the window. A refusal at any step returns before the recording, so the macro holds
 * successful changes only. The menu handlers call these methods and show the error in a box;
 * Rename does both jobs itself. The document is fetched from the window on each call and is not
 * kept between calls.
 */
#include "VORWbTreeActions.h"

#include "VORWbApplication.h"
#include "VORWbFeatureTree.h"
#include "VORWbInsertDialog.h"
#include "VORWbLabelsDialog.h"
#include "VORWbMainWindow.h"
#include "VORWbSentence.h"
#include "commands/VORCommandEngine.h"
#include "features/VORAxisSystemFeature.h"
#include "features/VORDocumentEditor.h"
#include "features/VORGridPointFeature.h"
#include "features/VORLineFeature.h"
#include "features/VORPlaneFeature.h"
#include "runtime/VORLengthUnits.h"
#include "services/VORSettings.h"
#include "macro/VORMacroLineWriter.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTreeWidgetItem>

#include <optional>

using W = VORMacroLineWriter;

namespace {
// What the Edit... dialog shows of an input: its kind, its point and (line, plane) its vector;
// false for a feature it does not edit.
bool EditableInput(const VORFeature* feature, VORWbInsertKind& kind, VORMathPoint& point, VORMathVector& vector) {
  // The outputs are written in the branch that matches. A null feature fails every cast and ends
  // in the false branch, so callers can pass the result of a failed search directly.
  if (auto* line = dynamic_cast<const VORLineFeature*>(feature)) {
    kind = VORWbInsertKind::Line, point = line->Point(), vector = line->Vector();
  } else if (auto* plane = dynamic_cast<const VORPlaneFeature*>(feature)) {
    kind = VORWbInsertKind::Plane, point = plane->Origin(), vector = plane->Normal();
  } else if (auto* axes = dynamic_cast<const VORAxisSystemFeature*>(feature)) {
    // An axis system and a point leave vector as the caller set it.
    kind = VORWbInsertKind::AxisSystem, point = axes->Origin();
  } else if (auto* onPoint = dynamic_cast<const VORPointFeature*>(feature);
             onPoint && !dynamic_cast<const VORGridPointFeature*>(onPoint)) {
    // A point on the grid also passes the cast to VORPointFeature; the second cast turns it away,
    // and it falls through to false.
    kind = VORWbInsertKind::Point, point = onPoint->Point();
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool VORWbTreeActions::EditInput(const std::string& name, const VORMathPoint& point, const VORMathVector* vector,
                                 std::string& error) {
  // The lookup yields an empty handle when there is no document, and EditableInput refuses that.
  // Past that test the document is therefore known to exist and can be dereferenced.
  VORDocument* document = window_.Document();
  VORFeature_var feature = document ? document->Find(name) : VORFeature_var();
  VORWbInsertKind kind = VORWbInsertKind::Point;
  // The values from before the edit, read before Place changes the feature; the comparisons
  // further down need them to tell what really changed.
  VORMathPoint oldPoint;
  VORMathVector oldVector;
  if (!EditableInput(feature.get(), kind, oldPoint, oldVector)) {
    error = "no point, line, plane or axis system is named \"" + name + "\"";
    return false;
  }
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::MoveInput, error)) return false;
  const VORResult<> placed = VORDocumentEditor(*document).Place(name, point, vector);
  if (!placed) {
    error = placed.Reason();
    return false;
  }
  // A macro line is written only for the part that differs, by exact comparison. Moving a plane's
  // origin from (0, 0, 0) to (0, 0, 5) with the same normal records one "move" and no "turn";
  // accepting the dialog unchanged records neither.
  if (point.x != oldPoint.x || point.y != oldPoint.y || point.z != oldPoint.z)
    window_.Record(W("move").Word(name).Point(point));
  if (vector && (vector->x != oldVector.x || vector->y != oldVector.y || vector->z != oldVector.z))
    window_.Record(W("turn").Word(name).Vector(*vector));
  window_.Refresh();
  return true;
}

// The result says whether the dialog handles this feature, not whether anything changed:
// cancelling, or an edit that was refused and shown in a box, returns true as well.
bool VORWbTreeActions::AskEditInput(const std::string& name) {
  VORDocument* document = window_.Document();
  VORFeature_var feature = document ? document->Find(name) : VORFeature_var();
  VORWbInsertKind kind = VORWbInsertKind::Point;
  VORMathPoint point;
  VORMathVector vector;
  if (!EditableInput(feature.get(), kind, point, vector)) return false;
  const std::string& unit = VORSettings::Current().unit;
  VORWbInsertDialog dialog(kind, &window_);
  // A unit that VORLengthUnits does not know counts as 1 millimetre.
  dialog.SetEditing(name, VORLengthUnits::MillimetresPer(unit).value_or(1.0), QString::fromStdString(unit));
  dialog.SetValues(name, point, vector);
  if (dialog.exec() != QDialog::Accepted) return true;
  // A point and an axis system have no vector to edit, so EditInput gets null for them and skips
  // the "turn" comparison.
  const bool hasVector = kind == VORWbInsertKind::Line || kind == VORWbInsertKind::Plane;
  // Held in a local variable because EditInput takes the vector by address.
  const VORMathVector edited = dialog.Vector();
  std::string error;
  if (!EditInput(name, dialog.Point(), hasVector ? &edited : nullptr, error))
    QMessageBox::warning(&window_, dialog.windowTitle(), VORWbSentence(error));
  return true;
}

bool VORWbTreeActions::SetBubbles(const std::string& gridSetName, VORGridBubbles bubbles, std::string& error) {
  VORDocument* document = window_.Document();
  // An empty name means that no grid set could be determined, so the message asks for a selection
  // rather than reporting an unknown name.
  if (!document || gridSetName.empty()) {
    error = tr("Select a grid set in the tree first.").toStdString();
    return false;
  }
  // The setting is a change of the document, one step of its undo: not inside a command's work.
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::Bubbles, error)) return false;
  if (VORResult<> done = VORDocumentEditor(*document).SetBubbles(gridSetName, bubbles); !done) {
    error = done.Reason();
    return false;
  }
  // Written after each success, without comparing with the former setting, so choosing the same
  // bubbles twice records two lines.
  window_.Record(W("bubbles").Word(gridSetName).Keyword(VORGridBubblesWord(bubbles)));
  window_.Refresh();
  return true;
}

bool VORWbTreeActions::SetHidden(const std::string& name, bool hidden, std::string& error) {
  VORDocument* document = window_.Document();
  if (!document || name.empty()) {
    error = tr("Select a feature in the tree first.").toStdString();
    return false;
  }
  // A change of the document, one step of its undo: not inside a command's work.
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::HideShow, error)) return false;
  VORFeature_var feature = document->Find(name);
  // Must be worked out before the edit, since afterwards the feature already has the new state.
  // Hiding a feature that is already hidden still goes through the editor but records no line. An
  // unknown name gives false here and is left to the editor to judge.
  const bool changes = feature && feature->IsHidden() != hidden;
  if (VORResult<> done = VORDocumentEditor(*document).SetHidden(name, hidden); !done) {
    error = done.Reason();
    return false;
  }
  if (changes) window_.Record(W(hidden ? "hide" : "show").Word(name));
  window_.Refresh();
  return true;
}

// Reads the present state and asks SetHidden for the opposite. With no document, an empty name or
// a name that is not found it returns silently, where SetHidden would report an error for the
// first two.
void VORWbTreeActions::ToggleHidden(const std::string& name) {
  VORDocument* document = window_.Document();
  VORFeature_var feature = document && !name.empty() ? document->Find(name) : VORFeature_var();
  if (!feature) return;
  std::string error;
  if (!SetHidden(name, !feature->IsHidden(), error))
    QMessageBox::warning(&window_, tr("Hide/Show"), VORWbSentence(error));
}

bool VORWbTreeActions::SetDimensions(const std::string& gridSetName, bool on, std::string& error) {
  VORDocument* document = window_.Document();
  if (!document || gridSetName.empty()) {
    error = tr("Select a grid set in the tree first.").toStdString();
    return false;
  }
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::Dimensions, error)) return false;
  if (VORResult<> done = VORDocumentEditor(*document).SetDimensions(gridSetName, on); !done) {
    error = done.Reason();
    return false;
  }
  // Like the bubbles, the chain's setting is recorded on each success, even if it was already on
  // or off as asked.
  window_.Record(W("dimensions").Word(gridSetName).Keyword(on ? "on" : "off"));
  window_.Refresh();
  return true;
}

// Here on is the state wanted, not a request to toggle: the menu entry passes its new check state.
void VORWbTreeActions::ChangeDimensions(const std::string& gridSetName, bool on) {
  std::string error;
  if (!SetDimensions(gridSetName, on, error))
    QMessageBox::warning(&window_, tr("Dimension Chain"), VORWbText(error));
}

bool VORWbTreeActions::SetLabels(const std::string& gridSetName, const VORGridLabelStyle& style, std::string& error) {
  VORDocument* document = window_.Document();
  if (!document || gridSetName.empty()) {
    error = tr("Select a grid set in the tree first.").toStdString();
    return false;
  }
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::Labels, error)) return false;
  VORGridSetFeature_var gridSet = document->Find(gridSetName);
  // Compared before the edit for the same reason as in SetHidden: confirming the labels dialog
  // without a change records no macro line.
  const bool changes = gridSet && gridSet->LabelStyle() != style;
  if (VORResult<> done = VORDocumentEditor(*document).SetLabels(gridSetName, style); !done) {
    error = done.Reason();
    return false;
  }
  if (changes) window_.Record(W("labels").Word(gridSetName).Words(style.Words()));
  window_.Refresh();
  return true;
}

void VORWbTreeActions::ChooseLabels(const std::string& gridSetName) {
  VORDocument* document = window_.Document();
  // Without a document, or when no grid set results from the name, the dialog is not opened and
  // nothing is reported.
  VORGridSetFeature_var gridSet(document ? document->Find(gridSetName) : VORFeature_var());
  if (!gridSet) return;
  VORWbLabelsDialog dialog(*gridSet, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  std::string error;
  // An empty style means the dialog's entries could not be turned into one, with the reason in
  // error. The test below then skips SetLabels, so either kind of failure ends in the same box.
  std::optional<VORGridLabelStyle> style = dialog.Style(error);
  if (!style || !SetLabels(gridSetName, *style, error))
    QMessageBox::warning(&window_, tr("Labels"), VORWbSentence(error));
}

void VORWbTreeActions::Rename(const QString& oldName, const QString& newName) {
  VORDocument* document = window_.Document();
  // The text stands if there is no document, as the && then skips the engine. Otherwise error
  // takes the engine's reason or the editor's; the editor's is empty on success, and the empty
  // text is what leads to the recording.
  std::string error = "no document";
  if (document && window_.Engine()->MayEditDocument(VORDocumentEdit::Rename, error))
    error = VORDocumentEditor(*document).Rename(oldName.toStdString(), newName.toStdString()).Reason();
  if (error.empty()) {
    window_.Record(W("rename").Word(oldName.toStdString()).Word(newName.toStdString()));
  } else {
    QMessageBox::warning(&window_, tr("Rename"), VORWbSentence(error));
  }
  // A refused name goes back to the one the feature has.
  window_.Refresh();
}

// Without a document the list is empty, so AskDelete puts no question and goes on to
// DeleteFeature, which reports the missing document.
std::vector<std::string> VORWbTreeActions::UsersOf(const std::string& name) const {
  VORDocument* document = window_.Document();
  return document ? document->UsersOf(name) : std::vector<std::string>();
}

std::string VORWbTreeActions::ViewedGridSet() const { return window_.Interchange().ExportedGridSet(); }

// Does not look at who uses the feature; that question belongs to AskDelete, which a caller skips
// by coming here directly.
bool VORWbTreeActions::DeleteFeature(const std::string& name, std::string& error) {
  VORDocument* document = window_.Document();
  if (!document) {
    error = tr("There is no document.").toStdString();
    return false;
  }
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::Delete, error)) return false;
  if (VORResult<> done = VORDocumentEditor(*document).Remove(name); !done) {
    error = done.Reason();
    return false;
  }
  window_.Record(W("delete").Word(name));
  window_.Refresh();
  // The message stays for 8 seconds and takes the place of a confirmation when the feature has no
  // users.
  window_.Status().Show(tr("%1 deleted. Undo brings it back.").arg(VORWbText(name)), 8000);
  return true;
}

void VORWbTreeActions::AskDelete(const std::string& name) {
  if (name.empty()) return;
  // A feature another one takes its input from goes only once the user has been told.
  const std::vector<std::string> users = UsersOf(name);
  // A feature without users is deleted at once. If P1 is used by L1 and L2, the question names
  // "L1, L2", and No is the default button, so pressing Enter keeps P1.
  if (!users.empty()) {
    QStringList names;
    for (const std::string& user : users) names << VORWbText(user);
    const auto answer = QMessageBox::question(
        &window_, tr("Delete"),
        tr("%1 is used by %2, which will lose it. Delete %1 anyway?").arg(VORWbText(name), names.join(", ")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
  }
  std::string error;
  if (!DeleteFeature(name, error)) QMessageBox::warning(&window_, tr("Delete"), VORWbSentence(error));
}

// Gives each choice its action in an exclusive group, so checking one unchecks the others. The
// check marks are not set here: AddGridSetEntries does it for the context menu from the number
// kept in each action's data.
void VORWbTreeActions::FillGridSetMenu(QMenu* menu, const std::string* gridSet) {
  // QT_TR_NOOP only marks the titles for translation; tr translates them when the actions are
  // made.
  const std::pair<const char*, VORGridBubbles> choices[] = {{QT_TR_NOOP("&Both Ends"), VORGridBubbles::Both},
                                                             {QT_TR_NOOP("&Start"), VORGridBubbles::Start},
                                                             {QT_TR_NOOP("&End"), VORGridBubbles::End},
                                                             {QT_TR_NOOP("&None"), VORGridBubbles::None}};
  auto* group = new QActionGroup(menu);
  // A copy, because the handlers run after this method has returned, when the string behind the
  // pointer may be gone. An empty name stands for null: the viewed grid set is then looked up at
  // the moment of the click, not when the menu is filled.
  const std::string fixed = gridSet ? *gridSet : std::string();
  for (const auto& [title, bubbles] : choices) {
    QAction* action = menu->addAction(tr(title));
    action->setObjectName(QString("ViewBubbles") + VORGridBubblesWord(bubbles));
    action->setCheckable(true);
    action->setData(static_cast<int>(bubbles));
    group->addAction(action);
    // A structured binding cannot be captured by a lambda in C++17, so a plain variable carries
    // the value.
    const VORGridBubbles chosen = bubbles;
    connect(action, &QAction::triggered, this, VORWbApplication::Guarded([this, fixed, chosen] {
      std::string error;
      if (!SetBubbles(fixed.empty() ? ViewedGridSet() : fixed, chosen, error))
        QMessageBox::warning(&window_, tr("Bubbles"), VORWbText(error));
    }));
  }
}

// Builds a menu for the feature under the mouse and runs it. While a command runs the menu still
// opens, but the entries made by add are greyed and the selection is left alone.
void VORWbTreeActions::ShowTreeMenu(QPoint position) {
  VORWbFeatureTree* tree = window_.Tree();
  // A click on a child row counts for its top-level item, so the loop climbs until there is no
  // parent; a click on empty space gives no item and no menu.
  QTreeWidgetItem* item = tree->itemAt(position);
  while (item && item->parent()) item = item->parent();
  if (!item) return;
  const std::string name = item->data(0, VORWbFeatureTree::NameRole).toString().toStdString();
  VORDocument* document = window_.Document();
  VORFeature_var feature = document ? document->Find(name) : VORFeature_var();
  // The cast of an empty handle's null pointer gives null, so it may stand before the test of
  // feature.
  auto* gridSet = dynamic_cast<VORGridSetFeature*>(feature.get());
  if (!feature) return;
  const bool idle = !window_.Engine()->IsRunning();
  // What the menu offers acts on the feature clicked: it becomes the tree's selection.
  if (idle) tree->SelectFeature(name);
  // The menu lives on the stack and exec blocks until it closes, so its actions are destroyed with
  // it on return.
  QMenu menu(&window_);
  menu.setObjectName(gridSet ? "TreeGridSetMenu" : "TreeFeatureMenu");
  // Adds one entry, with its object name, its shortcut if the key is not empty, and its enabled
  // state. The slot is taken by value, so the action keeps its own copy.
  const auto add = [&](const QString& title, const char* objectName, const QKeySequence& key, auto slot) {
    QAction* action = menu.addAction(title, this, VORWbApplication::Guarded(slot));
    action->setObjectName(objectName);
    if (!key.isEmpty()) action->setShortcut(key);
    action->setEnabled(idle);
  };
  // These three are needed only to call EditableInput, which here just decides whether an Edit
  // entry is offered; AskEditInput reads the values afresh.
  VORWbInsertKind kind = VORWbInsertKind::Point;
  VORMathPoint point;
  VORMathVector vector;
  // A grid set is edited by starting its edition, the other inputs through the dialog. A point on
  // the grid fits neither and gets no Edit entry.
  if (gridSet) add(tr("&Edit"), "TreeEdit", QKeySequence(), [this, name] { window_.StartEdition(name); });
  else if (EditableInput(feature.get(), kind, point, vector))
    add(tr("&Edit..."), "TreeEdit", QKeySequence(), [this, name] { AskEditInput(name); });
  add(tr("Re&name"), "TreeRename", QKeySequence(Qt::Key_F2), [tree, item] { tree->editItem(item); });
  add(tr("&Delete"), "TreeDelete", QKeySequence(QKeySequence::Delete), [this, name] { AskDelete(name); });
  // The title follows the state at the time the menu opens, while ToggleHidden reads the state
  // again when the entry is chosen.
  add(feature->IsHidden() ? tr("&Show") : tr("&Hide"), "TreeHide", QKeySequence(Qt::CTRL | Qt::Key_H),
      [this, name] { ToggleHidden(name); });
  if (gridSet) AddGridSetEntries(menu, name, *gridSet);
  menu.exec(tree->viewport()->mapToGlobal(position));
}

// Adds the entries for a grid set below the common ones. gridSet supplies the present settings for
// the check marks; the handlers keep a copy of the name and find the feature again through it.
void VORWbTreeActions::AddGridSetEntries(QMenu& menu, const std::string& name, const VORGridSetFeature& gridSet) {
  const bool idle = !window_.Engine()->IsRunning();
  menu.addSeparator();
  QMenu* exports = menu.addMenu(tr("E&xport"));
  exports->setObjectName("TreeExportMenu");
  window_.Menus().AddExportEntries(*exports);
  menu.addSeparator();
  QMenu* bubbles = menu.addMenu(tr("&Bubbles"));
  bubbles->setObjectName("TreeBubblesMenu");
  FillGridSetMenu(bubbles, &name);
  // Disabling the submenu's entry closes off all four choices together while a command runs.
  bubbles->setEnabled(idle);
  // Setting a check mark from code emits toggled, not triggered, so SetBubbles is not called and
  // nothing is recorded here.
  for (QAction* action : bubbles->actions())
    action->setChecked(action->data().toInt() == static_cast<int>(gridSet.Bubbles()));
  QAction* dimensions = menu.addAction(tr("&Dimension Chain"));
  dimensions->setObjectName("TreeDimensions");
  dimensions->setCheckable(true);
  dimensions->setChecked(gridSet.Dimensions());
  dimensions->setEnabled(idle);
  // triggered passes the check state after the click: with the chain shown, the entry starts
  // checked and a click calls ChangeDimensions with false.
  connect(dimensions, &QAction::triggered, this,
          VORWbApplication::Guarded([this, name](bool on) { ChangeDimensions(name, on); }));
  QAction* labels = menu.addAction(tr("&Labels..."), this, VORWbApplication::Guarded([this, name] { ChooseLabels(name); }));
  labels->setObjectName("TreeLabels");
  labels->setEnabled(idle);
}
