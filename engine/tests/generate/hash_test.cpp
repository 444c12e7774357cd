#include <gtest/gtest.h>

#include "generate/hash.hpp"

namespace tt::generate {
namespace {

TEST(Hash, HashesUtf16CodeUnits) {
  struct Case {
    const char* text;
    uint32_t value, power;
  } cases[] = {
      {"", 0, 1},
      {"a", 97, 31},
      {"ab", 3105, 961},
      {"mon:3", 104078149u, 28629151u},
      {"0:direct:0:a:", 316221482u, 3789408671u},
      {"授業", 816869u, 961},        // two units in the basic plane
      {"\xF0\x9F\x98\x80", 1772899u, 961},  // U+1F600: the surrogates D83D DE00
  };
  for (const Case& c : cases) {
    const Hash h = hash_text(c.text);
    EXPECT_EQ(h.value, c.value) << c.text;
    EXPECT_EQ(h.power, c.power) << c.text;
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
  EXPECT_EQ(mix(0), 0u);
  EXPECT_EQ(mix(1), 0x514e28b7u);
  EXPECT_EQ(mix(97), 0xe0371f19u);
  EXPECT_EQ(mix(0xdeadbeefu), 233162409u);
}

}  // namespace
}  // namespace tt::generate
