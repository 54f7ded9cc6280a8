// VORAuiInvertor: the direction invertor, an arrow drawn at a point along a direction. Clicking it
// asks its father to reverse that direction (the modify notification of VORAuiBasicHandle).
#pragma once

#include "VORAuiBasicHandle.h"
#include "VORExport.h"
#include "VORMath.h"

class VORHostAPI VORAuiInvertor : public VORAuiBasicHandle {
public:
  // size: the length of the arrow on the screen, in the view's units (8 is the usual arrow).
  VORAuiInvertor(VORCommand* father, const VORString& name, const VORMathPoint& position,
                 const VORMathDirection& direction, int size);
  ~VORAuiInvertor() override;

  // Makes the arrow drawable; until then the view shows nothing of it and it cannot be clicked.
  void Initialize();
  bool IsInitialized() const { return GetRep().drawable; }

  // Takes effect in the view at the next RefreshRep.
  void SetDirection(const VORMathDirection& direction);
  const VORMathDirection& GetDirection() const { return direction_; }
  int GetSize() const { return size_; }

protected:
  void FillRep(VORManipulatorRep& rep) const override;

private:
  VORMathDirection direction_;
  int size_;
};
