// JSON text in and out of the engine.
//
// Reading goes through nlohmann's SAX interface so that syntax faults and
// duplicate members come back as values (the engine is built without
// exceptions). Values keep their members in input order; results that must
// list their members sorted by name are built as `Sorted`.
#pragma once

#include <string>
#include <string_view>

#include "nlohmann_config.hpp"

namespace tt::json {

using Ordered = nlohmann::ordered_json;  // members in insertion order
using Sorted = nlohmann::json;           // members sorted by name (byte order)

struct Parsed {
  Ordered value;
  std::string error;  // empty on success; else a fault naming line and column
  bool ok() const { return error.empty(); }
};

// Parses one JSON value surrounded by optional white space. Duplicate members
// and nesting deeper than max_depth are faults.
Parsed parse(std::string_view text);
inline constexpr int max_depth = 512;

// Decodes bytes as UTF-8, replacing every malformed sequence with U+FFFD.
std::string decode_utf8(std::string_view bytes);

// Compact text, non-ASCII characters written as they are.
std::string dump(const Ordered& value);
std::string dump(const Sorted& value);

// Line and column (both from 1) of a byte offset in a text.
std::string position_text(std::string_view text, size_t offset);

}  // namespace tt::json
