// A list of manipulator handles, from 1. The list does not own the handles; whoever gets a newly
// allocated list owns the list itself.
#pragma once

#include "VORList.h"

class VORAuiBasicHandle;

class VORListPtrVORAuiBasicHandle : public VORList<VORAuiBasicHandle*> {
public:
  using VORList<VORAuiBasicHandle*>::VORList;
};
