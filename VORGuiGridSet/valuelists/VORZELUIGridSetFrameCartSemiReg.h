// VORZELUIGridSetFrameCartSemiReg: the panel's frame for the semi-regular creation mode.
//
// The user builds a chain of intervals running outward from the origin on either side, each with
// its own spacing. The rows of the frame's "MultiList" are the chain's only store; the operations
// below read and write them. Lengths cross the frame's interface in millimetres, the spacing
// parameter holds metres, and the list shows lengths in the user's current unit.
//
// Rules every change keeps: a row spans at least one spacing; the negative side's rows come first
// (outermost first), then the positive side's (innermost first); on each side the innermost row
// starts at 0 and each row farther out starts where the inner one ends; two neighbouring rows of
// one side never have equal spacing.
#pragma once

#include "VORDlgFrame.h"
#include "VORIKvxParm.h"
#include "VORIKvxUnit.h"
#include "VORIZELGridSet.h"
#include "VORList.h"
#include "VORUnicodeString.h"

class VORDialog;
class VORDlgEditor;
class VORDlgLabel;
class VORDlgMultiList;
class VORDlgPushButton;
class VORDlgSpinner;
class VORGuiDlgSeparatorWithLabel;
class VORZELUIGridSetPrefixChangeNotif;

class VORZELUIGridSetFrameCartSemiReg : public VORDlgFrame {
public:
  // Creates the frame "_FrmCartSemiReg" under parent (the panel). Nothing else is made until Build.
  VORZELUIGridSetFrameCartSemiReg(VORDialog* parent, const VORIZELGridSet_var& gridSet);
  ~VORZELUIGridSetFrameCartSemiReg() override;

  const char* GetResourceFilename(int level = 0) override;

  // Creates the widgets, the spacing parameter, the notification and the reactions. Stops
  // quietly (the frame stays empty) when the spacing parameter cannot give an editor.
  void Build();

  // The positions of every plane of the chain in millimetres, ascending, 0.0 included; [0.0] for
  // an empty chain; empty without a list widget.
  void GetValues(VORRawColldouble& values);
  // Rebuilds the chain from plane positions in millimetres, then returns to the adding state.
  // Positions that are not ascending, or that repeat, are sorted and made unique first so that no
  // row gets a zero or negative spacing; the origin is always a plane of the chain, and positions
  // on both sides of it go to their own side. GetValues then gives every position back within
  // half the resolution of the list's length texts.
  void SetValues(VORRawColldouble values);

  // The text of the prefix editor; empty without the editor.
  VORUnicodeString GetPrefix();
  // Sets the prefix without notification; an empty text changes nothing.
  void SetPrefix(const VORUnicodeString& text);

  // Row access. Rows are the lines of "MultiList", from 0. A row outside the list reads as zeros
  // and is ignored by the setters.
  int GetRowStart(int row);
  int GetRowEnd(int row);
  void GetRow(int row, int& start, int& end, double& spacing);
  void SetRowStart(int row, int index);
  void SetRowEnd(int row, int index);
  void SetRowStartPosition(int row, double position);
  void SetRowEndPosition(int row, double position);
  void AppendRow(int start, int end, double spacing);
  void InsertRow(int line, int start, int end, double spacing);
  // -1 when no line is selected, otherwise the first selected line.
  int GetSelectedRow();

  // Lengths in the user's current unit. FormatLength gives an empty text and ParseLength 0.0 when
  // the length magnitude or the unit cannot be found.
  VORUnicodeString FormatLength(double millimetres);
  double ParseLength(const VORUnicodeString& text);

  // Changes of the chain; each keeps the rules above and refreshes the shown positions. An
  // interval is added only at a chain end and outward from it; a spacing that is not above 0,
  // or a modified end that would cross its row's start, changes nothing.
  void AddOrModifyInterval(int start, int end, double spacing, int selectedRow);
  void DeleteInterval(int selectedRow);
  void MergeRows();
  void UpdatePositions();

  // The chain ends: the end index of the first row when negative (else 0), and the end index of
  // the last row when positive (else 0).
  int GetLowerChainEnd();
  int GetUpperChainEnd();

  // Puts the frame into the adding state (after every change, and when a selection is cleared).
  void ResetInputs();

  // Reactions attached by Build.
  void StartModifiedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void EndModifiedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void ListSelectedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void AddActivatedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void DeleteActivatedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void PrefixModifiedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);

private:
  // Where the two sides of the chain lie in the list: the innermost row of the negative side
  // (-1 when there is none; that side runs from it up to line 0) and the first row of the
  // positive side (which runs down to the last line).
  struct Sides {
    int innermostNegative = -1;
    int firstPositive = 0;
  };
  Sides FindSides();

  // The text of key in this frame's resource file, "NLS error" when it is missing.
  VORUnicodeString ResourceText(const char* key);

  // The user's current length unit in the context of the current part; empty when it cannot be
  // found. Operations over many rows look it up once.
  static VORIKvxUnit_var CurrentLengthUnit();
  static VORUnicodeString FormatLengthIn(const VORIKvxUnit_var& unit, double millimetres);
  static double ParseLengthIn(const VORIKvxUnit_var& unit, const VORUnicodeString& text);

  bool HasRow(int row) const;
  int ReadIndex(int row, int column);

  VORGuiDlgSeparatorWithLabel* separator_ = nullptr;
  VORDlgLabel* lblStart_ = nullptr;
  VORDlgSpinner* edtStart_ = nullptr;
  VORDlgLabel* lblEnd_ = nullptr;
  VORDlgSpinner* edtEnd_ = nullptr;
  VORDlgLabel* lblSpacing_ = nullptr;
  VORDialog* spnSpacing_ = nullptr;
  VORDlgMultiList* multiList_ = nullptr;
  VORDlgLabel* lblPrefix_ = nullptr;
  VORDlgEditor* edtPrefix_ = nullptr;
  VORDlgFrame* frmBtn_ = nullptr;
  VORDlgPushButton* btnAdd_ = nullptr;
  VORDlgPushButton* btnDel_ = nullptr;
  VORIKvxParm_var spacing_;
  VORZELUIGridSetPrefixChangeNotif* prefixChangeNotif_ = nullptr;
  int currentStart_ = -1;
  int currentEnd_ = -1;
  VORIZELGridSet_var gridSet_;
};
