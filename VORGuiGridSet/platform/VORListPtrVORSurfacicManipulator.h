// A list of surfacic manipulators, from 1. The list does not own the manipulators; whoever gets a
// newly allocated list owns the list itself.
#pragma once

#include "VORList.h"

class VORSurfacicManipulator;

class VORListPtrVORSurfacicManipulator : public VORList<VORSurfacicManipulator*> {
public:
  using VORList<VORSurfacicManipulator*>::VORList;
};
