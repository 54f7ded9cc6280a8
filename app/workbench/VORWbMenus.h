// VORWbMenus: the window's menus and its tool bar. Each entry is one line of its menu's function:
// its title, its object name (the tests and the tool bar find it by that), its key and what it
// runs, which is a room's call; the entries whose state changes are kept and updated here.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QAction;
class QMenu;
class VORWbMainWindow;

class VORWbMenus : public QObject {
  Q_OBJECT

public:
  // Builds the menus and the tool bar of window, whose rooms are made.
  explicit VORWbMenus(VORWbMainWindow& window);

  // Which entries may be used now (a command running, the tree's selection, the recording).
  void Update();
  // The View menu's grid set entries, as the grid set it acts on has them.
  void UpdateViewMenu();
  // The export entries of the File menu, added to another menu (the tree's).
  void AddExportEntries(QMenu& menu);
  // Every menu entry that has a key: its place in the menus ("View > Top") and its keys, as the
  // Help menu's Keyboard Shortcuts lists them.
  QList<QPair<QString, QString>> Shortcuts() const;

private:
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildInsertMenu();
  void BuildViewMenu();
  void BuildStandardViews(QMenu& menu);
  void BuildToolsMenu();
  void BuildHelpMenu();
  void ShowShortcuts();
  void BuildToolBar();
  // Adds an entry to menu and names it; slot runs guarded (an action that fails is taken back).
  template <class Slot>
  QAction* Entry(QMenu& menu, const QString& title, const char* objectName, const QKeySequence& key, Slot slot);

  VORWbMainWindow& window_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* cancelCommand_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* hide_ = nullptr;
  // Point, Line, Plane, Axis System, Grid Set, Point at Grid.
  QAction* insertActions_[6] = {};
  QAction* exportValueFile_ = nullptr;
  QAction* exportStep_ = nullptr;
  QAction* exportIfc_ = nullptr;
  QAction* exportDrawing_ = nullptr;
  QMenu* bubblesMenu_ = nullptr;
  QAction* dimensions_ = nullptr;
  QAction* record_ = nullptr;
  QAction* stopRecord_ = nullptr;
};
