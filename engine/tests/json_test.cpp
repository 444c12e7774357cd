/*
 * Checks the JSON layer from text to value and back: number formatting, replacement of malformed
 * UTF-8, parsing with positioned faults, and compact output. Parsed results are compared by
 * dumping them again, so those tests also rely on dump keeping member order and leaving non-ASCII
 * text unescaped. Sorted objects are the exception to insertion order.
 */
#include <gtest/gtest.h>

#include "json/json.hpp"
#include "json/number.hpp"

namespace tt::json {
namespace {

// The layout changes at the limits JavaScript uses: 1e20 is written out and 1e21 gets an exponent,
// 0.000001 is written out and 1e-7 is not. Negative zero loses its sign.
TEST(NumberText, PrintsLikeJavaScript) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {3.0, "3"},          {-3.0, "-3"},       {2.5, "2.5"},         {0.1, "0.1"},
      {-0.0, "0"},         {1e21, "1e+21"},    {1e20, "100000000000000000000"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e-6, "0.000001"},  {1e-7, "1e-7"},     {1.5e-7, "1.5e-7"},   {0.000123, "0.000123"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {5e-324, "5e-324"},  {0.1 + 0.2, "0.30000000000000004"},    {132, "132"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;
}

// A cut-off sequence that began correctly becomes one U+FFFD, as E6 99 does. When the second byte
// cannot follow the first, the bytes are replaced singly: ED A0 80 gives three. Literals are split
// after \xFF because a following b would be read as another hex digit.
TEST(DecodeUtf8, ReplacesEachMalformedSequence) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"abc", "abc"},
      {"\xE6\x99\x82\xE9\x96\x93", "\xE6\x99\x82\xE9\x96\x93"},  // 時間
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE6\x99", "\xEF\xBF\xBD"},                          // truncated: one replacement
      {"\xE6\x99" "a", "\xEF\xBF\xBD" "a"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},              // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.in), c.out);
}

TEST(Parse, AcceptsOneValueWithSurroundingSpace) {
  Parsed p = parse(" \n{\"a\":[1,-2,2.5,\"時\",null,true]}\t ");
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(dump(p.value), "{\"a\":[1,-2,2.5,\"時\",null,true]}");
}

TEST(Parse, KeepsMemberOrder) {
  Parsed p = parse(R"({"b":1,"a":2})");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(dump(p.value), R"({"b":1,"a":2})");
}

TEST(Parse, FaultsNameLineAndColumn) {
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {"", "line 1, column 1"},
      {"{\"a\":1} x", "line 1, column 9"},
      {"{\n  \"a\": tru }", "line 2, column"},
      {"{\"a\":1,\n\"a\":2}", "duplicate field `a` at line 2, column 4"},
      {"[{\"x\":{},\"x\":1}]", "duplicate field `x`"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.text);
    EXPECT_FALSE(p.ok()) << c.text;
    EXPECT_NE(p.error.find(c.fragment), std::string::npos) << c.text << " → " << p.error;
  }
}

// Objects past a few members are checked for repeats through a set of their
// names: order, repeats before and after that point, and objects inside them.
TEST(Parse, ObjectsOfManyMembersKeepOrderAndRefuseRepeats) {
  std::string members;
  // Runs from m39 down to m0, so sorting would show, and reuses a and b inside each value, so
  // names must be tracked per object.
  for (int i = 39; i >= 0; --i) members += "\"m" + std::to_string(i) + "\":{\"a\":1,\"b\":[]},";
  members.pop_back();
  const std::string text = "{" + members + "}";
  Parsed p = parse(text);
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(dump(p.value), text);
  for (const char* repeat : {"m39", "m20", "m0", "\\u006d5"}) {
    Parsed r = parse("{" + members + ",\"" + repeat + "\":2}");
    EXPECT_NE(r.error.find("duplicate field `m"), std::string::npos) << repeat << " → " << r.error;
  }
  EXPECT_FALSE(parse("{" + members + R"(,"x":{"a":1,"a":2}})").ok());
}

TEST(Parse, RefusesDeepNestingWithoutCrashing) {
  std::string deep(100000, '[');
  Parsed p = parse(deep);
  EXPECT_FALSE(p.ok());
  EXPECT_NE(p.error.find("nesting deeper than 512"), std::string::npos) << p.error;

  // Exactly at the limit, which still passes.
  std::string fine = std::string(max_depth, '[') + std::string(max_depth, ']');
  EXPECT_TRUE(parse(fine).ok());
}

TEST(Dump, SortedObjectsListMembersInByteOrder) {
  // Z is byte 0x5A and sorts before the lowercase letters.
  Sorted s = Sorted::object();
  s["fatal"] = true;
  s["eventId"] = "数学";
  s["Z"] = 1;
  EXPECT_EQ(dump(s), "{\"Z\":1,\"eventId\":\"数学\",\"fatal\":true}");
}

}  // namespace
}  // namespace tt::json
