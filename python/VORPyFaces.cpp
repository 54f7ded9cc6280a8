/*
 * Answers Python's reads of a grid set's faces from the feature itself and keeps no copy between
 * calls. Each method holds a VORPyHost::Call while it reads, so the result is copied out before
 * another thread can enter the host.
 */
#include "VORPyFaces.h"

#include "VORPyHost.h"
#include "features/VORGridFaceTable.h"

namespace py = pybind11;

std::size_t VORPyFaces::Size() const {
  VORPyHost::Call call;
  return gridSet_->Table().Size();
}

py::tuple VORPyFaces::Item(long long index) const {
  std::string name;
  double position = 0.0;
  std::string subset;
  {
    VORPyHost::Call call;
    const VORGridFaceTable& table = gridSet_->Table();
    const long long size = static_cast<long long>(table.Size());
    // A negative index counts from the end: of 5 faces, -1 becomes 4, while -6 becomes -1 and is
    // refused.
    if (index < 0) index += size;
    if (index < 0 || index >= size) {
      py::gil_scoped_acquire acquire;
      throw py::index_error("face index out of range");
    }
    const std::size_t at = static_cast<std::size_t>(index);
    name = table.Name(at);
    position = table.positions[at];
    subset = table.prefixes[table.subsetOf[at]];
  }
  return py::make_tuple(name, position, subset);
}

std::vector<double> VORPyFaces::Positions() const {
  VORPyHost::Call call;
  return gridSet_->Table().positions;
}

std::vector<std::string> VORPyFaces::Names() const {
  VORPyHost::Call call;
  return gridSet_->Table().Names();
}

std::vector<std::string> VORPyFaces::Labels() const {
  VORPyHost::Call call;
  return gridSet_->Labels();
}
