/*
 * Pins down what the exchange reader accepts, which messages it gives and in what order. Test
 * files mostly start from base_file, are altered as JSON values, turned into text and parsed by
 * parse_exchange_file, so the text layer is exercised too. Faults fall in two groups: those that
 * stop the reading with a single message, such as broken JSON or a newer version, and those in the
 * members, which are collected in order up to a limit. Expected texts are looked up in the shared
 * catalogue, not written out here. The last test damages a valid text byte by byte.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../shared_fixtures.hpp"
#include "exchange/read.hpp"
#include "fixture.hpp"
#include "json/json.hpp"

namespace tt::exchange {
namespace {

using testing::base_file;
using testing::lesson;
using testing::LessonRow;
using Messages = std::vector<std::string>;
using tt::testing::Fields;

// The messages come from the catalogue the interface's built-in validator is
// tested against too.
std::string msg(const char* key, Fields fields = {}) {
  // Loaded on the first call and kept. Being local to the function, it is ready even when the
  // constants below are initialised before main.
  static const json::Ordered catalogue = tt::testing::shared_fixture("exchange-messages.json");
  return tt::testing::filled(catalogue, key, fields);
}
std::string lesson_named(const std::string& id) { return msg("lessonNamed", {{"id", id}}); }
std::string block_at(int position, const std::string& teacher) {
  return msg("blockAt", {{"position", std::to_string(position)}, {"teacher", teacher}});
}
std::string bad(const char* key, int position) { return msg(key, {{"position", std::to_string(position)}}); }
// The numbers are passed as text because the message can show forms such as 1e+21, which no int
// holds.
std::string out_of_range(const std::string& subject, const std::string& period, const std::string& day,
                         const std::string& last) {
  return msg("periodOutOfRange", {{"subject", subject}, {"period", period}, {"day", day}, {"last", last}});
}

const std::string not_json = msg("notJson");
const std::string too_large = msg("tooLarge");
const std::string not_object = msg("notObject");
const std::string not_format = msg("notFormat");
std::string newer(const char* version) { return msg("newerVersion", {{"version", version}}); }

// Keeps the errors alone; the overload for a JSON value dumps it first, so both go through the
// parser.
Messages errors_of(const std::string& text) { return parse_exchange_file(text).errors; }
Messages errors_of(const json::Ordered& file) { return errors_of(json::dump(file)); }

std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ExchangeRead, ValidFileGivesTheValidatedForm) {
  json::Ordered file = base_file();
  file["lessons"].push_back(lesson({"L1", "tue", 2, "S2", {"T1", "T2"}, {"C1"}, {"R2"}, "k"}));
  file["lessons"].push_back(lesson({"L2", "mon", 1, nullptr, {}, {"C3"}, {}}));
  // 3.0 is an integer in value, and the reader has to deliver it as 3.
  file["blocks"].push_back({{"teacherId", "T2"}, {"day", "mon"}, {"period", 3.0}});
  file["extensions"]["solnea"] = {{"store", json::Ordered::object()}};
  // An unknown member has to be ignored without a warning; the empty warnings list at the end
  // confirms it.
  file["unknownMember"] = 1;

  Reading reading = parse_exchange_file(json::dump(file));
  ASSERT_TRUE(reading.ok()) << reading.errors.front();
  const ExchangeFile& f = reading.file;
  EXPECT_EQ(f.name, "テスト高校");
  EXPECT_EQ(f.exported_by, "other-app");
  ASSERT_EQ(f.days.size(), 2u);
  EXPECT_EQ(f.days[1].id, "tue");
  EXPECT_EQ(f.days[1].periods, 6);
  EXPECT_EQ(f.classes[0].grade, 1);
  EXPECT_FALSE(f.classes[2].grade.has_value());
  EXPECT_FALSE(f.subjects[0].short_name.has_value());
  EXPECT_EQ(f.subjects[1].short_name, "物");
  ASSERT_EQ(f.lessons.size(), 2u);
  EXPECT_EQ(f.lessons[0].teacher_ids, (std::vector<std::string>{"T1", "T2"}));
  EXPECT_EQ(f.lessons[0].link_id, "k");
  EXPECT_FALSE(f.lessons[1].subject_id.has_value());
  EXPECT_FALSE(f.lessons[1].link_id.has_value());
  ASSERT_EQ(f.blocks.size(), 1u);
  EXPECT_EQ(f.blocks[0].period, 3);
  EXPECT_TRUE(f.extensions.contains("solnea"));
  EXPECT_TRUE(f.warnings.empty());
}

TEST(ExchangeRead, FirstFiveChecksStopWithOneMessage) {
  const std::string valid = json::dump(base_file());
  const std::string bom = "\xEF\xBB\xBF";
  json::Ordered version_2 = base_file();
  version_2["version"] = 2;
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"", not_json},
      {"   ", not_json},
      {valid + " x", not_json},
      {bom + bom + valid, not_json},
      {R"({"a":1,"\u0061":2})", not_json},
      {R"({"format":"timetable-exchange","version":1e400})", not_json},
      {R"({"format":"\ud800"})", not_json},
      {"{\"format\":" + nested_arrays(512) + "}", not_json},  // 513 levels with the object
      {nested_arrays(1000000), not_json},
      {nested_arrays(512), not_object},
      {"null", not_object},
      {"\"timetable-exchange\"", not_object},
      {R"({"version":1})", not_format},
      {R"({"format":"Timetable-Exchange"})", not_format},
      {json::dump(version_2), newer("2")},
      {R"({"format":"timetable-exchange","version":3.0})", newer("3")},
      {R"({"format":"timetable-exchange","version":1e21})", newer("1e+21")},
      // Integers beyond the signed 64-bit range stay positive.
      {R"({"format":"timetable-exchange","version":18446744073709551615})", newer("18446744073709552000")},
  };
  for (const Case& c : cases) {
    // Comparing with a one-element list also proves that nothing was reported after the first
    // fault. The text is cut because one row is two million characters long.
    EXPECT_EQ(errors_of(c.text), Messages{c.message}) << c.text.substr(0, 80);
  }
}

TEST(ExchangeRead, ByteOrderMarkAndDeepButAllowedNestingAreRead) {
  EXPECT_TRUE(parse_exchange_file("\xEF\xBB\xBF" + json::dump(base_file())).ok());
  json::Ordered file = base_file();
  file["extensions"] = json::parse("{\"deep\":" + nested_arrays(510) + "}").value;  // 512 levels in all
  EXPECT_TRUE(parse_exchange_file(json::dump(file)).ok());
}

std::string repeated(const char* text, size_t times) {
  std::string out;
  out.reserve(times * std::char_traits<char>::length(text));
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

TEST(ExchangeRead, TwelveMegabytesAreRefusedBeforeParsing) {
  // Not JSON at all: a message about JSON would show that it was parsed.
  std::string text(12 * 1024 * 1024, 'a');
  text.front() = '{';
  EXPECT_EQ(errors_of(text), Messages{too_large});
}

// The bound counts UTF-16 code units as the screens do: a character of three
// UTF-8 bytes is one unit, one of four bytes (a surrogate pair) two, and the
// byte-order mark one. Texts within the bound start with a fault, so they get
// the JSON message at once.
TEST(ExchangeRead, SizeBoundCountsUtf16Units) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600
  // The rows come in pairs, one exactly on the bound and one a unit over it. For a bound n, x and
  // n - 1 further characters make n. With the emoji, x, (n - 2) / 2 surrogate pairs and a final a
  // make 1 + (n - 2) + 1 = n, and a final emoji in place of the a makes n + 1; this needs an even
  // n. The mark takes one unit, so x and n - 2 letters fill the rest.
  struct Case {
    std::string text;
    bool refused;
  } cases[] = {
      {"x" + std::string(max_text_units - 1, 'a'), false},
      {"x" + std::string(max_text_units, 'a'), true},
      {"x" + repeated("あ", max_text_units - 1), false},
      {"x" + repeated("あ", max_text_units), true},
      {"x" + repeated(emoji.c_str(), (max_text_units - 2) / 2) + "a", false},
      {"x" + repeated(emoji.c_str(), (max_text_units - 2) / 2) + emoji, true},
      {bom + "x" + std::string(max_text_units - 2, 'a'), false},
      {bom + "x" + std::string(max_text_units - 1, 'a'), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errors_of(c.text), Messages{c.refused ? too_large : not_json}) << c.text.size();
  }
}

// One fault or group of faults: change edits a base file, and errors lists the complete expected
// messages in order. std::function is needed because some of the lambdas capture local helpers.
struct FaultCase {
  const char* name;
  std::function<void(json::Ordered&)> change;
  Messages errors;
};

void expect_faults(const std::vector<FaultCase>& cases) {
  for (const FaultCase& c : cases) {
    // Built anew for each case, so no change leaks into the next one.
    json::Ordered file = base_file();
    c.change(file);
    EXPECT_EQ(errors_of(file), c.errors) << c.name;
  }
}

TEST(ExchangeRead, HeaderAndListFaults) {
  // Header faults do not stop the reading: five bad members give five messages. Version 2.5 is
  // larger than 1 but not an integer, so it is reported as a bad version and not as a newer one.
  // An absent list and a list of the wrong type have different messages.
  expect_faults({
      {"header members",
       [](json::Ordered& f) {
         f["version"] = "1";
         f["name"] = 3;
         f.erase("exportedAt");
         f["exportedBy"] = nullptr;
         f["extensions"] = json::Ordered::array();
       },
       {msg("badVersion"), msg("badName"), msg("badExportedAt"), msg("badExportedBy"), msg("badExtensions")}},
      {"version 1.5 is not a newer version", [](json::Ordered& f) { f["version"] = 1.5; }, {msg("badVersion")}},
      {"version 2.5", [](json::Ordered& f) { f["version"] = 2.5; }, {msg("badVersion")}},
      {"version 0", [](json::Ordered& f) { f["version"] = 0; }, {msg("badVersion")}},
      {"version absent", [](json::Ordered& f) { f.erase("version"); }, {msg("badVersion")}},
      {"lists absent or not lists",
       [](json::Ordered& f) {
         f.erase("days");
         f["teachers"] = json::Ordered::object();
         f["lessons"] = nullptr;
         f.erase("blocks");
       },
       {msg("listMissing", {{"list", "days"}}), msg("notAList", {{"list", "teachers"}}),
        msg("notAList", {{"list", "lessons"}}), msg("listMissing", {{"list", "blocks"}})}},
      {"a skipped list leaves its id set empty",
       [](json::Ordered& f) {
         // With no teachers read, the reference to T1 is reported as missing as well, though it is
         // the list that went wrong.
         f.erase("teachers");
         f["lessons"].push_back(lesson({"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {}}));
       },
       {msg("listMissing", {{"list", "teachers"}}), msg("missingTeacher", {{"subject", lesson_named("L1")}, {"id", "T1"}})}},
  });
}

TEST(ExchangeRead, DayFaults) {
  // mon and tue already take positions 1 and 2, so the pushed entries are 3 to 9. Unknown ids are
  // reported after the shapes and repeats, once per entry, which is why holiday appears twice
  // there.
  expect_faults({
      {"shapes, repeats and unknown day ids",
       [](json::Ordered& f) {
         json::Ordered& days = f["days"];
         days.push_back({{"id", "mon"}, {"label", "月"}, {"periods", 6}});
         days.push_back(7);
         days.push_back({{"id", "wed"}, {"label", "水"}});
         days.push_back({{"id", "thu"}, {"label", "木"}, {"periods", 1.5}});
         days.push_back({{"id", "holiday"}, {"label", "休"}, {"periods", 3}});
         days.push_back({{"id", "Mon"}, {"periods", 2}});
         days.push_back({{"id", "holiday"}, {"label", "休"}, {"periods", 3}});
         // holiday is an unknown id but well formed, so a lesson may stand on it. The Mon entry
         // lacks a label and is refused, so lesson L2 finds no such day.
         f["lessons"].push_back(lesson({"L1", "holiday", 3, "S1", {"T1"}, {"C1"}, {}}));
         f["lessons"].push_back(lesson({"L2", "Mon", 1, "S1", {"T1"}, {"C2"}, {}}));
       },
       {msg("duplicateId", {{"list", "days"}, {"id", "mon"}}), bad("badDay", 4), bad("badDay", 5), bad("badDay", 6),
        bad("badDay", 8), msg("duplicateId", {{"list", "days"}, {"id", "holiday"}}),
        msg("unknownDayId", {{"id", "holiday"}}), msg("unknownDayId", {{"id", "Mon"}}),
        msg("unknownDayId", {{"id", "holiday"}}), msg("missingDay", {{"subject", lesson_named("L2")}, {"day", "Mon"}})}},
      {"a later entry sets the period count, even with a bad shape",
       [](json::Ordered& f) {
         // The entry lacks a label and is reported as bad, yet its count of 0 replaces the 6 of
         // mon, so even period 1 is out of range.
         f["days"].push_back({{"id", "mon"}, {"periods", 0}});
         f["lessons"].push_back(lesson({"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {}}));
       },
       {bad("badDay", 3), out_of_range(lesson_named("L1"), "1", "mon", "0")}},
  });
}

TEST(ExchangeRead, RecordListFaults) {
  expect_faults({
      {"teachers",
       [](json::Ordered& f) {
         f["teachers"].push_back({{"id", "T1"}, {"name", "別人"}});
         f["teachers"].push_back({{"id", 3}, {"name", "x"}});
         f["teachers"].push_back({{"id", "T4"}});
       },
       {msg("duplicateId", {{"list", "teachers"}, {"id", "T1"}}), bad("badTeacher", 4), bad("badTeacher", 5)}},
      {"classes: grade null or integral and present",
       [](json::Ordered& f) {
         // A passes because 2.0 is integral, and F because negative grades are allowed. B has no
         // grade member, which differs from null; C, D and E have a value of the wrong kind.
         f["classes"] = json::parse(R"([
           {"id":"A","grade":2.0,"code":"1","label":"2-1"},
           {"id":"B","code":"1","label":"x"},
           {"id":"C","grade":"1","code":"1","label":"x"},
           {"id":"D","grade":1.5,"code":"1","label":"x"},
           {"id":"E","grade":1,"code":1,"label":"x"},
           {"id":"F","grade":-1,"code":"1","label":"x"}])").value;
       },
       {bad("badClass", 2), bad("badClass", 3), bad("badClass", 4), bad("badClass", 5)}},
      {"rooms", [](json::Ordered& f) { f["rooms"].push_back({{"id", "R3"}, {"name", nullptr}}); },
       {bad("badRoom", 3)}},
      {"subjects: shortName and group absent or strings",
       [](json::Ordered& f) {
         f["subjects"].push_back({{"id", "S3"}, {"name", "化学"}, {"shortName", nullptr}});
         f["subjects"].push_back({{"id", "S4"}, {"name", "生物"}, {"group", 5}});
         f["subjects"].push_back({{"id", "S1"}, {"name", "数学"}});
       },
       {bad("badSubject", 3), bad("badSubject", 4), msg("duplicateId", {{"list", "subjects"}, {"id", "S1"}})}},
  });
}

TEST(ExchangeRead, LessonFaults) {
  // Removes one member from an otherwise valid lesson. For subjectId and linkId this shows that
  // null is allowed but absence is not.
  auto without = [](const char* key) {
    json::Ordered l = lesson({"L2", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
    l.erase(key);
    return l;
  };
  // A faulty lesson is named by its id when that is a string, and by its position when the entry
  // is no object or its id is absent or a number.
  const auto named = [](const char* id) { return msg("badLesson", {{"lesson", lesson_named(id)}}); };
  const auto at = [](int position) {
    return msg("badLesson", {{"lesson", msg("lessonAt", {{"position", std::to_string(position)}})}});
  };
  expect_faults({
      {"shapes",
       [&](json::Ordered& f) {
         json::Ordered& ls = f["lessons"];
         ls.push_back(5);
         ls.push_back(without("linkId"));
         ls.push_back(without("subjectId"));
         json::Ordered bad_period = lesson({"L4", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         bad_period["period"] = "1";
         ls.push_back(bad_period);
         json::Ordered bad_teacher = lesson({"L5", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         bad_teacher["teacherIds"].push_back(5);
         ls.push_back(bad_teacher);
         ls.push_back(without("id"));
         json::Ordered numeric_id = lesson({"", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         numeric_id["id"] = 7;
         ls.push_back(numeric_id);
         json::Ordered bad_day = lesson({"L8", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         bad_day["day"] = json::Ordered::array({"mon", 1});
         ls.push_back(bad_day);
       },
       {at(1), named("L2"), named("L2"), named("L4"), named("L5"), at(6), at(7), named("L8")}},
      {"references, in the order of the checks",
       [](json::Ordered& f) {
         f["lessons"].push_back(lesson({"L1", "mon", 1, nullptr, {}, {}, {}}));
         // One message per faulty reference, in the order day, subject, teachers, classes, rooms.
         // T9 stands twice in the list and is reported twice; T1 between them exists. An unknown
         // day gives no message about the period, as there is no count to compare with.
         f["lessons"].push_back(lesson({"L1", "sun", 1, "S9", {"T9", "T1", "T9"}, {"C9"}, {"R9"}}));
       },
       {msg("duplicateId", {{"list", "lessons"}, {"id", "L1"}}),
        msg("missingDay", {{"subject", lesson_named("L1")}, {"day", "sun"}}),
        msg("missingSubject", {{"subject", lesson_named("L1")}, {"id", "S9"}}),
        msg("missingTeacher", {{"subject", lesson_named("L1")}, {"id", "T9"}}),
        msg("missingTeacher", {{"subject", lesson_named("L1")}, {"id", "T9"}}),
        msg("missingClass", {{"subject", lesson_named("L1")}, {"id", "C9"}}),
        msg("missingRoom", {{"subject", lesson_named("L1")}, {"id", "R9"}})}},
      {"periods out of range, printed as ECMAScript prints them",
       [](json::Ordered& f) {
         f["lessons"].push_back(lesson({"L1", "mon", 0, "S1", {"T1"}, {"C1"}, {}}));
         f["lessons"].push_back(lesson({"L2", "tue", 7, "S1", {"T1"}, {"C1"}, {}}));
         f["lessons"].push_back(lesson({"L3", "tue", -1, "S1", {"T1"}, {"C1"}, {}}));
         json::Ordered huge = lesson({"L4", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         // Set on the JSON value, because LessonRow holds the period as an int.
         huge["period"] = 1e21;
         f["lessons"].push_back(huge);
         json::Ordered whole = lesson({"L5", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         // 6.0 equals the last period and is accepted, so L5 adds no message.
         whole["period"] = 6.0;
         f["lessons"].push_back(whole);
       },
       {out_of_range(lesson_named("L1"), "0", "mon", "6"), out_of_range(lesson_named("L2"), "7", "tue", "6"),
        out_of_range(lesson_named("L3"), "-1", "tue", "6"), out_of_range(lesson_named("L4"), "1e+21", "mon", "6")}},
  });
}

TEST(ExchangeRead, BlockFaults) {
  expect_faults({
      {"shapes, unknown teacher, then the slot",
       [](json::Ordered& f) {
         // The first four entries fail on shape and get one message each. The fifth is well
         // formed, so both its unknown teacher and its period 9, beyond the last period 6, are
         // reported. The sixth names an unlisted day, and the seventh, on the last period, is
         // valid.
         json::Ordered& bs = f["blocks"];
         bs.push_back(json::Ordered::array());
         bs.push_back({{"teacherId", "T1"}, {"day", "mon"}});
         bs.push_back({{"teacherId", "T1"}, {"day", nullptr}, {"period", 1}});
         bs.push_back({{"teacherId", "T1"}, {"day", "mon"}, {"period", 1.5}});
         bs.push_back({{"teacherId", "T9"}, {"day", "tue"}, {"period", 9}});
         bs.push_back({{"teacherId", "T2"}, {"day", "sat"}, {"period", 1}});
         bs.push_back({{"teacherId", "T2"}, {"day", "mon"}, {"period", 6}});
       },
       {bad("badBlock", 1), bad("badBlock", 2), bad("badBlock", 3), bad("badBlock", 4),
        msg("missingTeacher", {{"subject", block_at(5, "T9")}, {"id", "T9"}}),
        out_of_range(block_at(5, "T9"), "9", "tue", "6"),
        msg("missingDay", {{"subject", block_at(6, "T2")}, {"day", "sat"}})}},
  });
}

// Each lesson refers to the unlisted T9 and is otherwise valid, so the number of lessons equals
// the number of faults found.
json::Ordered with_unknown_teachers(int lessons) {
  json::Ordered file = base_file();
  for (int i = 1; i <= lessons; ++i) {
    std::string id = "L";  // built in two steps: g++ 12 warns wrongly about "L" + std::string
    id += std::to_string(i);
    file["lessons"].push_back(lesson({id, "mon", 1, "S1", {"T9"}, {}, {}}));
  }
  return file;
}

TEST(ExchangeRead, KeepsFiftyMessagesAndCountsTheRest) {
  const auto unknown_teacher = [](const char* lesson) {
    return msg("missingTeacher", {{"subject", lesson_named(lesson)}, {"id", "T9"}});
  };
  // 60 faults give 50 messages plus one that counts the other 10, 51 in all; index 49 is the last
  // one kept.
  Messages errors = errors_of(with_unknown_teachers(60));
  ASSERT_EQ(errors.size(), 51u);
  EXPECT_EQ(errors.front(), unknown_teacher("L1"));
  EXPECT_EQ(errors[49], unknown_teacher("L50"));
  EXPECT_EQ(errors.back(), msg("moreErrors", {{"count", "10"}}));

  // Exactly 50 faults fit, so no counting line is added.
  errors = errors_of(with_unknown_teachers(50));
  EXPECT_EQ(errors.size(), 50u);
  EXPECT_EQ(errors.back(), unknown_teacher("L50"));
}

TEST(ExchangeRead, EnvelopesOfValidate) {
  EXPECT_EQ(validate_json(json::dump(base_file())), R"({"ok":true,"warnings":[]})");
  // The message is pasted in unescaped, which requires that it holds no quotes or backslashes.
  EXPECT_EQ(validate_json("[]"), R"({"errors":[")" + not_object + R"("],"ok":false})");
}

// Every cut of a valid file and every single-byte change of it gives an
// answer, never a crash (the sanitizer build runs this too).
TEST(ExchangeRead, DamagedFilesGiveMessages) {
  json::Ordered file = base_file();
  file["lessons"].push_back(lesson({"L1", "mon", 2, "S1", {"T1"}, {"C1"}, {"R1"}, "k"}));
  file["blocks"].push_back({{"teacherId", "T1"}, {"day", "mon"}, {"period", 2}});
  const std::string text = json::dump(file);
  // Stops one short of the full length, so each cut lacks at least the closing brace and cannot be
  // complete JSON.
  for (size_t n = 0; n < text.size(); ++n) {
    EXPECT_EQ(errors_of(text.substr(0, n)), Messages{not_json}) << n;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    // A digit, a quote and a brace upset the structure in different ways; 0x80 is a continuation
    // byte, which cannot start a character in UTF-8.
    for (char replacement : {'0', '"', '}', '\x80'}) {
      std::string damaged = text;
      damaged[i] = replacement;
      Reading reading = parse_exchange_file(damaged);
      // A change may leave a valid file, for instance inside a name or where the byte was the same
      // already, so success is allowed. Otherwise the count stays within 50 messages plus the
      // counting line.
      EXPECT_TRUE(reading.ok() || (!reading.errors.empty() && reading.errors.size() <= 51)) << damaged;
    }
  }
}

}  // namespace
}  // namespace tt::exchange
