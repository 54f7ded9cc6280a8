// VORWbInsertActions: reference geometry made by name and coordinates, from the Insert menu
// between commands and from a field's contextual menu while a command runs (the feature is then
// the command's work, picked into the field).
#pragma once

#include "VORMath.h"
#include "VORWbInsertDialog.h"
#include "runtime/VORResult.h"

#include <QObject>
#include <QPoint>

#include <string>
#include <vector>

class VORWbMainWindow;
class VORZELUISelector;

class VORWbInsertActions : public QObject {
  Q_OBJECT

public:
  explicit VORWbInsertActions(VORWbMainWindow& window) : window_(window) {}

  // Creates reference geometry by name and coordinates and records its line: the name the
  // feature got (an empty name takes the next free one), or why nothing was made.
  VORResult<std::string> InsertFeature(VORWbInsertKind kind, const std::string& name, const VORMathPoint& point,
                                       const VORMathVector& vector, bool noOriginPoint);
  // The Insert menu's entries: the dialog of kind, then the creation.
  void AskInsert(VORWbInsertKind kind);
  // A point on the grid where two or three references meet, one step of the undo, and its
  // macro line; the name it got, or why not (refused while a command runs).
  VORResult<std::string> InsertGridPoint(const std::string& name, const std::vector<std::string>& references);
  // Insert > Point at Grid...: the dialog, then the creation.
  void AskPointAtGrid();
  // The contextual menu of a panel's field while a command runs: the creations it offers.
  void ShowSelectorMenu(VORZELUISelector* selector, QPoint globalPosition);

private:
  // What a contextual creation does once its dialog is answered: made, then picked in the field.
  void CreateInField(VORZELUISelector* selector, VORWbInsertKind kind);

  VORWbMainWindow& window_;
};
