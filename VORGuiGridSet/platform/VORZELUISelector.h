// VORZELUISelector: the field of a panel that holds a feature (the origin point, the direction's
// element). It shows the feature's name in its field, the editor; it is selected while it is the
// field the user's next pick goes to; a click in the field sends the editor's select notification
// up the widget tree. It carries the contextual creation menus the view offers while it is
// selected, and the text of the label drawn at its feature in the 3D view.
#pragma once

#include "VORDialog.h"
#include "VORExport.h"
#include "VORGuiContextualMenuData.h"
#include "VORHandle.h"
#include "VORUnicodeString.h"

class VORDlgSelectorList;
class VORIPrtPart;
class VORISpecObject;

class VORHostAPI VORZELUISelector : public VORDialog {
  VOR_DECLARE_DIALOG_CLASS(VORZELUISelector)

public:
  // style: the widget's style; secondStyle, selectorStyle, viewStyle: kept as given for the view;
  // menus: the contextual creation menus; withLabel non-zero: the 3D label is drawn while the
  // selector has a feature and a label text; multiple: kept as given (this field holds one
  // feature). The editor is made here, as the child "Field".
  VORZELUISelector(VORDialog* parent, const VORString& name, int style, int secondStyle, int selectorStyle,
                   const VORGuiContextualMenuData& menus, int viewStyle, int withLabel, int multiple);
  ~VORZELUISelector() override;

  // The feature at position (from 1; this field holds one, at position 1), and the text of the
  // field: text when not empty, else the feature's name (empty for an empty handle), kept up to
  // date when the feature is renamed. Answers 0; VOR_E_INVALIDARG for another position (nothing
  // changes).
  VORStatus SetFeature(const VORHandle<VORISpecObject>& feature, int position, const VORUnicodeString& text);
  VORHandle<VORISpecObject> GetFeature(int position = 1) const;

  // Selected: the field the next pick goes to (its editor is highlighted). Published as
  // StateChanged, only on a real change.
  void SetSelect();
  void ClearSelect();
  bool IsSelected() const { return selected_; }

  // The field. Its select notification, sent when the user clicks in it, travels up from this
  // selector. Null only while the selector is being destroyed.
  VORDlgSelectorList* GetEditor() const { return editor_; }

  // The label drawn at the feature in the 3D view (published as TitleChanged of the selector).
  void Set3DLabelText(const VORUnicodeString& text);
  const VORUnicodeString& Get3DLabelText() const { return labelText_; }
  // Takes the label out of the view for good (a later Set3DLabelText brings it back).
  void Remove3DLabel();
  // True when the view draws the label now: a label wanted, a text, a feature, not removed.
  bool Is3DLabelShown() const;

  // The contextual creation menus offered while the selector is selected.
  const VORGuiContextualMenuData& GetContextualMenus() const { return menus_; }
  int GetSecondStyle() const { return secondStyle_; }
  int GetSelectorStyle() const { return selectorStyle_; }
  int GetViewStyle() const { return viewStyle_; }
  int GetMultiple() const { return multiple_; }

  const char* GetResourceFilename(int level = 0) override;

private:
  void ShowFeature();
  void ObserveDocumentOf(const VORHandle<VORISpecObject>& feature);
  void StopObserving();

  VORDlgSelectorList* editor_ = nullptr;
  VORHandle<VORISpecObject> feature_;
  VORUnicodeString text_;
  bool selected_ = false;
  VORGuiContextualMenuData menus_;
  VORUnicodeString labelText_;
  bool withLabel_;
  bool labelRemoved_ = false;
  int secondStyle_;
  int selectorStyle_;
  int viewStyle_;
  int multiple_;
  VORHandle<VORIPrtPart> observedPart_;  // the document whose renames the field follows
  int observer_ = 0;
};
