// VORIfcFile: the writing of one IFC4 file for VORIfcWriter, entity by entity through
// VORStepText: units and contexts, the spatial structure, the storeys, the grids with their axes,
// and the property sets that tell where each axis and storey came from.
#pragma once

#include "interchange/VORIfcWriter.h"
#include "interchange/VORStepText.h"

#include <string>
#include <utility>
#include <vector>

class VORIfcFile {
public:
  VORIfcFile(std::string& text, const VORIfcWriter::Naming& naming) : out_(text), naming_(naming) {}
  // Streams: text only holds what the sink has not taken yet (see VORStepText).
  VORIfcFile(std::string& text, VORStepText::Sink sink, const VORIfcWriter::Naming& naming)
      : out_(text, std::move(sink)), naming_(naming) {}

  // False once the sink failed.
  bool Good() const { return out_.Good(); }

  // Writes the whole file; answers why it cannot (a coordinate that is not finite, a cancel), or
  // an empty text.
  std::string Write(const VORIfcWriter::Plan& plan, const VORExportProgress& progress);

  // A face of a vertical grid set as a storey.
  struct Storey {
    const VORGridSetFeature* gridSet = nullptr;
    std::size_t face = 0;
    double elevation = 0.0;
  };
  // One horizontal grid set as it lies in its grid: its axis lines run along `along`, across the
  // other sets of the grid, past them by margin.
  struct Lines {
    const VORGridSetFeature* gridSet = nullptr;
    VORMathPoint origin;
    VORMathVector unit;  // toward growing positions
    double along[2] = {0.0, 0.0};
    double margin = 0.0;
  };

private:
  using Id = VORStepText::Id;

  std::string GlobalId(const std::string& what) const;
  Id Point(std::initializer_list<double> coordinates);
  Id Placement(Id relativeTo, double x, double y, double z);
  void Root(const std::string& what, const std::string& name);
  bool Tell();

  std::string Levels(const VORIfcWriter::Plan& plan);
  void Context();
  void Spatial();
  std::string StoreysOut();
  std::string GridOut(const std::vector<VORGridSetFeature_var>& grid);
  std::string AxesOut(const std::vector<Lines>& lines, const double crossing[2], std::vector<Id>& curves,
                      std::vector<std::vector<Id>>& axes);
  Id GridShape(const std::vector<Id>& curves);
  // The values item(k, text) writes for k from 0 to count, into the list open in out_; false
  // once the sink failed.
  template <typename Item>
  bool ListInRuns(std::size_t count, const Item& item);
  void GridSetProperties(const VORGridSetFeature& gridSet, std::vector<Id>& properties);
  Id PropertySet(const std::string& what, const std::vector<Id>& properties, Id object);
  void Relations();

  VORStepText out_;
  const VORIfcWriter::Naming& naming_;
  const VORExportProgress* progress_ = nullptr;
  std::size_t done_ = 0, total_ = 0, step_ = 1;
  std::vector<Storey> storeys_;
  std::size_t home_ = 0;  // the storey that holds the grids
  Id axes_ = 0, footPrint_ = 0, project_ = 0, site_ = 0, building_ = 0, buildingPlace_ = 0;
  std::vector<Id> storeyIds_, storeyPlaces_, grids_;
};
