/*
 * Turns a label style into a JSON object and back. Write leaves out members that hold their
 * default, and Read begins with a default style, so a missing member comes back as that default.
 * Read checks types and ranges, stops at the first member that is wrong and puts its place before
 * the message. Whether the style suits a number of faces is not checked here, since no face count
 * is known.
 */
#include "features/VORGridLabelStyleJson.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace VORGridLabelStyleJson {

namespace {

// Returns false so that a check can set its message and fail in one return statement.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// A missing member counts as read and leaves flag alone, so the style's default stands.
bool ReadFlag(const Json& object, const char* key, bool& flag, const std::string& where, std::string& error) {
  auto found = object.find(key);
  if (found == object.end()) return true;
  if (!found->is_boolean()) return Fail(error, where + "." + key + " must be true or false");
  flag = found->get<bool>();
  return true;
}

// Leaves text unset for a missing member, which is how Read tells a missing "style" from an
// unknown one.
bool ReadText(const Json& object, const char* key, std::optional<std::string>& text, const std::string& where,
              std::string& error) {
  auto found = object.find(key);
  if (found == object.end()) return true;
  if (!found->is_string()) return Fail(error, where + "." + key + " must be a text");
  text = found->get<std::string>();
  return true;
}

// A name per face; null for a face called by its command's name.
bool ReadNames(const Json& object, VORGridLabelStyle& style, const std::string& where, std::string& error) {
  auto found = object.find("names");
  if (found == object.end()) return true;
  if (!found->is_array()) return Fail(error, where + ".names must be a list of texts");
  style.names.reserve(found->size());
  for (const Json& name : *found) {
    if (name.is_null()) {
      style.names.emplace_back();
    } else if (name.is_string() && !name.get_ref<const std::string&>().empty()) {
      style.names.push_back(name.get<std::string>());
    } else {
      return Fail(error, where + ".names must hold texts that are not empty, or null");
    }
  }
  return true;
}

// Fail for functions that return a style: sets the message and gives nullopt.
std::optional<VORGridLabelStyle> Refuse(std::string& error, std::string message) {
  Fail(error, std::move(message));
  return std::nullopt;
}

}  // namespace

Json Write(const VORGridLabelStyle& style) {
  Json object = Json::object();
  object["style"] = VORGridLabelKindWord(style.kind);
  // Written as the style writes its labels, not as a number: a start of 3 in letters becomes "C".
  if (style.start != 1) object["from"] = style.StartText();
  if (!style.prefix.empty()) object["prefix"] = style.prefix;
  if (style.descending) object["descending"] = true;
  if (style.keepIO) object["keepIO"] = true;
  if (style.lower) object["lower"] = true;
  if (style.width != 0) object["width"] = style.width;
  if (style.kind == VORGridLabelKind::Given) {
    Json names = Json::array();
    // A gap becomes null because ReadNames refuses an empty text.
    for (const std::string& name : style.names) names.push_back(name.empty() ? Json(nullptr) : Json(name));
    object["names"] = std::move(names);
  }
  return object;
}

std::optional<VORGridLabelStyle> Read(const Json& value, const std::string& where, std::string& error) {
  if (!value.is_object()) return Refuse(error, where + " must be an object");
  std::optional<std::string> word, from, prefix;
  if (!ReadText(value, "style", word, where, error)) return std::nullopt;
  if (!word) return Refuse(error, where + ": \"style\" is missing");
  std::optional<VORGridLabelKind> kind = VORGridLabelKindFromWord(*word);
  if (!kind) return Refuse(error, where + ".style: unknown label style \"" + *word + "\"");
  VORGridLabelStyle style;
  style.kind = *kind;
  if (!ReadText(value, "from", from, where, error) || !ReadText(value, "prefix", prefix, where, error) ||
      !ReadFlag(value, "descending", style.descending, where, error) ||
      !ReadFlag(value, "keepIO", style.keepIO, where, error) || !ReadFlag(value, "lower", style.lower, where, error) ||
      !ReadNames(value, style, where, error))
    return std::nullopt;
  if (prefix) style.prefix = *prefix;
  if (auto width = value.find("width"); width != value.end()) {
    // The type is tested first, as get would throw on a text. 0 is refused too: Write expresses it
    // by leaving the member out.
    if (!width->is_number_integer() || width->get<std::int64_t>() < 1 || width->get<std::int64_t>() > 18)
      return Refuse(error, where + ".width must be a whole number from 1 to 18");
    style.width = width->get<int>();
  }
  std::string reason;
  // Comes after the kind and the flags are set, because ReadStart reads the text as this style
  // writes it.
  if (from && !style.ReadStart(*from, style.start, reason)) return Refuse(error, where + ".from: " + reason);
  return style;
}

}  // namespace VORGridLabelStyleJson
