#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "exchange/read.hpp"
#include "json/json.hpp"

namespace tt::exchange {
namespace {

using testing::base_file;
using testing::lesson;
using testing::LessonRow;
using Messages = std::vector<std::string>;

const std::string not_json = "JSON として読めません。.timetable.json ファイルを選んでいるか確認してください。";
const std::string too_large = "ファイルが大きすぎます（10MB を超えています）。";

Messages errors_of(const std::string& text) { return parse_exchange_file(text).errors; }
Messages errors_of(const json::Ordered& file) { return errors_of(json::dump(file)); }

std::string nested_arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ExchangeRead, ValidFileGivesTheValidatedForm) {
  json::Ordered file = base_file();
  file["lessons"].push_back(lesson({"L1", "tue", 2, "S2", {"T1", "T2"}, {"C1"}, {"R2"}, "k"}));
  file["lessons"].push_back(lesson({"L2", "mon", 1, nullptr, {}, {"C3"}, {}}));
  file["blocks"].push_back({{"teacherId", "T2"}, {"day", "mon"}, {"period", 3.0}});
  file["extensions"]["solnea"] = {{"store", json::Ordered::object()}};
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
      {nested_arrays(512), "ファイルの最上位がオブジェクトではありません。.timetable.json ファイルではないようです。"},
      {"null", "ファイルの最上位がオブジェクトではありません。.timetable.json ファイルではないようです。"},
      {"\"timetable-exchange\"", "ファイルの最上位がオブジェクトではありません。.timetable.json ファイルではないようです。"},
      {R"({"version":1})", "format が「timetable-exchange」ではありません。時間割の受け渡しファイルではないようです。"},
      {R"({"format":"Timetable-Exchange"})", "format が「timetable-exchange」ではありません。時間割の受け渡しファイルではないようです。"},
      {json::dump(version_2),
       "新しい版のファイルです（version 2）。このアプリは version 1 までしか読めません。アプリを更新してください。"},
      {R"({"format":"timetable-exchange","version":3.0})",
       "新しい版のファイルです（version 3）。このアプリは version 1 までしか読めません。アプリを更新してください。"},
      {R"({"format":"timetable-exchange","version":1e21})",
       "新しい版のファイルです（version 1e+21）。このアプリは version 1 までしか読めません。アプリを更新してください。"},
      // Integers beyond the signed 64-bit range stay positive.
      {R"({"format":"timetable-exchange","version":18446744073709551615})",
       "新しい版のファイルです（version 18446744073709552000）。このアプリは version 1 までしか読めません。アプリを更新してください。"},
  };
  for (const Case& c : cases) {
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

struct FaultCase {
  const char* name;
  std::function<void(json::Ordered&)> change;
  Messages errors;
};

void expect_faults(const std::vector<FaultCase>& cases) {
  for (const FaultCase& c : cases) {
    json::Ordered file = base_file();
    c.change(file);
    EXPECT_EQ(errors_of(file), c.errors) << c.name;
  }
}

TEST(ExchangeRead, HeaderAndListFaults) {
  expect_faults({
      {"header members",
       [](json::Ordered& f) {
         f["version"] = "1";
         f["name"] = 3;
         f.erase("exportedAt");
         f["exportedBy"] = nullptr;
         f["extensions"] = json::Ordered::array();
       },
       {"version は 1 以上の整数にしてください。", "name（名前）は文字列にしてください。",
        "exportedAt（書き出した日時）は文字列にしてください。", "exportedBy（書き出したアプリ）は文字列にしてください。",
        "extensions はオブジェクトにしてください。"}},
      {"version 1.5 is not a newer version", [](json::Ordered& f) { f["version"] = 1.5; },
       {"version は 1 以上の整数にしてください。"}},
      {"version 2.5", [](json::Ordered& f) { f["version"] = 2.5; }, {"version は 1 以上の整数にしてください。"}},
      {"version 0", [](json::Ordered& f) { f["version"] = 0; }, {"version は 1 以上の整数にしてください。"}},
      {"version absent", [](json::Ordered& f) { f.erase("version"); }, {"version は 1 以上の整数にしてください。"}},
      {"lists absent or not lists",
       [](json::Ordered& f) {
         f.erase("days");
         f["teachers"] = json::Ordered::object();
         f["lessons"] = nullptr;
         f.erase("blocks");
       },
       {"days がありません。", "teachers は配列にしてください。", "lessons は配列にしてください。", "blocks がありません。"}},
      {"a skipped list leaves its id set empty",
       [](json::Ordered& f) {
         f.erase("teachers");
         f["lessons"].push_back(lesson({"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {}}));
       },
       {"teachers がありません。", "授業 L1 が、存在しない教員 T1 を指しています。"}},
  });
}

TEST(ExchangeRead, DayFaults) {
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
         f["lessons"].push_back(lesson({"L1", "holiday", 3, "S1", {"T1"}, {"C1"}, {}}));
         f["lessons"].push_back(lesson({"L2", "Mon", 1, "S1", {"T1"}, {"C2"}, {}}));
       },
       {"days の id「mon」が重なっています。同じ一覧の中で id は別々にしてください。",
        "days の 4 番目の形が正しくありません（id・label・1以上の整数の periods が必要です）。",
        "days の 5 番目の形が正しくありません（id・label・1以上の整数の periods が必要です）。",
        "days の 6 番目の形が正しくありません（id・label・1以上の整数の periods が必要です）。",
        "days の 8 番目の形が正しくありません（id・label・1以上の整数の periods が必要です）。",
        "days の id「holiday」が重なっています。同じ一覧の中で id は別々にしてください。",
        "曜日の id「holiday」は使えません。mon・tue・wed・thu・fri・sat・sun のどれかにしてください。",
        "曜日の id「Mon」は使えません。mon・tue・wed・thu・fri・sat・sun のどれかにしてください。",
        "曜日の id「holiday」は使えません。mon・tue・wed・thu・fri・sat・sun のどれかにしてください。",
        "授業 L2 が、存在しない曜日 Mon を指しています。"}},
      {"a later entry sets the period count, even with a bad shape",
       [](json::Ordered& f) {
         f["days"].push_back({{"id", "mon"}, {"periods", 0}});
         f["lessons"].push_back(lesson({"L1", "mon", 1, "S1", {"T1"}, {"C1"}, {}}));
       },
       {"days の 3 番目の形が正しくありません（id・label・1以上の整数の periods が必要です）。",
        "授業 L1 の時限 1 が範囲外です。曜日 mon は 1〜0 限にしてください。"}},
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
       {"teachers の id「T1」が重なっています。同じ一覧の中で id は別々にしてください。",
        "teachers の 4 番目の形が正しくありません（id・name が必要です）。",
        "teachers の 5 番目の形が正しくありません（id・name が必要です）。"}},
      {"classes: grade null or integral and present",
       [](json::Ordered& f) {
         f["classes"] = json::parse(R"([
           {"id":"A","grade":2.0,"code":"1","label":"2-1"},
           {"id":"B","code":"1","label":"x"},
           {"id":"C","grade":"1","code":"1","label":"x"},
           {"id":"D","grade":1.5,"code":"1","label":"x"},
           {"id":"E","grade":1,"code":1,"label":"x"},
           {"id":"F","grade":-1,"code":"1","label":"x"}])").value;
       },
       {"classes の 2 番目の形が正しくありません（id・grade（数または null）・code・label が必要です）。",
        "classes の 3 番目の形が正しくありません（id・grade（数または null）・code・label が必要です）。",
        "classes の 4 番目の形が正しくありません（id・grade（数または null）・code・label が必要です）。",
        "classes の 5 番目の形が正しくありません（id・grade（数または null）・code・label が必要です）。"}},
      {"rooms", [](json::Ordered& f) { f["rooms"].push_back({{"id", "R3"}, {"name", nullptr}}); },
       {"rooms の 3 番目の形が正しくありません（id・name が必要です）。"}},
      {"subjects: shortName and group absent or strings",
       [](json::Ordered& f) {
         f["subjects"].push_back({{"id", "S3"}, {"name", "化学"}, {"shortName", nullptr}});
         f["subjects"].push_back({{"id", "S4"}, {"name", "生物"}, {"group", 5}});
         f["subjects"].push_back({{"id", "S1"}, {"name", "数学"}});
       },
       {"subjects の 3 番目の形が正しくありません（id・name が必要です。shortName・group は文字列です）。",
        "subjects の 4 番目の形が正しくありません（id・name が必要です。shortName・group は文字列です）。",
        "subjects の id「S1」が重なっています。同じ一覧の中で id は別々にしてください。"}},
  });
}

TEST(ExchangeRead, LessonFaults) {
  auto without = [](const char* key) {
    json::Ordered l = lesson({"L2", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
    l.erase(key);
    return l;
  };
  const std::string shape = " の形が正しくありません（id・day・整数の period・subjectId・teacherIds・classIds・roomIds・linkId が必要です）。";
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
       {"lessons の 1 番目" + shape, "授業 L2" + shape, "授業 L2" + shape, "授業 L4" + shape, "授業 L5" + shape,
        "lessons の 6 番目" + shape, "lessons の 7 番目" + shape, "授業 L8" + shape}},
      {"references, in the order of the checks",
       [](json::Ordered& f) {
         f["lessons"].push_back(lesson({"L1", "mon", 1, nullptr, {}, {}, {}}));
         f["lessons"].push_back(lesson({"L1", "sun", 1, "S9", {"T9", "T1", "T9"}, {"C9"}, {"R9"}}));
       },
       {"lessons の id「L1」が重なっています。同じ一覧の中で id は別々にしてください。",
        "授業 L1 が、存在しない曜日 sun を指しています。", "授業 L1 が、存在しない科目 S9 を指しています。",
        "授業 L1 が、存在しない教員 T9 を指しています。", "授業 L1 が、存在しない教員 T9 を指しています。",
        "授業 L1 が、存在しないクラス C9 を指しています。", "授業 L1 が、存在しない教室 R9 を指しています。"}},
      {"periods out of range, printed as ECMAScript prints them",
       [](json::Ordered& f) {
         f["lessons"].push_back(lesson({"L1", "mon", 0, "S1", {"T1"}, {"C1"}, {}}));
         f["lessons"].push_back(lesson({"L2", "tue", 7, "S1", {"T1"}, {"C1"}, {}}));
         f["lessons"].push_back(lesson({"L3", "tue", -1, "S1", {"T1"}, {"C1"}, {}}));
         json::Ordered huge = lesson({"L4", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         huge["period"] = 1e21;
         f["lessons"].push_back(huge);
         json::Ordered whole = lesson({"L5", "mon", 1, "S1", {"T1"}, {"C1"}, {}});
         whole["period"] = 6.0;
         f["lessons"].push_back(whole);
       },
       {"授業 L1 の時限 0 が範囲外です。曜日 mon は 1〜6 限にしてください。",
        "授業 L2 の時限 7 が範囲外です。曜日 tue は 1〜6 限にしてください。",
        "授業 L3 の時限 -1 が範囲外です。曜日 tue は 1〜6 限にしてください。",
        "授業 L4 の時限 1e+21 が範囲外です。曜日 mon は 1〜6 限にしてください。"}},
  });
}

TEST(ExchangeRead, BlockFaults) {
  expect_faults({
      {"shapes, unknown teacher, then the slot",
       [](json::Ordered& f) {
         json::Ordered& bs = f["blocks"];
         bs.push_back(json::Ordered::array());
         bs.push_back({{"teacherId", "T1"}, {"day", "mon"}});
         bs.push_back({{"teacherId", "T1"}, {"day", nullptr}, {"period", 1}});
         bs.push_back({{"teacherId", "T1"}, {"day", "mon"}, {"period", 1.5}});
         bs.push_back({{"teacherId", "T9"}, {"day", "tue"}, {"period", 9}});
         bs.push_back({{"teacherId", "T2"}, {"day", "sat"}, {"period", 1}});
         bs.push_back({{"teacherId", "T2"}, {"day", "mon"}, {"period", 6}});
       },
       {"blocks の 1 番目の形が正しくありません（teacherId・day・整数の period が必要です）。",
        "blocks の 2 番目の形が正しくありません（teacherId・day・整数の period が必要です）。",
        "blocks の 3 番目の形が正しくありません（teacherId・day・整数の period が必要です）。",
        "blocks の 4 番目の形が正しくありません（teacherId・day・整数の period が必要です）。",
        "ブロック 5 番目（教員 T9） が、存在しない教員 T9 を指しています。",
        "ブロック 5 番目（教員 T9） の時限 9 が範囲外です。曜日 tue は 1〜6 限にしてください。",
        "ブロック 6 番目（教員 T2） が、存在しない曜日 sat を指しています。"}},
  });
}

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
  Messages errors = errors_of(with_unknown_teachers(60));
  ASSERT_EQ(errors.size(), 51u);
  EXPECT_EQ(errors.front(), "授業 L1 が、存在しない教員 T9 を指しています。");
  EXPECT_EQ(errors[49], "授業 L50 が、存在しない教員 T9 を指しています。");
  EXPECT_EQ(errors.back(), "ほか 10 件のエラーがあります。");

  errors = errors_of(with_unknown_teachers(50));
  EXPECT_EQ(errors.size(), 50u);
  EXPECT_EQ(errors.back(), "授業 L50 が、存在しない教員 T9 を指しています。");
}

TEST(ExchangeRead, EnvelopesOfValidate) {
  EXPECT_EQ(validate_json(json::dump(base_file())), R"({"ok":true,"warnings":[]})");
  EXPECT_EQ(validate_json("[]"),
            R"({"errors":["ファイルの最上位がオブジェクトではありません。.timetable.json ファイルではないようです。"],"ok":false})");
}

// Every cut of a valid file and every single-byte change of it gives an
// answer, never a crash (the sanitizer build runs this too).
TEST(ExchangeRead, DamagedFilesGiveMessages) {
  json::Ordered file = base_file();
  file["lessons"].push_back(lesson({"L1", "mon", 2, "S1", {"T1"}, {"C1"}, {"R1"}, "k"}));
  file["blocks"].push_back({{"teacherId", "T1"}, {"day", "mon"}, {"period", 2}});
  const std::string text = json::dump(file);
  for (size_t n = 0; n < text.size(); ++n) {
    EXPECT_EQ(errors_of(text.substr(0, n)), Messages{not_json}) << n;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    for (char replacement : {'0', '"', '}', '\x80'}) {
      std::string damaged = text;
      damaged[i] = replacement;
      Reading reading = parse_exchange_file(damaged);
      EXPECT_TRUE(reading.ok() || (!reading.errors.empty() && reading.errors.size() <= 51)) << damaged;
    }
  }
}

}  // namespace
}  // namespace tt::exchange
