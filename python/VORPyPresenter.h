// VORPyPresenter: a message box presenter that hands each box to a Python callable.
#pragma once

#include "toolkit/VORMessageBoxes.h"

#include <pybind11/pybind11.h>

class VORPyPresenter : public VORMessagePresenter {
public:
  explicit VORPyPresenter(pybind11::object handler) : handler_(std::move(handler)) {}
  int Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) override;

private:
  pybind11::object handler_;
};
