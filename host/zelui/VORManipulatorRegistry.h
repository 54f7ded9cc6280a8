// VORManipulatorRegistry: the manipulators alive in the host, so that the 3D view can find and
// draw them and a macro can click them. A manipulator enters when it is made and leaves when it is
// handed to delayed destruction or destroyed. Observers subscribe to the registry's events; each
// event carries the manipulator (a VORCommand*) as event data and fires once per real change.
#pragma once

#include "VORCallbackManager.h"
#include "VORExport.h"
#include "VORManipulatorRep.h"

#include <vector>

class VORAuiBasicHandle;
class VORCommand;
class VORSurfacicManipulator;

class VORHostAPI VORManipulatorRegistry {
public:
  static constexpr const char* AddedEvent = "ManipulatorAdded";
  static constexpr const char* ChangedEvent = "ManipulatorChanged";  // its drawn representation changed
  static constexpr const char* RemovedEvent = "ManipulatorRemoved";

  // One live manipulator, of either family.
  struct Entry {
    VORAuiBasicHandle* handle = nullptr;
    VORSurfacicManipulator* surfacic = nullptr;

    VORCommand* Manipulator() const;
    const VORManipulatorRep& Rep() const;
    // The user's click on it (see the manipulator's Click).
    bool Click() const;
  };

  static std::vector<Entry> Live();
  // The live manipulators whose father is father, in the order they were made.
  static std::vector<Entry> OwnedBy(const VORCommand* father);
  static VORCallbackManager& Events();

  // Called by the manipulators themselves.
  static void Add(VORAuiBasicHandle* handle);
  static void Add(VORSurfacicManipulator* manipulator);
  static void Remove(VORCommand* manipulator);
  static void NotifyChanged(VORCommand* manipulator);
};
