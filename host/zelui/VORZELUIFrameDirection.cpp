/*
 * Lets a user set a direction either by picking an element in a selector field or by typing three
 * components in a sub-panel. Build makes the widgets and binds their notifications to the
 * callbacks, which lead to OpenDirPanel, ConfirmDirPanel and CloseDirPanel. The spinners hold
 * components in the reference axis system when one is set, while the direction gets its vector in
 * the coordinates the axes are given in, so opening and confirming convert in opposite ways. The
 * direction is asked of the owner at each use; without an owner the frame stays alive but edits
 * nothing.
 */
#include "VORZELUIFrameDirection.h"

#include "VORCleaner.h"
#include "VORDlgLabel.h"
#include "VORDlgPushButton.h"
#include "VORDlgSelectorList.h"
#include "VORDlgSpinner.h"
#include "VORIZELAxisSystem.h"
#include "VORIZELDirection.h"
#include "VORISpecObject.h"
#include "VORZELUIDirCoordPanelOKNotification.h"
#include "VORZELUISelector.h"
#include "toolkit/VORToolkitMeta.h"
#include "zelui/VORZELUIFrameDirectionOwner.h"

#include <cmath>

VOR_DEFINE_DIALOG_CLASS(VORZELUIFrameDirection, VORDlgFrame)
VOR_DEFINE_RESOURCE_FILENAME(VORZELUIFrameDirection, VORDlgFrame)

namespace {
// The spinners take any component a user would type; an arrow click moves it by 1.
constexpr double CoordinateLimit = 1.0e9;
// SetRange takes the number of steps over the whole range: a width of 2e9 divided by 2000000000
// steps gives 1 per click. Changing the limit alone would change the step.
constexpr int CoordinateSteps = 2000000000;

struct Axes {
  VORMathVector x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
};

// Answers false for an empty handle or an object that is no axis system, and callers then use the
// vector unconverted.
bool ReadAxes(const VORHandle<VORISpecObject>& axisSystem, Axes& axes) {
  VORHandle<VORIZELAxisSystem> axis(axisSystem);
  if (!axis) return false;
  return axis->GetAxes(axes.x, axes.y, axes.z) >= 0;
}

double Dot(const VORMathVector& a, const VORMathVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
VORMathVector Cross(const VORMathVector& a, const VORMathVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The components of v in the axes (which need not be orthogonal); v itself when they are flat.
VORMathVector InAxes(const VORMathVector& v, const Axes& axes) {
  // The signed volume spanned by the three axes; it is zero when they lie in one plane, and the
  // divisions below need it to be nonzero.
  double determinant = Dot(axes.x, Cross(axes.y, axes.z));
  if (std::fabs(determinant) < 1e-12) return v;
  // Cramer's rule: each component is the determinant with v in place of that axis, over the full
  // one. With axes (1,0,0), (1,1,0), (0,0,1) and v = (3,2,0) the determinant is 1 and the result
  // is (1,2,0).
  return {Dot(v, Cross(axes.y, axes.z)) / determinant, Dot(axes.x, Cross(v, axes.z)) / determinant,
          Dot(axes.x, Cross(axes.y, v)) / determinant};
}

// Sums the axes weighted by the components, which undoes InAxes: (1,2,0) in the axes of the
// example there gives 1*(1,0,0) + 2*(1,1,0) = (3,2,0).
VORMathVector FromAxes(const VORMathVector& c, const Axes& axes) {
  return {c.x * axes.x.x + c.y * axes.y.x + c.z * axes.z.x, c.x * axes.x.y + c.y * axes.y.y + c.z * axes.z.y,
          c.x * axes.x.z + c.y * axes.y.z + c.z * axes.z.z};
}

bool Typable(double value) { return std::isfinite(value) && std::fabs(value) <= CoordinateLimit; }
}  // namespace

VORZELUIFrameDirection::VORZELUIFrameDirection(VORDialog* parent, const VORString& name,
                                               VORZELUIFrameDirectionOwner* owner, VORDialog* father,
                                               const VORGuiContextualMenuData& menus, int selectorStyle, int viewStyle,
                                               int withCoordinates)
    : VORDlgFrame(parent, name, 0), owner_(owner), father_(father) {
  Build(menus, selectorStyle, viewStyle, withCoordinates);
}

VORZELUIFrameDirection::~VORZELUIFrameDirection() {
  // Without this call the owner would keep a pointer to a destroyed frame and use it in its own
  // destructor.
  if (owner_) owner_->FrameGone(this);
  owner_ = nullptr;
  // The notification may still be travelling: let the cleaner release it.
  VORCleaner::DeleteOnTransactionEnd(okNotification_);
  okNotification_ = nullptr;
}

void VORZELUIFrameDirection::Build(const VORGuiContextualMenuData& menus, int selectorStyle, int viewStyle,
                                   int withCoordinates) {
  selector_ = new VORZELUISelector(this, "SelDir", 0, 0, selectorStyle, menus, viewStyle, 1, 0);
  selector_->SetGridConstraints(0, 0, 1, 1, 30);
  SetGridColumnResizable(0);
  if (VORDlgSelectorList* field = selector_->GetEditor())
    AddAnalyseNotificationCB(field, field->GetSelectNotification(), &VORZELUIFrameDirection::FieldClickedCB, nullptr);
  if (!withCoordinates) return;

  okNotification_ = new VORZELUIDirCoordPanelOKNotification;
  coordsButton_ = new VORDlgPushButton(this, "PshCoords", 0);
  coordsButton_->SetGridConstraints(0, 1, 1, 1, 30);
  AddAnalyseNotificationCB(coordsButton_, coordsButton_->GetActivateNotification(), &VORZELUIFrameDirection::OpenCB,
                           nullptr);

  dirPanel_ = new VORDlgFrame(this, "FrmCoords", 0);
  dirPanel_->SetGridConstraints(1, 0, 2, 1, 30);
  dirPanel_->SetVisibility(4);
  static const char* const labels[3] = {"LblX", "LblY", "LblZ"};
  static const char* const spinners[3] = {"SpnX", "SpnY", "SpnZ"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new VORDlgLabel(dirPanel_, labels[i], 0);
    label->SetGridConstraints(i, 0, 1, 1, 30);
    VORDlgSpinner* spinner = new VORDlgSpinner(dirPanel_, spinners[i], 0);
    spinner->SetRange(-CoordinateLimit, CoordinateLimit, CoordinateSteps);
    spinner->SetGridConstraints(i, 1, 1, 1, 30);
    AddAnalyseNotificationCB(spinner, spinner->GetModifyNotification(), &VORZELUIFrameDirection::TypedCB, nullptr);
    spinners_[i] = spinner;
  }
  auto* axisLabel = new VORDlgLabel(dirPanel_, "LblAxis", 0);
  axisLabel->SetGridConstraints(3, 0, 1, 1, 30);
  axisField_ = new VORDlgSelectorList(dirPanel_, "SelAxis", 0);
  axisField_->SetGridConstraints(3, 1, 1, 1, 30);
  AddAnalyseNotificationCB(axisField_, axisField_->GetSelectNotification(), &VORZELUIFrameDirection::AxisFieldCB,
                           nullptr);
  okButton_ = new VORDlgPushButton(dirPanel_, "PshOK", 0);
  okButton_->SetGridConstraints(4, 0, 1, 1, 30);
  AddAnalyseNotificationCB(okButton_, okButton_->GetActivateNotification(), &VORZELUIFrameDirection::OKCB, nullptr);
  closeButton_ = new VORDlgPushButton(dirPanel_, "PshClose", 0);
  closeButton_->SetGridConstraints(4, 1, 1, 1, 30);
  AddAnalyseNotificationCB(closeButton_, closeButton_->GetActivateNotification(), &VORZELUIFrameDirection::CloseCB,
                           nullptr);
  nullVectorLabel_ = new VORDlgLabel(dirPanel_, "LblNullVector", 0);
  nullVectorLabel_->SetGridConstraints(5, 0, 2, 1, 30);
  dirPanel_->SetGridColumnResizable(1);
  RefreshDirPanelOK();
}

void VORZELUIFrameDirection::RefreshDirPanelOK() {
  const VORMathVector vector = GetDirPanelVector();
  // OK is blocked only when all three components are zero: (0,0,5) is accepted. ConfirmDirPanel
  // repeats the test because it can be called without the button.
  const bool null = !(vector.x != 0.0 || vector.y != 0.0 || vector.z != 0.0);
  if (okButton_) okButton_->SetSensitivity(null ? 16 : 8);
  if (nullVectorLabel_) nullVectorLabel_->SetVisibility(null ? 2 : 4);
}

void VORZELUIFrameDirection::SetSelect() {
  if (selector_) selector_->SetSelect();
}

void VORZELUIFrameDirection::ClearSelect() {
  if (selector_) selector_->ClearSelect();
}

bool VORZELUIFrameDirection::IsSelected() const { return selector_ && selector_->IsSelected(); }

void VORZELUIFrameDirection::SetFrameSelection(int selection) {
  if (selection == frameSelection_) return;
  frameSelection_ = selection;
  Publish(StateChanged);
}

void VORZELUIFrameDirection::OpenDirPanel() {
  // A second open must not run on: it would overwrite components already typed with the
  // direction's current vector.
  if (!dirPanel_ || dirPanelOpen_) return;
  VORHandle<VORIZELDirection> direction = Direction();
  VORMathVector vector;
  // With no defined direction the spinners keep the values they had.
  if (direction && direction->IsDefined() && direction->GetVector(vector.x, vector.y, vector.z) >= 0) {
    Axes axes;
    if (ReadAxes(axisSystem_, axes)) vector = InAxes(vector, axes);
    const double components[3] = {vector.x, vector.y, vector.z};
    // A component outside the spinner range is skipped, so that spinner keeps its former value.
    for (int i = 0; i < 3; ++i)
      if (spinners_[i] && Typable(components[i])) spinners_[i]->SetValue(components[i], 0);
  }
  dirPanelOpen_ = true;
  // Needed after the fill, because the components decide whether OK can be pressed; done before
  // the sub-panel is shown.
  RefreshDirPanelOK();
  dirPanel_->SetVisibility(2);
  if (axisField_) axisField_->SetHighlighted(true);
  Publish(StateChanged);
}

void VORZELUIFrameDirection::CloseDirPanel() {
  if (!dirPanel_ || !dirPanelOpen_) return;
  dirPanelOpen_ = false;
  dirPanel_->SetVisibility(4);
  if (axisField_) axisField_->SetHighlighted(false);
  Publish(StateChanged);
}

VORStatus VORZELUIFrameDirection::SetDirPanelVector(double dx, double dy, double dz) {
  // All three are checked before any spinner is touched, so a refusal such as (1, 2, 2e9) leaves
  // the old vector whole.
  if (!Typable(dx) || !Typable(dy) || !Typable(dz)) return VOR_E_INVALIDARG;
  if (!spinners_[0] || !spinners_[1] || !spinners_[2]) return VOR_E_FAIL;
  spinners_[0]->SetValue(dx, 1);
  spinners_[1]->SetValue(dy, 1);
  spinners_[2]->SetValue(dz, 1);
  RefreshDirPanelOK();
  return VOR_S_OK;
}

VORMathVector VORZELUIFrameDirection::GetDirPanelVector() const {
  if (!spinners_[0] || !spinners_[1] || !spinners_[2]) return VORMathVector();
  return VORMathVector(spinners_[0]->GetValue(), spinners_[1]->GetValue(), spinners_[2]->GetValue());
}

VORStatus VORZELUIFrameDirection::ConfirmDirPanel() {
  if (!dirPanelOpen_) return VOR_E_FAIL;
  VORHandle<VORIZELDirection> direction = Direction();
  if (!direction) return VOR_E_FAIL;
  VORMathVector vector = GetDirPanelVector();
  // A null vector gives no direction: the sub-panel keeps it and says so.
  if (!(vector.x != 0.0 || vector.y != 0.0 || vector.z != 0.0)) return VOR_E_INVALIDARG;
  Axes axes;
  // The axis system in force now counts, not the one at opening: SetAxisSystem leaves the spinner
  // values alone, so the same numbers can mean another vector after a new pick.
  if (ReadAxes(axisSystem_, axes)) vector = FromAxes(vector, axes);
  VORStatus status = direction->SetVector(vector.x, vector.y, vector.z);
  if (status < 0) return status;
  CloseDirPanel();
  // A standalone direction is read back here, so the field shows the vector the direction holds
  // rather than the one typed.
  ShowDirection(VORISpecObject_var(direction));
  // Sent after the closing and the display, so that its receiver finds the frame up to date.
  Send(okNotification_);
  return VOR_S_OK;
}

VORStatus VORZELUIFrameDirection::SetAxisSystem(const VORHandle<VORISpecObject>& axisSystem) {
  // The handle conversion serves as the type test. An empty handle is accepted and clears the
  // reference, after which components are taken unconverted.
  if (axisSystem && !VORHandle<VORIZELAxisSystem>(axisSystem)) return VOR_E_INVALIDARG;
  axisSystem_ = axisSystem;
  if (axisField_) axisField_->SetFieldText(axisSystem ? VORUnicodeString(axisSystem->GetName()) : VORUnicodeString());
  return VOR_S_OK;
}

VORHandle<VORISpecObject> VORZELUIFrameDirection::GetAxisSystem() const { return axisSystem_; }

void VORZELUIFrameDirection::ShowDirection(const VORHandle<VORISpecObject>& element) {
  if (!selector_) return;
  VORUnicodeString text;
  VORHandle<VORIZELDirection> direction(element);
  double x = 0.0, y = 0.0, z = 0.0;
  // A direction that stands for itself has no element to name: the field shows its vector.
  if (direction && direction->IsStandalone() && direction->GetVector(x, y, z) >= 0) {
    VORUnicodeString components[3];
    components[0].BuildFromNum(x, "%g");
    components[1].BuildFromNum(y, "%g");
    components[2].BuildFromNum(z, "%g");
    // With %g a component keeps six significant digits, 0.123456789 becoming 0.123457. A missing
    // resource empties the text, and the selector falls back on the element's name.
    if (!GetResourceValueFromKey("StandaloneDirection", text, components, 3)) text.Reset();
  }
  selector_->SetFeature(element, 1, text);
}

VORDlgSpinner* VORZELUIFrameDirection::GetSpinner(int axis) const {
  // Axes count from 1, so 3 gives spinners_[2]; anything outside 1 to 3 answers null.
  if (axis < 1 || axis > 3) return nullptr;
  return spinners_[axis - 1];
}

void VORZELUIFrameDirection::FieldClickedCB(VORCommand*, VORNotification*, void*) {
  // Set before sending, so that the receiver already sees the frame as selected.
  SetFrameSelection(1);
  if (owner_) Send(owner_->GetOwnerChangeNotification());
}

void VORZELUIFrameDirection::OpenCB(VORCommand*, VORNotification*, void*) { OpenDirPanel(); }

void VORZELUIFrameDirection::OKCB(VORCommand*, VORNotification*, void*) { ConfirmDirPanel(); }

void VORZELUIFrameDirection::CloseCB(VORCommand*, VORNotification*, void*) { CloseDirPanel(); }

// Typing in a spinner changes nothing until OK but the OK's sensitivity; the frame takes the
// notification so that it does not travel on to the command.
void VORZELUIFrameDirection::TypedCB(VORCommand*, VORNotification*, void*) { RefreshDirPanelOK(); }

// The reference axis system is picked in the view while the sub-panel is open; a click in its
// field only confirms that the field is listening.
void VORZELUIFrameDirection::AxisFieldCB(VORCommand*, VORNotification*, void*) {}

void VORZELUIFrameDirection::Send(VORNotification* notification) {
  if (!notification) return;
  // The father gets the notification if one was given; the widget parent is the fallback.
  SendNotification(father_ ? father_ : GetParent(), notification);
}

VORHandle<VORIZELDirection> VORZELUIFrameDirection::Direction() const {
  return owner_ ? owner_->GetOwnerDirection() : VORHandle<VORIZELDirection>();
}
