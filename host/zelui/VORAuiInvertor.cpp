/*
 * A handle whose representation also carries a direction: Initialize makes it drawable through
 * MakeRep, which reaches FillRep, and a later SetDirection shows only at the next refresh.
 */
#include "VORAuiInvertor.h"

VORAuiInvertor::VORAuiInvertor(VORCommand* father, const VORString& name, const VORMathPoint& position,
                               const VORMathDirection& direction, int size)
    : VORAuiBasicHandle(father, name), direction_(direction), size_(size) {
  SetPosition(position);
}

VORAuiInvertor::~VORAuiInvertor() = default;

void VORAuiInvertor::Initialize() { MakeRep(); }

void VORAuiInvertor::SetDirection(const VORMathDirection& direction) { direction_ = direction; }

void VORAuiInvertor::FillRep(VORManipulatorRep& rep) const {
  rep.hasDirection = true;
  rep.direction = VORMathVector(direction_.x, direction_.y, direction_.z);
}
