// A grid set's label style as a document file holds it: the member "labels" of a grid set,
// written only for a style other than spec (see docs/document-format.md).
#pragma once

#include "features/VORGridLabelStyle.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace VORGridLabelStyleJson {

nlohmann::json Write(const VORGridLabelStyle& style);
// nullopt with what is wrong (after where, the member's place) when value is not a style.
std::optional<VORGridLabelStyle> Read(const nlohmann::json& value, const std::string& where, std::string& error);

}  // namespace VORGridLabelStyleJson
