/*
 * Makes points, lines, planes, axis systems and grid points, from dialogs or direct calls, and
 * writes a macro line for each one made. The Ask methods and CreateInField gather the values and
 * show a refusal in a box; InsertFeature and InsertGridPoint do the work and return the feature's
 * name or the reason. A field's menu leads from ShowSelectorMenu to CreateInField, which creates
 * through InsertFeature and then picks the result into the field. Document, engine, view and
 * mirror are taken from the window at each call, not kept here.
 */
#include "VORWbInsertActions.h"

#include "VORDlgDialog.h"
#include "VORWbApplication.h"
#include "VORWbGridPointDialog.h"
#include "VORWbMainWindow.h"
#include "VORWbPanelMirror.h"
#include "VORWbSentence.h"
#include "VORWbView3D.h"
#include "VORZELUIFrameDirection.h"
#include "VORZELUISelector.h"
#include "commands/VORCommandEngine.h"
#include "features/VORDocumentEditor.h"
#include "macro/VORMacroLineWriter.h"
#include "toolkit/VORUserActions.h"
#include "zelui/VORZELUIUserActions.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace {

using W = VORMacroLineWriter;

// The macro line that makes the same feature.
std::string InsertLine(VORWbInsertKind kind, const std::string& made, const VORMathPoint& point,
                       const VORMathVector& vector, bool noOriginPoint) {
  // made is the name the feature really got, not the one asked for, so a replay creates it under
  // the name that later macro lines use.
  switch (kind) {
    case VORWbInsertKind::Point: return W("point").Word(made).Point(point);
    case VORWbInsertKind::Line: return W("line").Word(made).Point(point).Vector(vector);
    case VORWbInsertKind::Plane: {
      W line("plane");
      line.Word(made).Point(point).Vector(vector);
      if (noOriginPoint) line.Keyword("no-origin");
      return line;
    }
    case VORWbInsertKind::AxisSystem: return W("axes").Word(made).Point(point);
  }
  // Reached only by a value outside the four kinds, which InsertFeature has refused before it asks
  // for a line.
  return std::string();
}

}  // namespace

VORResult<std::string> VORWbInsertActions::InsertFeature(VORWbInsertKind kind, const std::string& name,
                                                         const VORMathPoint& point, const VORMathVector& vector,
                                                         bool noOriginPoint) {
  VORDocument* document = window_.Document();
  if (!document) return VORFailure{"there is no document"};
  // Outside a command each creation is one step of the user's undo; inside one (a contextual
  // creation) the feature belongs to the command's work: its OK keeps it, its Cancel takes it
  // away with the rest. Macros make the same features through the same editor.
  const bool running = window_.Engine()->IsRunning();
  VORDocumentEditor editor(*document, running ? VORChangeOwner::RunningCommand : VORChangeOwner::User);
  // Stands as the answer when no case below matches, so an unknown kind ends as a failure. Point
  // and axis system ignore vector, and only a plane looks at noOriginPoint.
  VORResult<VORFeature_var> outcome = VORFailure{"there is no such kind of feature"};
  switch (kind) {
    case VORWbInsertKind::Point: outcome = editor.CreatePoint(name, point); break;
    case VORWbInsertKind::Line: outcome = editor.CreateLine(name, point, vector); break;
    case VORWbInsertKind::Plane:
      outcome = editor.CreatePlane(name, point, vector, noOriginPoint ? VORPlaneOriginPoint::None : VORPlaneOriginPoint::Own);
      break;
    case VORWbInsertKind::AxisSystem: outcome = editor.CreateAxisSystem(name, point); break;
  }
  // Leaving here keeps a failed creation out of the macro.
  if (!outcome) return VORFailure{outcome.Reason()};
  // Read back from the feature, because name may have been empty.
  const std::string made = (*outcome)->GetName().str();
  window_.Record(InsertLine(kind, made, point, vector, noOriginPoint));
  return made;
}

// A cancelled dialog leaves document and macro as they were; a refused creation closes the dialog
// too, and its reason is shown under the dialog's title.
void VORWbInsertActions::AskInsert(VORWbInsertKind kind) {
  VORWbInsertDialog dialog(kind, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  const VORResult<std::string> made = InsertFeature(kind, dialog.Name(), dialog.Point(), dialog.Vector(), dialog.NoOriginPoint());
  if (!made) QMessageBox::warning(&window_, dialog.windowTitle(), VORWbSentence(made.Reason()));
}

VORResult<std::string> VORWbInsertActions::InsertGridPoint(const std::string& name,
                                                           const std::vector<std::string>& references) {
  VORDocument* document = window_.Document();
  if (!document) return VORFailure{"there is no document"};
  std::string refused;
  // Unlike InsertFeature, this creation has no form that belongs to a running command, so the
  // engine is asked before anything is made.
  if (!window_.Engine()->MayEditDocument(VORDocumentEdit::GridPoint, refused)) return VORFailure{refused};
  const VORResult<VORFeature_var> outcome = VORDocumentEditor(*document).CreateGridPoint(name, references);
  if (!outcome) return VORFailure{outcome.Reason()};
  const std::string made = (*outcome)->GetName().str();
  // The words go in the order name, "at", references as given: with two references, four words
  // follow "point".
  W line("point");
  line.Word(made).Keyword("at");
  for (const std::string& reference : references) line.Word(reference);
  window_.Record(line);
  return made;
}

void VORWbInsertActions::AskPointAtGrid() {
  VORDocument* document = window_.Document();
  if (!document) return;
  VORWbGridPointDialog dialog(*document, &window_);
  VORWbView3D* view = window_.View();
  // While the dialog is open it hands over the point its entries lead to, or no point, and the
  // view shows it without anything being created.
  dialog.OnPreview([view](const std::optional<VORMathPoint>& point) { view->SetPreviewPoint(point); });
  const int answer = dialog.exec();
  // Done for every answer and before the creation, so neither a cancel nor a refusal leaves the
  // preview in the view.
  view->SetPreviewPoint(std::nullopt);
  if (answer != QDialog::Accepted) return;
  const VORResult<std::string> made = InsertGridPoint(dialog.Name(), dialog.References());
  if (!made) QMessageBox::warning(&window_, dialog.windowTitle(), VORWbSentence(made.Reason()));
}

void VORWbInsertActions::ShowSelectorMenu(VORZELUISelector* selector, QPoint globalPosition) {
  if (!selector || !window_.Engine()->IsRunning()) return;
  QMenu menu(&window_);
  menu.setObjectName("SelectorMenu");
  struct Offer {
    const char* menuName;
    VORWbInsertKind kind;
    const char* title;
  };
  // Pairs the menu name a selector may hold with the kind to create. A selector that holds only
  // "VORZELPlaneMenu" gets the plane entry alone; one that holds none of the three gets no menu.
  const Offer offers[] = {{"VORZELPointMenu", VORWbInsertKind::Point, QT_TR_NOOP("Create Point by Coordinates...")},
                          {"VORZELLineMenu", VORWbInsertKind::Line, QT_TR_NOOP("Create Line by Coordinates...")},
                          {"VORZELPlaneMenu", VORWbInsertKind::Plane, QT_TR_NOOP("Create Plane by Coordinates...")}};
  for (const Offer& offer : offers) {
    if (!selector->GetContextualMenus().HoldsMenu(offer.menuName)) continue;
    // A copy for the lambda, which then depends on nothing of the loop.
    const VORWbInsertKind kind = offer.kind;
    QAction* action = menu.addAction(tr(offer.title));
    action->setObjectName(offer.menuName);
    connect(action, &QAction::triggered, this,
            VORWbApplication::Guarded([this, selector, kind] { CreateInField(selector, kind); }));
  }
  // The field's other contextual creations are not offered by this window: they are left out
  // rather than shown as greyed entries the user cannot use.
  if (menu.isEmpty()) return;
  // exec returns only once the menu is closed, so the menu and its actions can live on the stack.
  menu.exec(globalPosition);
}

void VORWbInsertActions::CreateInField(VORZELUISelector* selector, VORWbInsertKind kind) {
  VORWbInsertDialog dialog(kind, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  // The selector may have gone while the dialog was open.
  VORWbPanelMirror& mirror = *window_.Mirror();
  // Must come before InsertFeature: had the command ended meanwhile, the feature would be made as
  // a step of the user's own undo instead of the command's work. It also comes before the first
  // use of what selector points to.
  if (!window_.Engine()->IsRunning() || !mirror.WidgetOf(selector)) return;
  const VORResult<std::string> made = InsertFeature(kind, dialog.Name(), dialog.Point(), dialog.Vector(), dialog.NoOriginPoint());
  if (!made) {
    QMessageBox::warning(&window_, dialog.windowTitle(), VORWbSentence(made.Reason()));
    return;
  }
  // Make the field the one the pick goes to, as the user's click in it does, then pick.
  if (!selector->IsSelected() && selector->GetEditor()) {
    // Tells which of the two field words the macro needs; a panel without a direction frame gives
    // "origin-field".
    const bool direction = VORZELUIUserActions::FindDirectionFrame(mirror.Dialog()) &&
                           selector == VORZELUIUserActions::FindDirectionFrame(mirror.Dialog())->GetSelector();
    // Recorded only when the click reached a field, and after the creation's own line, so a replay
    // makes the feature first and then selects the field.
    if (VORUserActions::ClickField(selector->GetEditor()) >= 0) window_.Record(W(direction ? "direction-field" : "origin-field"));
  }
  window_.Refresh();
  window_.PickFeature(*made);
}
