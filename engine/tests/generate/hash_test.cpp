#include <gtest/gtest.h>

#include "../shared_fixtures.hpp"
#include "generate/hash.hpp"

namespace tt::generate {
namespace {

// The vectors are shared with the interface's copy of the hash; among them
// "授業" (two units of the basic plane) and U+1F600 (the surrogates D83D DE00).
const json::Ordered vectors = tt::testing::shared_fixture("hash-vectors.json");

TEST(Hash, HashesUtf16CodeUnits) {
  ASSERT_FALSE(vectors.value("hash", json::Ordered::array()).empty());
  for (const json::Ordered& v : vectors.value("hash", json::Ordered::array())) {
    const std::string text = v["text"].get<std::string>();
    const Hash h = hash_text(text);
    EXPECT_EQ(h.value, v["value"].get<uint32_t>()) << text;
    EXPECT_EQ(h.power, v["power"].get<uint32_t>()) << text;
  }
}

TEST(Hash, ConcatenationEqualsHashOfTheWholeText) {
  const char* parts[][2] = {{"3:quorvel:1:", "assignment-7f"}, {"", "x"}, {"授業", "\xF0\x9F\x98\x80:"}, {"a", ""}};
  for (const auto& p : parts) {
    const Hash joined = hash_text(std::string(p[0]) + p[1]);
    const Hash combined = hash_text(p[0]) + hash_text(p[1]);
    EXPECT_EQ(combined.value, joined.value) << p[0] << p[1];
    EXPECT_EQ(combined.power, joined.power) << p[0] << p[1];
  }
}

TEST(Hash, MixerIsTheMurmurHash3Finaliser) {
  ASSERT_FALSE(vectors.value("mix", json::Ordered::array()).empty());
  for (const json::Ordered& v : vectors.value("mix", json::Ordered::array())) {
    EXPECT_EQ(mix(v["input"].get<uint32_t>()), v["output"].get<uint32_t>()) << v["input"];
  }
}

}  // namespace
}  // namespace tt::generate
