#include "features/VORDocumentFile.h"

#include "features/VORAxisSystemFeature.h"
#include "features/VORDirectionFeature.h"
#include "features/VORGridSetFeature.h"
#include "features/VORLineFeature.h"
#include "features/VORPlaneFeature.h"
#include "features/VORPointFeature.h"
#include "services/VORAtomicFile.h"
#include "services/VORWholeFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using Json = nlohmann::json;

class VORDocumentFile::Parsed {
public:
  std::string source;
  Json root;
};

namespace {
// Reading stopped on request.
struct ReadStopped {};

// The text's bytes as the JSON parser takes them, counted as it goes: every 64 KiB the count is
// published and a request to stop is honoured.
class CountingIterator {
public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* at, const char* begin, VORDocumentFile::ReadProgress* progress)
      : at_(at), begin_(begin), progress_(progress) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    if (((at_ - begin_) & 0xFFFF) == 0) {
      progress_->done.store(static_cast<std::size_t>(at_ - begin_), std::memory_order_relaxed);
      if (progress_->stop.load(std::memory_order_relaxed)) throw ReadStopped{};
    }
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

private:
  const char* at_ = nullptr;
  const char* begin_ = nullptr;
  VORDocumentFile::ReadProgress* progress_ = nullptr;
};

// A defect of the file being read; the message says where and what.
struct FileDefect {
  std::string message;
};

// Names in messages are cut short: a file may hold a name of any length.
std::string Quoted(const std::string& name) { return "\"" + VORTextChecks::Clipped(name) + "\""; }

const Json& Member(const Json& object, const char* key, const std::string& where) {
  auto found = object.find(key);
  if (found == object.end()) throw FileDefect{where + ": \"" + key + "\" is missing"};
  return *found;
}

// The readers of values name the value as where followed by member (".name", ".point"); the
// text is put together only for a message, not for every value read.
std::string Text(const Json& value, const std::string& where, const char* member = "") {
  if (!value.is_string()) throw FileDefect{where + member + " must be a text"};
  return value.get<std::string>();
}

bool Flag(const Json& value, const std::string& where, const char* member = "") {
  if (!value.is_boolean()) throw FileDefect{where + member + " must be true or false"};
  return value.get<bool>();
}

double Number(const Json& value, const std::string& where, const char* member = "") {
  if (!value.is_number()) throw FileDefect{where + member + " must be a number"};
  double number = value.get<double>();
  if (!std::isfinite(number)) throw FileDefect{where + member + " must be a finite number"};
  return number;
}

VORMathVector Triple(const Json& value, const std::string& where, const char* member = "") {
  if (!value.is_array() || value.size() != 3) throw FileDefect{where + member + " must be a list of three numbers"};
  return {Number(value[0], where, member), Number(value[1], where, member), Number(value[2], where, member)};
}

VORMathPoint TriplePoint(const Json& value, const std::string& where, const char* member = "") {
  VORMathVector v = Triple(value, where, member);
  return {v.x, v.y, v.z};
}

Json TripleJson(double x, double y, double z) { return Json::array({x, y, z}); }

// What the reader keeps of a feature until every link can be resolved.
struct PendingLinks {
  VORGridSetFeature_var gridSet;
  std::string origin;       // empty: none
  VORDirectionFeature_var direction;
  std::string element;      // empty: none
  std::string where;
};

VORDirectionFeature_var ReadDirection(const Json& object, const std::string& where, std::string& element) {
  if (!object.is_object()) throw FileDefect{where + " must be an object"};
  element.clear();
  auto vector = object.find("vector");
  auto link = object.find("element");
  bool hasElement = link != object.end() && !link->is_null();
  if (vector != object.end() && hasElement) throw FileDefect{where + " has both an element and a vector"};
  VORDirectionFeature_var direction;
  if (vector != object.end()) {
    direction = VORDirectionFeature::MakeStandalone(Triple(*vector, where, ".vector"));
  } else {
    if (hasElement) element = Text(*link, where, ".element");
    direction = VORDirectionFeature::Make(VORISpecObject_var());
  }
  if (!direction) throw FileDefect{where + " is not a valid direction"};
  return direction;
}

std::shared_ptr<VORGridFaceTable> ReadFaces(const Json& gridSet, const std::string& where) {
  auto table = std::make_shared<VORGridFaceTable>();
  const Json& subsets = Member(gridSet, "subsets", where);
  if (!subsets.is_array()) throw FileDefect{where + ".subsets must be a list of prefixes"};
  for (std::size_t s = 0; s < subsets.size(); ++s) {
    std::string prefix = Text(subsets[s], where + ".subsets[" + std::to_string(s) + "]");
    if (prefix.empty()) throw FileDefect{where + ".subsets[" + std::to_string(s) + "] is empty"};
    table->prefixes.push_back(prefix);
  }
  const Json& faces = Member(gridSet, "faces", where);
  if (!faces.is_object()) throw FileDefect{where + ".faces must be an object"};
  const Json& positions = Member(faces, "positions", where + ".faces");
  const Json& subsetOf = Member(faces, "subsets", where + ".faces");
  const Json& names = Member(faces, "names", where + ".faces");
  if (!positions.is_array() || !subsetOf.is_array() || !names.is_array())
    throw FileDefect{where + ".faces must hold lists of positions, subsets and names"};
  if (subsetOf.size() != positions.size() || names.size() != positions.size())
    throw FileDefect{where + ".faces: the lists of positions, subsets and names differ in length"};
  const std::size_t count = positions.size();
  table->positions.reserve(count);
  table->subsetOf.reserve(count);
  table->names.reserve(count);
  // The face's place, for a message only: a document may hold millions of faces.
  const auto at = [&where](std::size_t k) { return where + ".faces[" + std::to_string(k) + "]"; };
  for (std::size_t k = 0; k < count; ++k) {
    const Json& positionValue = positions[k];
    if (!positionValue.is_number() || !std::isfinite(positionValue.get<double>()))
      Number(positionValue, at(k), ".position");  // says what is wrong
    const double position = positionValue.get<double>();
    if (k > 0 && !(table->positions.back() < position))
      throw FileDefect{at(k) + ": the positions must be in increasing order, each once"};
    table->positions.push_back(position);
    const Json& subset = subsetOf[k];
    if (!subset.is_number_unsigned() || subset.get<std::uint64_t>() >= table->prefixes.size())
      throw FileDefect{at(k) + ": the subset must be the number of one of the grid set's subsets"};
    table->subsetOf.push_back(static_cast<std::uint32_t>(subset.get<std::uint64_t>()));
    const Json& nameValue = names[k];
    if (!nameValue.is_string()) Text(nameValue, at(k), ".name");  // says what is wrong
    const std::string& name = nameValue.get_ref<const std::string&>();
    if (name.empty()) throw FileDefect{at(k) + ": the name is empty"};
    table->names.push_back(name);
  }
  return table;
}

VORFeature_var ReadFeature(const Json& object, const std::string& where, std::vector<PendingLinks>& pending) {
  if (!object.is_object()) throw FileDefect{where + " must be an object"};
  std::string kindWord = Text(Member(object, "kind", where), where, ".kind");
  std::optional<VORFeatureKind> kind = VORFeatureKindFromWord(kindWord);
  std::string name = Text(Member(object, "name", where), where, ".name");
  if (name.empty()) throw FileDefect{where + ": the name is empty"};
  std::string named = where + " (" + Quoted(name) + ")";
  VORFeature_var feature;
  if (!kind) throw FileDefect{named + ": unknown kind " + Quoted(kindWord)};
  switch (*kind) {
    case VORFeatureKind::Point:
      feature = VORPointFeature::Make(TriplePoint(Member(object, "point", named), named, ".point"));
      break;
    case VORFeatureKind::Line:
      feature = VORLineFeature::Make(TriplePoint(Member(object, "point", named), named, ".point"),
                                     Triple(Member(object, "vector", named), named, ".vector"));
      if (!feature) throw FileDefect{named + ": the vector of a line must not be null"};
      break;
    case VORFeatureKind::Plane: {
      bool own = Flag(Member(object, "originPoint", named), named, ".originPoint");
      feature = VORPlaneFeature::Make(TriplePoint(Member(object, "origin", named), named, ".origin"),
                                      Triple(Member(object, "normal", named), named, ".normal"),
                                      own ? VORPlaneOriginPoint::Own : VORPlaneOriginPoint::None);
      if (!feature) throw FileDefect{named + ": the normal of a plane must not be null"};
      break;
    }
    case VORFeatureKind::AxisSystem: {
      const Json& axes = Member(object, "axes", named);
      if (!axes.is_array() || axes.size() != 3) throw FileDefect{named + ".axes must be a list of three vectors"};
      feature = VORAxisSystemFeature::Make(TriplePoint(Member(object, "origin", named), named, ".origin"),
                                           Triple(axes[0], named, ".axes[0]"), Triple(axes[1], named, ".axes[1]"),
                                           Triple(axes[2], named, ".axes[2]"));
      if (!feature) throw FileDefect{named + ": the axes must be unit vectors, perpendicular and right-handed"};
      break;
    }
    case VORFeatureKind::Direction: {
      PendingLinks links;
      links.direction = ReadDirection(object, named, links.element);
      links.where = named;
      feature = links.direction;
      pending.push_back(std::move(links));
      break;
    }
    case VORFeatureKind::GridSet: {
      PendingLinks links;
      links.where = named;
      const Json& direction = Member(object, "direction", named);
      links.direction = ReadDirection(direction, named + ".direction", links.element);
      std::string directionName = Text(Member(direction, "name", named + ".direction"), named, ".direction.name");
      if (directionName.empty()) throw FileDefect{named + ".direction: the name is empty"};
      links.direction->SetNameUnchecked(directionName);
      const Json& origin = Member(object, "origin", named);
      if (!origin.is_null()) links.origin = Text(origin, named, ".origin");
      bool orientation = Flag(Member(object, "orientation", named), named, ".orientation");
      links.gridSet = VORGridSetFeature::Make(VORISpecObject_var(), VORIZELDirection_var(links.direction),
                                              orientation ? 1 : 0);
      if (!links.gridSet || !links.gridSet->LoadTable(ReadFaces(object, named)))
        throw FileDefect{named + ": the faces are not consistent (each prefix once, positions in increasing order)"};
      // Written only when it is not the default: files of before it open with bubbles at both ends.
      if (auto bubbles = object.find("bubbles"); bubbles != object.end()) {
        VORGridBubbles value = VORGridBubbles::Both;
        if (!VORGridBubblesFromWord(Text(*bubbles, named + ".bubbles"), value))
          throw FileDefect{named + ".bubbles must be \"both\", \"start\", \"end\" or \"none\""};
        links.gridSet->LoadBubbles(value);
      }
      // Likewise written only when on: files of before it open without dimension chains.
      if (auto dimensions = object.find("dimensions"); dimensions != object.end())
        links.gridSet->LoadDimensions(Flag(*dimensions, named, ".dimensions"));
      feature = links.gridSet;
      pending.push_back(std::move(links));
      break;
    }
    case VORFeatureKind::GridSubset:
    case VORFeatureKind::GridFace:
      throw FileDefect{named + ": a " + kindWord + " is stored inside its grid set"};
  }
  if (!feature) throw FileDefect{named + ": the coordinates must be finite numbers"};
  feature->SetNameUnchecked(std::move(name));
  if (auto contextual = object.find("contextual"); contextual != object.end())
    feature->SetContextualUnchecked(Flag(*contextual, named, ".contextual"));
  // Written only for a hidden feature: files of before it open with every feature shown.
  if (auto hidden = object.find("hidden"); hidden != object.end())
    feature->SetHiddenUnchecked(Flag(*hidden, named, ".hidden"));
  return feature;
}

std::string LinkName(const VORISpecObject_var& linked, const VORDocument& document, const std::string& what,
                     const VORFeature& user) {
  if (!linked) return std::string();
  VORFeature_var feature = linked;
  if (!feature || feature->Document() != &document)
    throw FileDefect{"the " + what + " of " + Quoted(user.GetName().str()) + " is not in the document"};
  return feature->GetName().str();
}

Json DirectionJson(const VORDirectionFeature& direction, const VORDocument& document, const VORFeature& user) {
  Json object = Json::object();
  object["name"] = direction.GetName().str();
  if (direction.IsStandalone()) {
    const VORMathVector& v = direction.OwnVector();
    object["vector"] = TripleJson(v.x, v.y, v.z);
  } else {
    std::string element = LinkName(direction.GetElement(), document, "direction element", user);
    object["element"] = element.empty() ? Json(nullptr) : Json(element);
  }
  return object;
}

Json FeatureJson(const VORFeature& feature, const VORDocument& document) {
  Json object = Json::object();
  object["kind"] = std::string(VORFeatureKindWord(feature.Kind()));
  object["name"] = feature.GetName().str();
  if (feature.IsContextual()) object["contextual"] = true;
  if (feature.IsHidden()) object["hidden"] = true;
  if (auto* point = dynamic_cast<const VORPointFeature*>(&feature)) {
    const VORMathPoint& p = point->Point();
    object["point"] = TripleJson(p.x, p.y, p.z);
  } else if (auto* line = dynamic_cast<const VORLineFeature*>(&feature)) {
    object["point"] = TripleJson(line->Point().x, line->Point().y, line->Point().z);
    object["vector"] = TripleJson(line->Vector().x, line->Vector().y, line->Vector().z);
  } else if (auto* plane = dynamic_cast<const VORPlaneFeature*>(&feature)) {
    object["origin"] = TripleJson(plane->Origin().x, plane->Origin().y, plane->Origin().z);
    object["normal"] = TripleJson(plane->Normal().x, plane->Normal().y, plane->Normal().z);
    object["originPoint"] = plane->OriginPoint() == VORPlaneOriginPoint::Own;
  } else if (auto* axes = dynamic_cast<const VORAxisSystemFeature*>(&feature)) {
    object["origin"] = TripleJson(axes->Origin().x, axes->Origin().y, axes->Origin().z);
    Json list = Json::array();
    for (const VORMathVector* axis : {&axes->AxisX(), &axes->AxisY(), &axes->AxisZ()})
      list.push_back(TripleJson(axis->x, axis->y, axis->z));
    object["axes"] = list;
  } else if (auto* direction = dynamic_cast<const VORDirectionFeature*>(&feature)) {
    Json inner = DirectionJson(*direction, document, feature);
    for (auto& [key, value] : inner.items()) object[key] = value;
  } else if (auto* gridSet = dynamic_cast<const VORGridSetFeature*>(&feature)) {
    std::string origin = LinkName(gridSet->Origin(), document, "origin", feature);
    object["origin"] = origin.empty() ? Json(nullptr) : Json(origin);
    object["orientation"] = gridSet->Orientation();
    VORDirectionFeature_var ownDirection = gridSet->Direction();
    if (!ownDirection) throw FileDefect{"the direction of " + Quoted(feature.GetName().str()) + " cannot be written"};
    object["direction"] = DirectionJson(*ownDirection, document, feature);
    const VORGridFaceTable& table = gridSet->Table();
    object["subsets"] = table.prefixes;
    Json faces = Json::object();
    faces["positions"] = table.positions;
    faces["subsets"] = table.subsetOf;
    faces["names"] = table.names;
    object["faces"] = std::move(faces);
    if (gridSet->Bubbles() != VORGridBubbles::Both) object["bubbles"] = VORGridBubblesWord(gridSet->Bubbles());
    if (gridSet->Dimensions()) object["dimensions"] = true;
  }
  return object;
}

// What a value is, for a message: a short number or text as it is, anything else by its kind, so
// that a message never grows with the file.
std::string Shown(const Json& value) {
  if (value.is_number() || value.is_boolean() || value.is_null()) return value.dump();
  if (value.is_string()) return Quoted(VORTextChecks::Clipped(value.get<std::string>(), 40));
  return value.is_array() ? "a list" : "an object";
}
}  // namespace

VORDocument_var VORDocumentFile::Open(const std::string& path, std::string& error) {
  std::shared_ptr<Parsed> parsed = Read(path, error);
  return parsed ? Build(*parsed, error) : VORDocument_var();
}

namespace {
// The JSON of text, or false with error set (source names the text).
bool ParseJson(const std::string& text, const std::string& source, Json& root, std::string& error,
               VORDocumentFile::ReadProgress* progress) {
  error.clear();
  // Arrays nested without end would make every recursive walk of the value overflow the stack.
  if (std::size_t at = 0; VORTextChecks::JsonNestsDeeperThan(text, VORDocumentFile::MaximumDepth, at)) {
    error = source + ": not a grid set document: lists or objects nested deeper than " +
            std::to_string(VORDocumentFile::MaximumDepth) + " levels (at byte " + std::to_string(at) + ")";
    return false;
  }
  try {
    if (progress) {
      progress->total.store(text.size());
      const char* begin = text.data();
      root = Json::parse(CountingIterator(begin, begin, progress), CountingIterator(begin + text.size(), begin, progress));
      progress->done.store(text.size());
    } else {
      root = Json::parse(text);
    }
  } catch (const ReadStopped&) {
    error = source + ": opening was stopped";
    return false;
  } catch (const Json::parse_error& defect) {
    error = source + ": not a valid JSON document (at byte " + std::to_string(defect.byte) + ")";
    return false;
  } catch (const Json::out_of_range&) {
    error = source + ": a number is too large to be a finite number";
    return false;
  } catch (const Json::exception& defect) {
    error = source + ": not a valid JSON document (" + defect.what() + ")";
    return false;
  } catch (const std::bad_alloc&) {
    error = source + ": there is not enough memory to open it";
    return false;
  }
  return true;
}
}  // namespace

std::shared_ptr<VORDocumentFile::Parsed> VORDocumentFile::Read(const std::string& path, std::string& error,
                                                               ReadProgress* progress) {
  std::string text;
  std::string reason;
  if (!VORWholeFile::Read(path, MaximumSize, text, reason)) {
    error = path + ": cannot be read (" + reason + ")";
    return nullptr;
  }
  if (progress && progress->stop.load()) {
    error = path + ": opening was stopped";
    return nullptr;
  }
  auto parsed = std::make_shared<Parsed>();
  parsed->source = path;
  if (!ParseJson(text, path, parsed->root, error, progress)) return nullptr;
  return parsed;
}

VORDocument_var VORDocumentFile::Parse(const std::string& text, const std::string& source, std::string& error) {
  Parsed parsed;
  parsed.source = source;
  if (!ParseJson(text, source, parsed.root, error, nullptr)) return VORDocument_var();
  return Build(parsed, error);
}

VORDocument_var VORDocumentFile::Build(const Parsed& parsed, std::string& error) {
  error.clear();
  const Json& root = parsed.root;
  const std::string& source = parsed.source;
  try {
    if (!root.is_object()) throw FileDefect{"the document must be a JSON object"};
    auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != FormatName)
      throw FileDefect{std::string("not a grid set document (the format must be \"") + FormatName + "\")"};
    const Json& version = Member(root, "version", "the document");
    if (!version.is_number_integer() || version.get<std::int64_t>() != FormatVersion)
      throw FileDefect{"version " + Shown(version) + " of the format is not supported (this program reads version " +
                       std::to_string(FormatVersion) + ")"};
    const Json& list = Member(root, "features", "the document");
    if (!list.is_array()) throw FileDefect{"\"features\" must be a list"};

    std::vector<VORFeature_var> features;
    std::vector<PendingLinks> pending;
    // The features keep themselves alive in features; the table only points at them.
    std::unordered_map<std::string, VORFeature*> byName;
    byName.reserve(list.size() * 2);
    features.reserve(list.size());
    std::vector<VORFeature*> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
      VORFeature_var feature = ReadFeature(list[i], "feature " + std::to_string(i + 1), pending);
      names.assign(1, feature.get());
      feature->ForEachOwned([&names](VORFeature& owned) { names.push_back(&owned); });
      for (VORFeature* each : names) {
        if (!byName.emplace(each->NameText(), each).second)
          throw FileDefect{"the name " + Quoted(each->NameText()) + " is used twice"};
      }
      features.push_back(std::move(feature));
    }
    for (PendingLinks& links : pending) {
      if (!links.element.empty()) {
        auto found = byName.find(links.element);
        if (found == byName.end())
          throw FileDefect{links.where + ": the direction element " + Quoted(links.element) + " is not in the document"};
        if (links.direction->SetElement(VORISpecObject_var(VORFeature_var(found->second))) < 0)
          throw FileDefect{links.where + ": the direction element " + Quoted(links.element) + " is no line or plane"};
      }
      if (!links.origin.empty()) {
        auto found = byName.find(links.origin);
        if (found == byName.end())
          throw FileDefect{links.where + ": the origin " + Quoted(links.origin) + " is not in the document"};
        if (links.gridSet->SetOrigin(VORISpecObject_var(VORFeature_var(found->second))) < 0)
          throw FileDefect{links.where + ": the origin " + Quoted(links.origin) + " is no point"};
      }
    }
    VORDocument_var document = VORNew<VORDocument, VORDocument>();
    document->Load(features);
    document->UndoLog().Clear();
    document->UndoLog().MarkClean();
    return document;
  } catch (const FileDefect& defect) {
    error = source + ": " + defect.message;
  } catch (const Json::exception& defect) {
    error = source + ": " + defect.what();
  } catch (const std::bad_alloc&) {
    error = source + ": there is not enough memory to open it";
  }
  return VORDocument_var();
}

bool VORDocumentFile::Serialize(const VORDocument& document, std::string& text, std::string& error) {
  try {
    Json root = Json::object();
    root["format"] = FormatName;
    root["version"] = FormatVersion;
    Json list = Json::array();
    for (const VORFeature_var& feature : document.Features()) list.push_back(FeatureJson(*feature, document));
    root["features"] = std::move(list);
    text = root.dump(1);
    text += '\n';
    return true;
  } catch (const FileDefect& defect) {
    error = defect.message;
  } catch (const Json::exception& defect) {
    error = defect.what();
  } catch (const std::bad_alloc&) {
    text.clear();
    text.shrink_to_fit();
    error = "there is not enough memory to write it";
  }
  return false;
}

bool VORDocumentFile::Save(VORDocument& document, const std::string& requested, std::string& error) {
  std::string text;
  if (!Serialize(document, text, error)) {
    error = requested + ": not saved: " + error;
    return false;
  }
  // A link to a regular file is written through; anything but a regular file or a new name in
  // an existing folder is refused and left as it was.
  std::string reason;
  if (VORFailed(VORAtomicFile::Replace(requested, text, &reason))) {
    error = requested + ": not saved (" + reason + ")";
    return false;
  }
  document.UndoLog().MarkClean();
  return true;
}
