/*
 * Reads an IFC file with two unrelated parsers and reduces each result to the same plain
 * structure, so that tests can compare them field by field. One path parses the text in this
 * process with IFC++ and walks the entity map; the other runs a node script on web-ifc and picks
 * the fields out of the JSON it prints. Both gather what goes wrong in problems, so a caller has
 * to look there as well as at read. A name the file leaves out stays empty, and a missing
 * elevation becomes NaN, which is equal to no number.
 */
#include "IfcReaders.h"

#include "CliRunner.h"
#include "TempFolder.h"

#include <ifcpp/IFC4/include/IfcBoolean.h>
#include <ifcpp/IFC4/include/IfcBuildingStorey.h>
#include <ifcpp/IFC4/include/IfcCartesianPoint.h>
#include <ifcpp/IFC4/include/IfcGloballyUniqueId.h>
#include <ifcpp/IFC4/include/IfcGrid.h>
#include <ifcpp/IFC4/include/IfcGridAxis.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcPolyline.h>
#include <ifcpp/IFC4/include/IfcProject.h>
#include <ifcpp/IFC4/include/IfcRoot.h>
#include <ifcpp/IFC4/include/IfcSIPrefix.h>
#include <ifcpp/IFC4/include/IfcSIUnit.h>
#include <ifcpp/IFC4/include/IfcSIUnitName.h>
#include <ifcpp/IFC4/include/IfcUnitAssignment.h>
#include <ifcpp/IFC4/include/IfcUnitEnum.h>
#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

// The reader's texts are wide strings of code points; the tests compare UTF-8.
std::string Narrow(const std::wstring& text) {
  // Builds the UTF-8 by hand, one to four bytes by the size of the code point. U+00E9 is below
  // 0x800, so it gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. Each wchar_t is taken as a whole
  // code point, which needs a 32-bit wchar_t as on Linux; surrogate pairs are not joined.
  std::string out;
  for (wchar_t wide : text) {
    const auto c = static_cast<std::uint32_t>(wide);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The reader's messages reach the test through this object.
struct Messages {
  std::vector<std::string> problems;
  // Static, because the callback is a plain function that gets its object back as self. Kinds of
  // message not listed here are dropped, so they do not make a good read look like a troubled one.
  static void Take(void* self, shared_ptr<StatusCallback::Message> message) {
    if (!message) return;
    switch (message->m_message_type) {
      case StatusCallback::MESSAGE_TYPE_MINOR_WARNING:
      case StatusCallback::MESSAGE_TYPE_WARNING:
      case StatusCallback::MESSAGE_TYPE_ERROR:
      case StatusCallback::MESSAGE_TYPE_UNKNOWN:
        static_cast<Messages*>(self)->problems.push_back(Narrow(message->m_message_text));
        break;
      default:
        break;
    }
  }
};

IfcAxisRead AxisOf(const shared_ptr<IfcGridAxis>& axis) {
  IfcAxisRead read;
  // A missing axis gives a default entry instead of being left out, so AxesOf returns as many axes
  // as the file lists, in the same order.
  if (!axis) return read;
  if (axis->m_AxisTag) read.tag = Narrow(axis->m_AxisTag->m_value);
  if (axis->m_SameSense) read.sameSense = axis->m_SameSense->m_value;
  if (auto line = dynamic_pointer_cast<IfcPolyline>(axis->m_AxisCurve)) {
    for (const auto& point : line->m_Points) {
      std::vector<double> coordinates;
      // A null point still adds an empty list and a null coordinate a NaN, so later points keep
      // their index.
      if (point)
        for (const auto& c : point->m_Coordinates) coordinates.push_back(c ? c->m_value : NAN);
      read.points.push_back(coordinates);
    }
  }
  return read;
}

std::vector<IfcAxisRead> AxesOf(const std::vector<shared_ptr<IfcGridAxis>>& axes) {
  std::vector<IfcAxisRead> read;
  for (const auto& axis : axes) read.push_back(AxisOf(axis));
  return read;
}

}  // namespace

IfcFileRead ReadWithIfcPlusPlus(const std::string& path) {
  IfcFileRead file;
  std::string content = TempFolder::Read(path);
  Messages messages;
  auto model = std::make_shared<BuildingModel>();
  ReaderSTEP reader;
  // Both objects report to the same list. It is declared before them and so outlives them.
  reader.setMessageCallBack(&messages, &Messages::Take);
  model->setMessageCallBack(&messages, &Messages::Take);
  try {
    reader.loadModelFromString(content, model);
  } catch (const std::exception& failure) {
    // The entities the model holds by now are still collected below.
    messages.problems.push_back(std::string("exception: ") + failure.what());
  }
  file.problems = messages.problems;
  // Keep the order of the file: the entities by their number.
  for (const auto& [number, entity] : model->getMapIfcEntities()) {
    // These tests are not alternatives: a storey is an IfcRoot too, so it adds both a global id
    // and a storey.
    if (auto root = dynamic_pointer_cast<IfcRoot>(entity); root && root->m_GlobalId)
      file.globalIds.push_back(Narrow(root->m_GlobalId->m_value));
    if (auto storey = dynamic_pointer_cast<IfcBuildingStorey>(entity)) {
      IfcStoreyRead read;
      if (storey->m_Name) read.name = Narrow(storey->m_Name->m_value);
      read.elevation = storey->m_Elevation ? storey->m_Elevation->m_value : NAN;
      file.storeys.push_back(read);
    }
    if (auto grid = dynamic_pointer_cast<IfcGrid>(entity)) {
      IfcGridRead read;
      if (grid->m_Name) read.name = Narrow(grid->m_Name->m_value);
      read.u = AxesOf(grid->m_UAxes);
      read.v = AxesOf(grid->m_VAxes);
      read.w = AxesOf(grid->m_WAxes);
      file.grids.push_back(read);
    }
  }
  if (shared_ptr<IfcProject> project = model->getIfcProject(); project && project->m_UnitsInContext) {
    for (const auto& unit : project->m_UnitsInContext->m_Units) {
      auto si = dynamic_pointer_cast<IfcSIUnit>(unit);
      if (!si || !si->m_UnitType || si->m_UnitType->m_enum != IfcUnitEnum::ENUM_LENGTHUNIT) continue;
      // Only these two values are translated. A file in plain metres gives an empty prefix and
      // "METRE".
      if (si->m_Prefix && si->m_Prefix->m_enum == IfcSIPrefix::ENUM_MILLI) file.lengthPrefix = "MILLI";
      if (si->m_Name && si->m_Name->m_enum == IfcSIUnitName::ENUM_METRE) file.lengthName = "METRE";
    }
  }
  file.read = true;
  return file;
}

IfcFileRead ReadWithWebIfc(const std::string& path, std::string& skipReason) {
  IfcFileRead file;
  const char* chosen = std::getenv("VOR_WEB_IFC_DIR");
  // A variable that is set but empty counts as not set.
  const std::string folder = chosen && *chosen ? chosen : VOR_WEB_IFC_DEFAULT_DIR;
  if (!std::filesystem::exists(folder + "/web-ifc-api-node.js")) {
    // The reason is set only here, so a caller can tell a missing library from a read that failed.
    skipReason = "web-ifc is not installed in " + folder + " (scripts/install-deps installs it; VOR_WEB_IFC_DIR names another folder)";
    return file;
  }
  const CliResult run = RunCli({"node", std::string(VOR_TEST_SOURCE_DIR) + "/tests/host/interchange/read-ifc.js", folder, path});
  if (!run.err.empty()) file.problems.push_back("stderr: " + run.err);
  // With exceptions turned off, malformed output gives a discarded value, and the raw text is
  // reported instead.
  nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    file.problems.push_back("node said: " + run.out);
    return file;
  }
  if (json.contains("failure")) file.problems.push_back(json["failure"].get<std::string>());
  for (const auto& message : json.value("messages", nlohmann::json::array())) file.problems.push_back(message.get<std::string>());
  // A missing schema differs from "IFC4" too, and is reported as "schema none".
  if (json.value("schema", "") != "IFC4") file.problems.push_back("schema " + json.value("schema", "none"));
  for (const auto& unit : json.value("units", nlohmann::json::array())) {
    if (unit.value("type", "") != "LENGTHUNIT") continue;
    // Both keys must be present in a length unit, as null where there is no value, because
    // operator[] on a const object needs an existing key.
    if (unit["prefix"].is_string()) file.lengthPrefix = unit["prefix"].get<std::string>();
    if (unit["name"].is_string()) file.lengthName = unit["name"].get<std::string>();
  }
  for (const auto& storey : json.value("storeys", nlohmann::json::array()))
    file.storeys.push_back({storey.value("name", ""), storey["elevation"].is_number() ? storey["elevation"].get<double>() : NAN});
  const auto axes = [](const nlohmann::json& list) {
    std::vector<IfcAxisRead> read;
    for (const auto& axis : list)
      read.push_back({axis.value("tag", ""), axis.value("sameSense", false),
                      axis["points"].get<std::vector<std::vector<double>>>()});
    return read;
  };
  for (const auto& grid : json.value("grids", nlohmann::json::array()))
    file.grids.push_back({grid.value("name", ""), axes(grid["u"]), axes(grid["v"]), axes(grid["w"])});
  for (const auto& id : json.value("globalIds", nlohmann::json::array()))
    if (id.is_string()) file.globalIds.push_back(id.get<std::string>());
  // What was parsed is kept even when node exits with another status.
  file.read = run.status == 0;
  return file;
}
