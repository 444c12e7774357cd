/*
 * Reads the seven lists of an exchange file into records and goes on after a fault, so one run
 * collects many messages. The lists that others refer to are read first, filling a set of ids for
 * each; lessons and blocks come last and are checked against those sets and the period count of
 * their day. A malformed entry is left out, while one with a duplicate id or a dangling reference
 * is reported and kept, so the records are only fit for use when no error was added.
 */
#include "exchange/lists.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "exchange/records.hpp"
#include "exchange/values.hpp"
#include "json/number.hpp"

namespace tt::exchange {
namespace {

using IdSet = std::unordered_set<std::string>;

constexpr std::array<std::string_view, 7> day_keys = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

std::string day_keys_text() {
  std::string out;
  for (std::string_view key : day_keys) {
    if (!out.empty()) out += "・";
    out += key;
  }
  return out;
}

std::string position_text(const char* list, size_t position) {
  return std::string(list) + " の " + std::to_string(position) + " 番目";
}

// Entries of the lists other than lessons are named by position only: "days
// の 2 番目の形…". A lesson is named by its id or by "lessons の 2 番目",
// followed by a blank: "lessons の 2 番目 の形…".
std::string bad_entry(const char* list, size_t position, const char* requirement) {
  return position_text(list, position) + "の形が正しくありません（" + requirement + "）。";
}

std::string bad_lesson(const std::string& subject) {
  return subject + " の形が正しくありません（id・day・整数の period・subjectId・teacherIds・classIds・roomIds・linkId が必要です）。";
}

std::string duplicate_id(const char* list, const std::string& id) {
  return std::string(list) + " の id「" + id + "」が重なっています。同じ一覧の中で id は別々にしてください。";
}

std::string missing_target(const std::string& subject, const char* kind, const std::string& id) {
  return subject + " が、存在しない" + kind + " " + id + " を指しています。";
}

// Holds references to the caller's error list and file, and the id sets of one run; a second run
// would meet the ids of the first and report them as duplicates.
class ListReader {
 public:
  ListReader(ErrorList& errors, ExchangeFile& file) : errors_(errors), file_(file) {}

  void run(const json::Ordered& root) {
    // All lists are looked up before any is read, so messages about absent lists come ahead of
    // those about entries.
    const json::Ordered* days = find_list(root, "days");
    const json::Ordered* teachers = find_list(root, "teachers");
    const json::Ordered* classes = find_list(root, "classes");
    const json::Ordered* rooms = find_list(root, "rooms");
    const json::Ordered* subjects = find_list(root, "subjects");
    const json::Ordered* lessons = find_list(root, "lessons");
    const json::Ordered* blocks = find_list(root, "blocks");

    file_.days = read_records(days, "days", "id・label・1以上の整数の periods が必要です", read_day, day_ids_);
    // Goes through the JSON again instead of file_.days, because it also takes counts from entries
    // read_day refused. check_slot needs the counts, so this must precede the lessons and blocks.
    read_day_ids(days);
    file_.teachers = read_records(teachers, "teachers", "id・name が必要です", read_named, teacher_ids_);
    file_.classes =
        read_records(classes, "classes", "id・grade（数または null）・code・label が必要です", read_class, class_ids_);
    file_.rooms = read_records(rooms, "rooms", "id・name が必要です", read_named, room_ids_);
    file_.subjects = read_records(subjects, "subjects", "id・name が必要です。shortName・group は文字列です",
                                  read_subject, subject_ids_);
    read_lessons(lessons);
    read_blocks(blocks);
  }

 private:
  // Absent and non-list members are reported here and skipped afterwards.
  const json::Ordered* find_list(const json::Ordered& root, const char* name) {
    const json::Ordered* list = member(root, name);
    if (list == nullptr) {
      errors_.add(std::string(name) + " がありません。");
    } else if (!list->is_array()) {
      errors_.add(std::string(name) + " は配列にしてください。");
      return nullptr;
    }
    return list;
  }

  template <typename Record>
  std::vector<Record> read_records(const json::Ordered* list, const char* name, const char* requirement,
                                   std::optional<Record> (*read)(const json::Ordered&), IdSet& ids) {
    std::vector<Record> records;
    if (list == nullptr) return records;
    size_t position = 0;
    for (const json::Ordered& entry : *list) {
      // Counts refused entries too, so the number in a message is the entry's place in the list,
      // starting at 1.
      ++position;
      std::optional<Record> record = read(entry);
      if (!record) {
        // This entry's id is not added to ids, so a lesson naming it gets a missing-target message
        // too, unless another entry supplies the id.
        errors_.add(bad_entry(name, position, requirement));
        continue;
      }
      if (!ids.insert(record->id).second) errors_.add(duplicate_id(name, record->id));
      records.push_back(std::move(*record));
    }
    return records;
  }

  // Unknown day ids are faults, but a well-shaped entry keeps its id in the
  // day id set. Period counts come from every entry with an id and an
  // integral count; a later entry replaces an earlier one with the same id.
  void read_day_ids(const json::Ordered* days) {
    if (days == nullptr) return;
    for (const json::Ordered& entry : *days) {
      const std::string* id = as_string(member(entry, "id"));
      if (id == nullptr) continue;
      // For a well-shaped entry this is not followed by more messages from its lessons: its id is
      // already in day_ids_, so they still pass the day check.
      if (std::find(day_keys.begin(), day_keys.end(), *id) == day_keys.end()) {
        errors_.add("曜日の id「" + *id + "」は使えません。" + day_keys_text() + " のどれかにしてください。");
      }
      if (std::optional<double> periods = as_integral(member(entry, "periods"))) period_counts_[*id] = *periods;
    }
  }

  // An unknown day ends the check, as there is no range to compare with. Otherwise the period must
  // lie from 1 to the day's count: with 6 periods on mon, 6 passes and 7 is reported with the
  // range 1〜6.
  void check_slot(const std::string& subject, const std::string& day, double period) {
    if (day_ids_.count(day) == 0) {
      errors_.add(subject + " が、存在しない曜日 " + day + " を指しています。");
      return;
    }
    auto count = period_counts_.find(day);
    // If mon is listed with 6 and again with 4, last is 4. A day without a count gets 0, which
    // puts every period out of range.
    double last = count == period_counts_.end() ? 0 : count->second;
    if (period < 1 || period > last) {
      errors_.add(subject + " の時限 " + json::number_text(period) + " が範囲外です。曜日 " + day + " は 1〜" +
                  json::number_text(last) + " 限にしてください。");
    }
  }

  // An empty list passes. A repeated unknown id is reported each time it occurs.
  void check_targets(const std::string& subject, const std::vector<std::string>& ids, const IdSet& known,
                     const char* kind) {
    for (const std::string& id : ids) {
      if (known.count(id) == 0) errors_.add(missing_target(subject, kind, id));
    }
  }

  void read_lessons(const json::Ordered* lessons) {
    if (lessons == nullptr) return;
    size_t position = 0;
    for (const json::Ordered& entry : *lessons) {
      ++position;
      std::optional<Placed<Lesson>> placed = read_lesson(entry);
      if (!placed) {
        // The entry as a whole was refused, but its id may still be readable and then names the
        // lesson better than its position.
        const std::string* id = as_string(member(entry, "id"));
        errors_.add(bad_lesson(id != nullptr ? "授業 " + *id : position_text("lessons", position)));
        continue;
      }
      Lesson& lesson = placed->record;
      const std::string subject = "授業 " + lesson.id;
      if (!lesson_ids_.insert(lesson.id).second) errors_.add(duplicate_id("lessons", lesson.id));
      check_slot(subject, lesson.day, placed->period);
      // A lesson without a subject is allowed, so only a present id is looked up.
      if (lesson.subject_id && subject_ids_.count(*lesson.subject_id) == 0) {
        errors_.add(missing_target(subject, "科目", *lesson.subject_id));
      }
      check_targets(subject, lesson.teacher_ids, teacher_ids_, "教員");
      check_targets(subject, lesson.class_ids, class_ids_, "クラス");
      check_targets(subject, lesson.room_ids, room_ids_, "教室");
      file_.lessons.push_back(std::move(lesson));
    }
  }

  void read_blocks(const json::Ordered* blocks) {
    if (blocks == nullptr) return;
    size_t position = 0;
    for (const json::Ordered& entry : *blocks) {
      ++position;
      std::optional<Placed<Block>> placed = read_block(entry);
      if (!placed) {
        errors_.add(bad_entry("blocks", position, "teacherId・day・整数の period が必要です"));
        continue;
      }
      Block& block = placed->record;
      const std::string subject =
          "ブロック " + std::to_string(position) + " 番目（教員 " + block.teacher_id + "）";
      // The slot is checked even after an unknown teacher, so one block can add two messages.
      if (teacher_ids_.count(block.teacher_id) == 0) {
        errors_.add(missing_target(subject, "教員", block.teacher_id));
      }
      check_slot(subject, block.day, placed->period);
      file_.blocks.push_back(std::move(block));
    }
  }

  ErrorList& errors_;
  ExchangeFile& file_;
  IdSet day_ids_, teacher_ids_, class_ids_, room_ids_, subject_ids_, lesson_ids_;
  std::unordered_map<std::string, double> period_counts_;
};

}  // namespace

void read_lists(const json::Ordered& root, ErrorList& errors, ExchangeFile& file) {
  ListReader(errors, file).run(root);
}

}  // namespace tt::exchange
