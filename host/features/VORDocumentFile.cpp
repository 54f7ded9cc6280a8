#include "features/VORDocumentFile.h"

#include "features/VORAxisSystemFeature.h"
#include "features/VORDirectionFeature.h"
#include "features/VORFaceListText.h"
#include "features/VORGridLabelStyleJson.h"
#include "features/VORGridPointFeature.h"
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
#include <malloc.h>
#include <map>
#include <optional>
#include <unordered_map>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using Json = nlohmann::json;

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
  // Carries no file name: Parse puts the source in front when it catches the defect, and Save the
  // path.
  std::string message;
};

// Names in messages are cut short: a file may hold a name of any length.
std::string Quoted(const std::string& name) { return "\"" + VORTextChecks::Clipped(name) + "\""; }

// The result refers into object, so it must not outlive the parsed tree. A key whose value is null
// counts as present; callers that allow null test for it themselves.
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
  // Set only for a grid set. A top-level direction leaves both this and origin empty, so Parse
  // does not reach through the empty handle.
  VORGridSetFeature_var gridSet;
  std::string origin;       // empty: none
  // Receives the element: either the feature itself or the direction inside the grid set.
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
  }
  // A name is kept only when it is not the face's pattern name, which the sides give.
  table->SetSides();
  for (std::size_t k = 0; k < count; ++k) {
    const Json& nameValue = names[k];
    if (!nameValue.is_string()) Text(nameValue, at(k), ".name");  // says what is wrong
    const std::string& name = nameValue.get_ref<const std::string&>();
    if (name.empty()) throw FileDefect{at(k) + ": the name is empty"};
    table->SetName(k, name);
  }
  return table;
}

VORFeature_var ReadGridPoint(const Json& at, const VORMathPoint& point, const std::string& where) {
  if (!at.is_array() || at.size() < VORGridPointFeature::FewestReferences ||
      at.size() > VORGridPointFeature::MostReferences)
    throw FileDefect{where + ".at must be a list of two or three grid references"};
  std::vector<std::string> references;
  for (std::size_t i = 0; i < at.size(); ++i) {
    references.push_back(Text(at[i], where + ".at[" + std::to_string(i) + "]"));
    if (references.back().empty()) throw FileDefect{where + ".at[" + std::to_string(i) + "] is empty"};
  }
  return VORFeature_var(VORGridPointFeature::Make(std::move(references), point));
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
      // A point on the grid holds its references as well; its point is where it stood.
      if (auto at = object.find("at"); at != object.end())
        feature = ReadGridPoint(*at, TriplePoint(Member(object, "point", named), named, ".point"), named);
      else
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
      // Written only for labels other than the command's names.
      if (auto labels = object.find("labels"); labels != object.end()) {
        std::string error;
        std::optional<VORGridLabelStyle> style = VORGridLabelStyleJson::Read(*labels, named + ".labels", error);
        if (!style) throw FileDefect{error};
        if (std::string refused = links.gridSet->LoadLabelStyle(std::move(*style)); !refused.empty())
          throw FileDefect{named + ".labels: " + refused};
      }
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

// Gives the name that stands for a link in the file. An empty result means no link and is written
// as null; ReadFeature refuses empty names, so the two cannot be confused on reading. A link that
// leads out of the document throws, because Parse could not resolve the name later.
std::string LinkName(const VORISpecObject_var& linked, const VORDocument& document, const std::string& what,
                     const VORFeature& user) {
  if (!linked) return std::string();
  VORFeature_var feature = linked;
  if (!feature || feature->Document() != &document)
    throw FileDefect{"the " + what + " of " + Quoted(user.GetName().str()) + " is not in the document"};
  return feature->GetName().str();
}

// Writes either a vector or an element, never both, as ReadDirection demands. It serves a
// top-level direction as well as the one inside a grid set; user is there only for the message
// about a bad link.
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

// What stands for a grid set's faces in a text that leaves them out, to be written in its place,
// and how the library writes that member (the control characters as \u0001). No string of the
// file can give that text: the quotes around a key inside a string would be escaped.
constexpr const char* FacesMark = "\x01" "faces" "\x01";
constexpr std::string_view FacesKeyText = "\"faces\": ";
constexpr std::string_view FacesMarkText = "\"faces\": \"\\u0001faces\\u0001\"";

// faces, when given, gets each grid set's face table in the order of the file, and the faces'
// member holds FacesMark instead of the lists.
Json FeatureJson(const VORFeature& feature, const VORDocument& document,
                 std::vector<const VORGridFaceTable*>* faces = nullptr) {
  Json object = Json::object();
  object["kind"] = std::string(VORFeatureKindWord(feature.Kind()));
  object["name"] = feature.GetName().str();
  if (feature.IsContextual()) object["contextual"] = true;
  if (feature.IsHidden()) object["hidden"] = true;
  if (auto* point = dynamic_cast<const VORPointFeature*>(&feature)) {
    const VORMathPoint& p = point->Point();
    object["point"] = TripleJson(p.x, p.y, p.z);
    if (auto* onGrid = dynamic_cast<const VORGridPointFeature*>(point)) object["at"] = onGrid->References();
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
    if (faces) {
      faces->push_back(&table);
      object["faces"] = FacesMark;
    } else {
      Json lists = Json::object();
      lists["positions"] = table.positions;
      lists["subsets"] = table.subsetOf;
      lists["names"] = table.Names();
      object["faces"] = std::move(lists);
    }
    if (gridSet->Bubbles() != VORGridBubbles::Both) object["bubbles"] = VORGridBubblesWord(gridSet->Bubbles());
    if (gridSet->Dimensions()) object["dimensions"] = true;
    if (gridSet->LabelStyle().kind != VORGridLabelKind::Spec)
      object["labels"] = VORGridLabelStyleJson::Write(gridSet->LabelStyle());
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

// One value put together from the parser's events, as the parser's own tree builder does it (a
// member named twice keeps its last value).
class ValueBuilder {
public:
  bool Done() const { return done_; }
  Json Take() {
    done_ = false;
    return std::move(root_);
  }
  void Scalar(Json value) {
    Place(std::move(value));
    if (open_.empty()) done_ = true;
  }
  void Open(bool object) { open_.push_back(Place(object ? Json::object() : Json::array())); }
  void Key(const std::string& key) { member_ = &(*open_.back())[key]; }
  void Close() {
    open_.pop_back();
    if (open_.empty()) done_ = true;
  }

private:
  Json* Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    *member_ = std::move(value);
    return member_;
  }

  Json root_;
  std::vector<Json*> open_;  // the lists and objects not yet closed, outermost first
  Json* member_ = nullptr;   // the member of the innermost object whose value comes next
  bool done_ = false;
};

// The features read, up to the first defective one, and what that one's defect is.
struct Reading {
  std::vector<VORFeature_var> features;
  std::vector<PendingLinks> pending;
  std::string defect;
};

// Reads one more feature; false, with the defect noted, when it is defective.
bool ReadOne(const Json& value, Reading& reading) {
  try {
    reading.features.push_back(
        ReadFeature(value, "feature " + std::to_string(reading.features.size() + 1), reading.pending));
    return true;
  } catch (const FileDefect& found) {
    reading.defect = found.message;
  } catch (const Json::exception& found) {
    reading.defect = found.what();
  } catch (const std::bad_alloc&) {
    reading.defect = "there is not enough memory to open it";
  }
  return false;
}

// Reads a document while it is parsed: the features one at a time, each as soon as its last
// byte is parsed, so that the file is never held as one tree of values (a document of a million
// features would take gigabytes that way). The format and version are kept as values and
// checked at the end, in the order a reader of the whole tree checks them; so is the first
// defect of a feature. A member of the root that comes twice counts with its last value, as in
// the parser's own tree. Kept (for a reading on a thread of its own, which makes no host
// object), the stream keeps each feature's value for later instead of reading it.
class DocumentStream {
public:
  explicit DocumentStream(bool keep) : keeps(keep) {}

  using Number = Json::number_integer_t;
  using Unsigned = Json::number_unsigned_t;
  using Float = Json::number_float_t;

  bool null() { return Scalar([] { return Json(nullptr); }); }
  bool boolean(bool value) { return Scalar([value] { return Json(value); }); }
  bool number_integer(Number value) { return Scalar([value] { return Json(value); }); }
  bool number_unsigned(Unsigned value) { return Scalar([value] { return Json(value); }); }
  bool number_float(Float value, const std::string&) { return Scalar([value] { return Json(value); }); }
  bool string(std::string& value) { return Scalar([&value] { return Json(std::move(value)); }); }
  bool binary(Json::binary_t&) { return true; }  // not in a JSON text
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    if (target_ != Target::None) {
      builder_.Key(name);
    } else if (depth_ == 1 && rootIsObject) {
      member_ = name == "features" ? RootMember::Features
                : name == "format" ? RootMember::Format
                : name == "version" ? RootMember::Version
                : name == "identity" ? RootMember::Identity
                                     : RootMember::Other;
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& defect) {
    if (auto* parse = dynamic_cast<const Json::parse_error*>(&defect)) {
      syntax = Syntax::At;
      syntaxByte = parse->byte;
    } else {
      syntax = dynamic_cast<const Json::out_of_range*>(&defect) ? Syntax::TooLarge : Syntax::Other;
    }
    syntaxText = defect.what();
    return false;
  }

  // What makes the text no JSON: a syntax error at a byte, a number beyond the finite ones, or
  // anything else the parser says.
  enum class Syntax { None, At, TooLarge, Other };
  Syntax syntax = Syntax::None;
  std::size_t syntaxByte = 0;
  std::string syntaxText;
  bool rootIsObject = false;
  std::optional<Json> format;
  std::optional<Json> version;
  std::optional<Json> identity;
  bool hasFeatures = false;
  bool featuresAreList = false;
  const bool keeps;
  std::vector<Json> values;  // kept: the values of the features, in order
  Reading read;              // not kept: the features read

private:
  enum class RootMember { Other, Format, Version, Identity, Features };
  enum class Target { None, Format, Version, Identity, Feature };

  // A new value of the list of features: whatever an earlier member of that name held is gone.
  void NewFeatures(bool list) {
    hasFeatures = true;
    featuresAreList = list;
    values.clear();
    read = Reading();
  }

  // Where a value that begins at the current depth goes; Target::None: nowhere.
  Target TargetOfValue() {
    if (depth_ == 1 && rootIsObject) {
      if (member_ == RootMember::Format) return Target::Format;
      if (member_ == RootMember::Version) return Target::Version;
      if (member_ == RootMember::Identity) return Target::Identity;
    } else if (depth_ == 2 && inFeatures_ && read.defect.empty()) {
      return Target::Feature;
    }
    return Target::None;
  }

  template <typename Make>
  bool Scalar(Make make) {
    if (target_ != Target::None) {
      builder_.Scalar(make());
      if (builder_.Done()) Finish();
      return true;
    }
    if (depth_ == 0) {
      rootIsObject = false;
      return true;
    }
    if (depth_ == 1 && rootIsObject && member_ == RootMember::Features) {
      NewFeatures(false);
      return true;
    }
    if (const Target target = TargetOfValue(); target != Target::None) {
      target_ = target;
      builder_.Scalar(make());
      Finish();
    }
    return true;
  }

  bool Open(bool object) {
    if (target_ != Target::None) {
      builder_.Open(object);
      return true;
    }
    if (depth_ == 0) {
      rootIsObject = object;
    } else if (depth_ == 1 && rootIsObject && member_ == RootMember::Features) {
      NewFeatures(!object);
      inFeatures_ = !object;
    } else if (const Target target = TargetOfValue(); target != Target::None) {
      target_ = target;
      builder_.Open(object);
      return true;
    }
    ++depth_;
    return true;
  }

  bool Close() {
    if (target_ != Target::None) {
      builder_.Close();
      if (builder_.Done()) Finish();
      return true;
    }
    if (--depth_ == 1) inFeatures_ = false;
    return true;
  }

  void Finish() {
    const Target target = std::exchange(target_, Target::None);
    Json value = builder_.Take();
    if (target == Target::Format) {
      format = std::move(value);
    } else if (target == Target::Version) {
      version = std::move(value);
    } else if (target == Target::Identity) {
      identity = std::move(value);
    } else if (keeps) {
      values.push_back(std::move(value));
    } else {
      ReadOne(value, read);
    }
  }

  int depth_ = 0;  // the lists and objects open, not counting those of the value being built
  RootMember member_ = RootMember::Other;
  bool inFeatures_ = false;  // the list open at depth 2 is the list of features
  Target target_ = Target::None;
  ValueBuilder builder_;
};
}  // namespace

class VORDocumentFile::Parsed {
public:
  Parsed() : stream(true) {}
  std::string source;
  DocumentStream stream;
  VORDocumentIdentity ofBytes;  // for a file that holds no identity
};

namespace {
// Parses text into stream; false with error set (source names the text) when the text is nested
// too deep, is no JSON, or the reading was stopped. With progress, the bytes parsed are counted
// as it goes and a request to stop is honoured.
bool ParseStream(const std::string& given, const std::string& source, DocumentStream& stream, std::string& error,
                 VORDocumentFile::ReadProgress* progress) {
  error.clear();
  // Names that are not UTF-8 (a document edited with a Latin-1 editor) are read as Latin-1, each
  // string on its own, as names from every other file are: they are kept and can be saved.
  std::string converted;
  const bool utf8 = VORTextChecks::IsUtf8(given);
  if (!utf8) converted = VORTextChecks::JsonStringsUtf8OrLatin1(given);
  const std::string& text = utf8 ? given : converted;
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
      Json::sax_parse(CountingIterator(begin, begin, progress), CountingIterator(begin + text.size(), begin, progress),
                      &stream);
      progress->done.store(text.size());
    } else {
      Json::sax_parse(text, &stream);
    }
  } catch (const ReadStopped&) {
    error = source + ": opening was stopped";
    return false;
  } catch (const std::bad_alloc&) {
    error = source + ": there is not enough memory to open it";
    return false;
  }
  // The text is checked whole before anything in it counts: a syntax error anywhere is reported
  // as one, whatever the parts read before it held.
  switch (stream.syntax) {
    case DocumentStream::Syntax::None:
      return true;
    case DocumentStream::Syntax::At:
      error = source + ": not a valid JSON document (at byte " + std::to_string(stream.syntaxByte) + ")";
      return false;
    case DocumentStream::Syntax::TooLarge:
      error = source + ": a number is too large to be a finite number";
      return false;
    case DocumentStream::Syntax::Other:
      error = source + ": not a valid JSON document (" + stream.syntaxText + ")";
      return false;
  }
  return true;
}

// The document of a text parsed into stream, or empty with error set. The features are those
// the stream read (reading), or, for a stream that kept their values, read here into reading.
VORDocument_var MakeDocument(const DocumentStream& stream, Reading& reading, const std::string& source,
                             const VORDocumentIdentity& ofBytes, std::string& error) {
  error.clear();
  constexpr const char* FormatName = VORDocumentFile::FormatName;
  constexpr int FormatVersion = VORDocumentFile::FormatVersion;
  constexpr int OldestFormatVersion = VORDocumentFile::OldestFormatVersion;
  try {
    if (!stream.rootIsObject) throw FileDefect{"the document must be a JSON object"};
    if (!stream.format || !stream.format->is_string() || stream.format->get<std::string>() != FormatName)
      throw FileDefect{std::string("not a grid set document (the format must be \"") + FormatName + "\")"};
    if (!stream.version) throw FileDefect{"the document: \"version\" is missing"};
    const Json& version = *stream.version;
    if (!version.is_number_integer() || version.get<std::int64_t>() < OldestFormatVersion ||
        version.get<std::int64_t>() > FormatVersion)
      throw FileDefect{"version " + Shown(version) + " of the format is not supported (this program reads versions " +
                       std::to_string(OldestFormatVersion) + " to " + std::to_string(FormatVersion) + ")"};
    if (!stream.hasFeatures) throw FileDefect{"the document: \"features\" is missing"};
    if (!stream.featuresAreList) throw FileDefect{"\"features\" must be a list"};
    VORDocumentIdentity identity = ofBytes;
    if (stream.identity && (!stream.identity->is_string() ||
                            !VORDocumentIdentity::FromText(stream.identity->get<std::string>(), identity)))
      throw FileDefect{"the document: \"identity\" must be a text of 32 hexadecimal digits"};
    if (stream.keeps) {
      for (const Json& value : stream.values)
        if (!ReadOne(value, reading)) break;
    }

    const std::vector<VORFeature_var>& features = reading.features;
    // The links are made before the features enter the document, so that making them records
    // nothing; the first that fails is reported only once every name is known to be used once,
    // as a name used twice comes first. The features keep themselves alive; the table of the
    // names that links ask for only points at them.
    std::string linkDefect;
    if (reading.defect.empty()) {
      std::unordered_map<std::string_view, VORFeature*> linked;
      for (const PendingLinks& links : reading.pending) {
        if (!links.element.empty()) linked.emplace(links.element, nullptr);
        if (!links.origin.empty()) linked.emplace(links.origin, nullptr);
      }
      if (!linked.empty()) {
        // The first feature of each name, in the order the names are checked.
        auto note = [&linked](VORFeature& feature) {
          if (auto found = linked.find(feature.NameText()); found != linked.end() && !found->second)
            found->second = &feature;
        };
        for (const VORFeature_var& feature : features) {
          note(*feature);
          feature->ForEachOwned(note);
        }
      }
      try {
        for (PendingLinks& links : reading.pending) {
          if (!links.element.empty()) {
            VORFeature* found = linked[links.element];
            if (!found)
              throw FileDefect{links.where + ": the direction element " + Quoted(links.element) +
                               " is not in the document"};
            if (links.direction->SetElement(VORISpecObject_var(VORFeature_var(found))) < 0)
              throw FileDefect{links.where + ": the direction element " + Quoted(links.element) + " is no line or plane"};
          }
          if (!links.origin.empty()) {
            VORFeature* found = linked[links.origin];
            if (!found) throw FileDefect{links.where + ": the origin " + Quoted(links.origin) + " is not in the document"};
            if (links.gridSet->SetOrigin(VORISpecObject_var(VORFeature_var(found))) < 0)
              throw FileDefect{links.where + ": the origin " + Quoted(links.origin) + " is no point"};
          }
        }
      } catch (const FileDefect& defect) {
        linkDefect = defect.message;
      }
    }
    // The names of the features read before a defective one are checked before that defect is
    // reported, as if each feature's names were checked as soon as it was read.
    VORDocument_var document = VORNew<VORDocument, VORDocument>();
    if (const VORFeature* twice = document->Load(features))
      throw FileDefect{"the name " + Quoted(twice->NameText()) + " is used twice"};
    if (!reading.defect.empty()) throw FileDefect{reading.defect};
    if (!linkDefect.empty()) throw FileDefect{linkDefect};
    document->SetIdentity(identity);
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

// The whole text of the document file at path; false with error set when it cannot be read.
bool ReadText(const std::string& path, std::string& text, std::string& error) {
  std::string reason;
  if (VORWholeFile::Read(path, VORDocumentFile::MaximumSize, text, reason)) return true;
  error = path + ": cannot be read (" + reason + ")";
  return false;
}

// The reader's values were a great many small blocks, freed now: what the allocator keeps of
// them goes back to the system, so that a large document leaves only its model resident.
VORDocument_var GivingBackFreedMemory(VORDocument_var document) {
  ::malloc_trim(0);
  return document;
}

// The document made, or the reason it could not be.
VORResult<VORDocument_var> Made(VORDocument_var document, const std::string& error) {
  if (!document) return VORFailure{error};
  return document;
}

}  // namespace

VORResult<VORDocument_var> VORDocumentFile::Open(const std::string& path) {
  std::string text, error;
  if (!ReadText(path, text, error)) return VORFailure{error};
  return Parse(text, path);
}

VORResult<std::shared_ptr<VORDocumentFile::Parsed>> VORDocumentFile::Read(const std::string& path,
                                                                          ReadProgress* progress) {
  std::string text, error;
  if (!ReadText(path, text, error)) return VORFailure{error};
  if (progress && progress->stop.load()) return VORFailure{path + ": opening was stopped"};
  auto parsed = std::make_shared<Parsed>();
  parsed->source = path;
  if (!ParseStream(text, path, parsed->stream, error, progress)) return VORFailure{error};
  if (!parsed->stream.identity) parsed->ofBytes = VORDocumentIdentity::OfFileBytes(text);
  return parsed;
}

VORResult<VORDocument_var> VORDocumentFile::Parse(const std::string& text, const std::string& source) {
  DocumentStream stream(false);
  std::string error;
  if (!ParseStream(text, source, stream, error, nullptr)) return VORFailure{error};
  const VORDocumentIdentity ofBytes = stream.identity ? VORDocumentIdentity() : VORDocumentIdentity::OfFileBytes(text);
  return Made(GivingBackFreedMemory(MakeDocument(stream, stream.read, source, ofBytes, error)), error);
}

VORResult<VORDocument_var> VORDocumentFile::Build(const Parsed& parsed) {
  Reading reading;
  std::string error;
  return Made(GivingBackFreedMemory(MakeDocument(parsed.stream, reading, parsed.source, parsed.ofBytes, error)),
              error);
}

// The file's text, with the faces left out as FacesMark when faces is given (see FeatureJson).
bool SerializeTree(const VORDocument& document, std::string& text, std::string& error,
                   std::vector<const VORGridFaceTable*>* faces) {
  try {
    Json root = Json::object();
    root["format"] = VORDocumentFile::FormatName;
    root["version"] = VORDocumentFile::FormatVersion;
    root["identity"] = document.Identity().Text();
    Json list = Json::array();
    for (const VORFeature_var& feature : document.Features()) list.push_back(FeatureJson(*feature, document, faces));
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

// Hands text to sink with each grid set's faces written where their mark stands.
bool WriteAround(const std::string& text, const std::vector<const VORGridFaceTable*>& faces,
                 const VORAtomicFile::Sink& sink) {
  std::size_t at = 0;
  for (const VORGridFaceTable* table : faces) {
    const std::size_t mark = text.find(FacesMarkText, at);
    if (mark == std::string::npos) throw FileDefect{"the faces of a grid set could not be placed"};
    const std::size_t lineStart = text.rfind('\n', mark) + 1;
    const std::size_t value = mark + FacesKeyText.size();
    if (!sink(std::string_view(text).substr(at, value - at))) return false;
    if (!VORFaceListText::Write(*table, mark - lineStart, sink)) return false;
    at = mark + FacesMarkText.size();
  }
  return sink(std::string_view(text).substr(at));
}

VORResult<std::string> VORDocumentFile::Serialize(const VORDocument& document) {
  std::string text, error;
  if (!SerializeTree(document, text, error, nullptr)) return VORFailure{error};
  return text;
}

VORResult<> VORDocumentFile::Save(VORDocument& document, const std::string& requested) {
  // The text around the faces is made first; the faces, most of a large file, are written into
  // the file as they are made (the same bytes as Serialize gives).
  std::string text, error;
  std::vector<const VORGridFaceTable*> faces;
  if (!SerializeTree(document, text, error, &faces)) return VORFailure{requested + ": not saved: " + error};
  // A link to a regular file is written through; anything but a regular file or a new name in
  // an existing folder is refused and left as it was.
  std::string problem;
  const auto write = [&](const VORAtomicFile::Sink& sink) {
    try {
      return WriteAround(text, faces, sink);
    } catch (const FileDefect& defect) {
      problem = defect.message;
    } catch (const Json::exception& defect) {
      problem = defect.what();
    } catch (const std::bad_alloc&) {
      problem = "there is not enough memory to write it";
    }
    return false;
  };
  if (VORResult<> written = VORAtomicFile::ReplaceStreamed(requested, write); !written)
    return VORFailure{problem.empty() ? requested + ": not saved (" + written.Reason() + ")"
                                      : requested + ": not saved: " + problem};
  document.UndoLog().MarkClean();
  return {};
}
