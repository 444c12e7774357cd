// The fixtures the engine's tests share with the interface's tests
// (engine/tests/data/shared): one source for the lists both languages need.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "json/json.hpp"

namespace tt::testing {

inline json::Ordered shared_fixture(const std::string& name) {
  std::ifstream in(std::string(SOLNEA_TEST_DATA) + "/shared/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  json::Parsed parsed = json::parse(text.str());
  EXPECT_TRUE(in.is_open() && parsed.ok()) << name;
  return std::move(parsed.value);
}

using Fields = std::initializer_list<std::pair<std::string_view, std::string>>;

// The text of a catalogue entry with each {name} replaced by its value.
inline std::string filled(const json::Ordered& catalogue, const char* key, Fields fields = {}) {
  const auto entry = catalogue.find(key);
  if (entry == catalogue.end() || !entry->is_string()) {
    ADD_FAILURE() << "no text " << key << " in the catalogue";
    return {};
  }
  std::string text = entry->get<std::string>();
  for (const auto& [name, value] : fields) {
    const std::string mark = "{" + std::string(name) + "}";
    const size_t at = text.find(mark);
    if (at == std::string::npos) {
      ADD_FAILURE() << key << " has no field " << mark;
      continue;
    }
    text.replace(at, mark.size(), value);
  }
  return text;
}

}  // namespace tt::testing
