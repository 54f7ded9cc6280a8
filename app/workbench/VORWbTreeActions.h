// VORWbTreeActions: what the user does to the document's features between commands, from the
// tree, its context menu and the Edit and View menus: rename, delete, hide and show, a grid set's
// bubbles, dimension chain and labels. Each is one step of the document's undo; the command engine's
// policy refuses them while a command runs, and its reason is shown.
#pragma once

#include "VORMath.h"
#include "features/VORGridSetFeature.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <string>
#include <vector>

class QMenu;
class VORWbMainWindow;

class VORWbTreeActions : public QObject {
  Q_OBJECT

public:
  explicit VORWbTreeActions(VORWbMainWindow& window) : window_(window) {}

  // Each is one step of the document's undo and records its macro line; false with error set.
  bool SetBubbles(const std::string& gridSetName, VORGridBubbles bubbles, std::string& error);
  bool SetHidden(const std::string& name, bool hidden, std::string& error);
  bool SetDimensions(const std::string& gridSetName, bool on, std::string& error);
  // Moves a point, a line's point, a plane's or axis system's origin, and turns a line's vector
  // or a plane's normal (vector: null for a feature without one), one step of the undo; what
  // follows it is placed again. Records its macro lines; false with error set.
  bool EditInput(const std::string& name, const VORMathPoint& point, const VORMathVector* vector, std::string& error);
  // The tree's Edit... of an input and its double-click: the dialog, then the edition. False
  // for a feature the dialog does not edit (a grid set, a point on the grid).
  bool AskEditInput(const std::string& name);
  bool SetLabels(const std::string& gridSetName, const VORGridLabelStyle& style, std::string& error);
  // Deletes a top-level feature without asking; those that use it lose the link.
  bool DeleteFeature(const std::string& name, std::string& error);
  // The tree's in-place rename has ended: a refusal shows in a box.
  void Rename(const QString& oldName, const QString& newName);

  // The top-level features that take input from the named one.
  std::vector<std::string> UsersOf(const std::string& name) const;
  // The grid set the View menu's Bubbles and Dimension Chain act on: as for File > Export.
  std::string ViewedGridSet() const;

  // The menus' entries: they ask where needed and show a refusal in a box.
  void AskDelete(const std::string& name);
  // Hides a shown feature, shows a hidden one.
  void ToggleHidden(const std::string& name);
  void ChangeDimensions(const std::string& gridSetName, bool on);
  // Labels…: the dialog for the grid set, then its choice as one step of the undo.
  void ChooseLabels(const std::string& gridSetName);
  // Adds the four bubble choices to menu, for gridSet (null: the viewed grid set when chosen).
  void FillGridSetMenu(QMenu* menu, const std::string* gridSet);
  // The tree's context menu at position (the tree's viewport), for the feature there.
  void ShowTreeMenu(QPoint position);

private:
  // The grid set part of the context menu: export, bubbles and dimension chain.
  void AddGridSetEntries(QMenu& menu, const std::string& name, const VORGridSetFeature& gridSet);

  VORWbMainWindow& window_;
};
