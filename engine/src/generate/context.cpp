// build_context: the store's strings become dense indices once, so that the
// attempts only do array arithmetic.
#include "generate/context.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_set>

namespace tt::generate {

// Gives each distinct key the next index, in order of first use: "a", "b", "a" yield 0, 1, 0.
// size() is evaluated before the insertion, and names_ grows only for a new key, so names and
// indices stay in step.
int32_t Interner::get(const std::string& key) {
  auto [it, added] = index_.try_emplace(key, size());
  if (added) names_.push_back(key);
  return it->second;
}

// Never adds a key, so a lookup cannot enlarge the tables sized by this interner.
int32_t Interner::find(const std::string& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? none : it->second;
}

namespace {

// Day and slot tables, and the lookups needed while they are built.
class SlotBuilder {
 public:
  explicit SlotBuilder(Context& ctx) : ctx_(ctx) {
    // Registering these first makes the index of a standard day equal to its position in day_keys,
    // which build_regular_slots relies on.
    for (const char* key : day_keys) day_index(key);
  }

  int32_t day_index(const std::string& day) {
    const int32_t d = days_.get(day);
    // The interner and ctx.days grow together, so an index equal to the current size can only be a
    // new day.
    if (static_cast<size_t>(d) == ctx_.days.size()) ctx_.days.push_back(day);  // a new day
    return d;
  }

  // Returns the existing slot of this day and period or appends one, so a fixed slot that lies in
  // the regular grid shares the regular slot's index.
  int32_t slot_index(int32_t day, int64_t period) {
    auto [it, added] = slots_.try_emplace({day, period}, ctx_.slot_count());
    if (added) {
      Slot slot;
      slot.day = day;
      slot.period = period;
      slot.key = hash_text(ctx_.days[static_cast<size_t>(day)] + ":" + std::to_string(period));
      ctx_.slots.push_back(slot);
    }
    return it->second;
  }

  // The slot of (day string, period) if it exists, else none.
  int32_t find(const std::string& day, int64_t period) const {
    const int32_t d = days_.find(day);
    return d == none ? none : find(d, period);
  }

  int32_t find(int32_t day, int64_t period) const {
    auto it = slots_.find({day, period});
    return it == slots_.end() ? none : it->second;
  }

 private:
  Context& ctx_;
  Interner days_;
  // Keyed by (day index, period): a text key "day-period" would let the day
  // "mon-" with period 12 meet the day "mon" with period -12.
  std::map<std::pair<int32_t, int64_t>, int32_t> slots_;
};

// Creates the slots of the weekly grid day by day, so each day's regular slots form one run of
// indices. Counts 6, 0, 5 for the first three days give first slots 0, 6, 6, and only the first
// and third become active. move_to_lightest_day walks such a run directly.
void build_regular_slots(const StoreRecords& store, SlotBuilder& builder, Context& ctx) {
  for (size_t d = 0; d < day_keys.size(); ++d) {
    const int64_t count = store.periods_per_day[d];
    ctx.day_first_slot.push_back(ctx.slot_count());
    ctx.day_period_count.push_back(count);
    if (count > 0) ctx.active_days.push_back(static_cast<int32_t>(d));
    for (int64_t p = 1; p <= count; ++p) builder.slot_index(static_cast<int32_t>(d), p);
  }
  // Has to be taken before build_fixed_slots runs: slots from this index on are extras outside the
  // grid.
  ctx.regular_slot_count = ctx.slot_count();
}

// A fixed slot may name a period beyond the grid or a day not in day_keys; both are added as extra
// slots. Order and repeats of the record's list are kept.
void build_fixed_slots(SlotBuilder& builder, Context& ctx) {
  for (Lesson& lesson : ctx.lessons) {
    for (const TimeSlot& t : lesson.record->fixed_slots) {
      lesson.fixed_slots.push_back(builder.slot_index(builder.day_index(t.day), t.period));
    }
  }
}

// Runs once every slot exists, since a neighbour may have been added by a fixed lesson. In a day
// of 6 periods, an extra period 7 is linked to 6, while an extra period 8 alone has no
// predecessor.
void link_slots(const SlotBuilder& builder, Context& ctx) {
  ctx.day_slots.assign(ctx.days.size(), {});
  for (int32_t s = 0; s < ctx.slot_count(); ++s) {
    Slot& slot = ctx.slots[static_cast<size_t>(s)];
    slot.prev = builder.find(slot.day, slot.period - 1);
    slot.next = builder.find(slot.day, slot.period + 1);
    ctx.day_slots[static_cast<size_t>(slot.day)].push_back(s);
  }
}

// The last record of each id is the lesson; earlier ones are dropped.
void pick_lessons(const StoreRecords& store, Context& ctx) {
  std::unordered_map<std::string, size_t> last;
  // Later records overwrite earlier ones, leaving the last position of each id. For ids A, B, A
  // the lessons are B and the second A, and A is reported as a duplicate.
  for (size_t i = 0; i < store.assignments.size(); ++i) last[store.assignments[i].id] = i;
  std::unordered_set<std::string> reported;
  for (size_t i = 0; i < store.assignments.size(); ++i) {
    const AssignmentRecord& a = store.assignments[i];
    if (last[a.id] == i) {
      ctx.lessons.push_back(Lesson{});
      // Points into the store, which must stay alive and unchanged for as long as the record is
      // read.
      ctx.lessons.back().record = &a;
    } else if (reported.insert(a.id).second) {
      ctx.duplicate_ids.push_back(a.id);
    }
  }
}

// Rounds down and bounds the result: 2.9 gives 2, 0.5 and negative values give 0, and infinity
// gives 2147483647.
int64_t weekly_periods(double value) {
  const double floored = std::floor(value);
  // Written as a negation so that NaN, for which every comparison is false, also gives 0.
  if (!(floored > 0)) return 0;
  return floored >= 2147483647.0 ? 2147483647 : static_cast<int64_t>(floored);
}

std::string join(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) out += (i == 0 ? "" : separator) + items[i];
  return out;
}

// Replaces the record's strings by indices. The index lists drop repeats, because a repeated class
// would be counted as busy twice, but the counts used for sorting come from the raw lists: class
// ids A, A give one class and a class_count of 2.
void read_lesson(Lesson& lesson, const TeacherTable& teachers, Context& ctx) {
  const AssignmentRecord& a = *lesson.record;
  for (const std::string& c : unique_in_order(a.class_ids)) lesson.classes.push_back(ctx.classes.get(c));
  for (const std::string& t : unique_in_order(a.teacher_ids)) lesson.teachers.push_back(ctx.teachers.get(t));
  lesson.room = ctx.rooms.get(a.room_id);
  lesson.subject = ctx.subjects.get(a.subject_id);
  lesson.avoid_same_day = a.avoid_same_day;
  lesson.weekly_periods = weekly_periods(a.weekly_periods);
  lesson.consecutive_limit = consecutive_limit(a.teacher_ids, teachers);
  lesson.id = hash_text(a.id);
  lesson.fixed_count = static_cast<int64_t>(a.fixed_slots.size());
  lesson.class_count = static_cast<int64_t>(a.class_ids.size());
  lesson.avoid_key = a.avoid_same_day ? 1 : 0;
  lesson.teacher_count = static_cast<int64_t>(a.teacher_ids.size());
}

void number_class_subjects(Context& ctx) {
  std::unordered_map<int64_t, int32_t> pairs;
  for (Lesson& lesson : ctx.lessons) {
    for (int32_t c : lesson.classes) {
      // Class in the upper 32 bits, subject in the lower: class 1 with subject 2 gives 4294967298.
      // The unsigned cast keeps the subject from spilling into the class half.
      const int64_t key = static_cast<int64_t>(c) << 32 | static_cast<uint32_t>(lesson.subject);
      // emplace leaves a known pair alone and returns its old number, so lessons that share class
      // and subject share a number. The entries run parallel to lesson.classes.
      lesson.class_subjects.push_back(pairs.emplace(key, static_cast<int32_t>(pairs.size())).first->second);
    }
  }
  ctx.class_subject_count = static_cast<int32_t>(pairs.size());
}

// Needs the teacher lists and weekly periods set by read_lesson. Each teacher of a shared lesson
// is charged its full number of periods.
void count_teacher_loads(Context& ctx) {
  ctx.teacher_weekly_load.assign(static_cast<size_t>(ctx.teachers.size()), 0);
  ctx.teacher_lessons.assign(static_cast<size_t>(ctx.teachers.size()), {});
  for (int32_t l = 0; l < ctx.lesson_count(); ++l) {
    const Lesson& lesson = ctx.lessons[static_cast<size_t>(l)];
    for (int32_t t : lesson.teachers) {
      ctx.teacher_weekly_load[static_cast<size_t>(t)] += lesson.weekly_periods;
      ctx.teacher_lessons[static_cast<size_t>(t)].push_back(l);
    }
  }
  // The 1 avoids a division by zero when no day has periods. A load of 18 over 5 active days
  // averages 3.6.
  const double days = ctx.active_days.empty() ? 1 : static_cast<double>(ctx.active_days.size());
  for (int64_t load : ctx.teacher_weekly_load) ctx.teacher_daily_average.push_back(static_cast<double>(load) / days);
  // A second pass, because a teacher's total is complete only after all lessons have been added.
  for (Lesson& lesson : ctx.lessons) {
    for (int32_t t : lesson.teachers) {
      lesson.heaviest_teacher_load = std::max(lesson.heaviest_teacher_load, ctx.teacher_weekly_load[static_cast<size_t>(t)]);
    }
  }
}

// One unavailable teacher is enough to block the slot for the whole lesson.
void mark_teacher_blocked(int32_t l, const TeacherTable& teachers, const SlotBuilder& builder, Context& ctx) {
  for (const std::string& id : ctx.lessons[static_cast<size_t>(l)].record->teacher_ids) {
    auto it = teachers.find(id);
    // A teacher id without a record in the store has no unavailable slots to apply.
    if (it == teachers.end()) continue;
    for (const TimeSlot& t : it->second->unavailable_slots) {
      const int32_t s = builder.find(t.day, t.period);
      // An unavailable time that matches no slot cannot be chosen anyway and is passed over.
      if (s != none) ctx.teacher_blocked[ctx.at(l, s)] = 1;
    }
  }
}

// Lessons of the same subject, classes and teachers share a first choice of
// day; different lessons spread their first choices over the week.
void rank_days(int32_t l, Context& ctx) {
  const AssignmentRecord& a = *ctx.lessons[static_cast<size_t>(l)].record;
  const uint32_t active = static_cast<uint32_t>(ctx.active_days.size());
  // Without active days the modulo below would divide by zero; the ranks then stay at -1.
  if (active == 0) return;
  const uint32_t k =
      hash_text(a.subject_id + ":" + join(a.class_ids, ",") + ":" + join(a.teacher_ids, ",")).value % active;
  for (uint32_t j = 0; j < active; ++j) {
    // Counts on from day k and wraps round: with 5 active days and k = 3, the positions 3, 4, 0,
    // 1, 2 get ranks 0 to 4.
    const int32_t day = ctx.active_days[(k + j) % active];
    ctx.day_rank[static_cast<size_t>(l) * ctx.days.size() + static_cast<size_t>(day)] = static_cast<int32_t>(j);
  }
}

// The tables are sized by the final numbers of slots and days, so no slot or day may be added
// after this.
void fill_lesson_tables(const TeacherTable& teachers, const SlotBuilder& builder, Context& ctx) {
  const size_t cells = static_cast<size_t>(ctx.lesson_count()) * ctx.slots.size();
  ctx.teacher_blocked.assign(cells, 0);
  ctx.fixed.assign(cells, 0);
  // -1 stays in place for days outside active_days, which rank_days never visits.
  ctx.day_rank.assign(static_cast<size_t>(ctx.lesson_count()) * ctx.days.size(), -1);
  for (int32_t l = 0; l < ctx.lesson_count(); ++l) {
    mark_teacher_blocked(l, teachers, builder, ctx);
    for (int32_t s : ctx.lessons[static_cast<size_t>(l)].fixed_slots) ctx.fixed[ctx.at(l, s)] = 1;
    rank_days(l, ctx);
  }
}

#ifndef NDEBUG
// What the attempts index without checking: table sizes, slot links that
// agree in both directions, lesson indices in range and without repeats (a
// repeat would count a class twice as busy), and a base order that is a
// permutation of the lessons.
bool well_formed(const Context& ctx) {
  const auto lessons = static_cast<size_t>(ctx.lesson_count());
  const auto slots = ctx.slots.size();
  // The list is taken by value because it is sorted here; once sorted, repeats are adjacent and
  // the two ends bound all the values.
  const auto indices_ok = [](std::vector<int32_t> list, int32_t size) {
    std::sort(list.begin(), list.end());
    return std::adjacent_find(list.begin(), list.end()) == list.end() &&
           (list.empty() || (list.front() >= 0 && list.back() < size));
  };
  bool ok = ctx.teacher_blocked.size() == lessons * slots && ctx.fixed.size() == lessons * slots &&
            ctx.day_rank.size() == lessons * ctx.days.size() && ctx.day_slots.size() == ctx.days.size() &&
            ctx.day_first_slot.size() == day_keys.size() && ctx.day_period_count.size() == day_keys.size() &&
            ctx.teacher_lessons.size() == static_cast<size_t>(ctx.teachers.size()) &&
            indices_ok(ctx.base_order, ctx.lesson_count()) && ctx.base_order.size() == lessons;
  for (size_t d = 0; ok && d < day_keys.size(); ++d) {
    ok = ctx.day_first_slot[d] + ctx.day_period_count[d] <= ctx.regular_slot_count;
  }
  for (size_t s = 0; ok && s < slots; ++s) {
    const Slot& slot = ctx.slots[s];
    // A link must stay within the day, differ by exactly one period and be returned by the
    // neighbour: if slot 4 names 5 as next, slot 5 must name 4 as prev.
    const auto linked = [&](int32_t other, int64_t step) {
      if (other == none) return true;
      const Slot& o = ctx.slots[static_cast<size_t>(other)];
      const int32_t back = step < 0 ? o.next : o.prev;
      return o.day == slot.day && o.period == slot.period + step && back == static_cast<int32_t>(s);
    };
    ok = linked(slot.prev, -1) && linked(slot.next, 1);
  }
  for (const Lesson& l : ctx.lessons) {
    ok = ok && indices_ok(l.classes, ctx.classes.size()) && indices_ok(l.teachers, ctx.teachers.size()) &&
         0 <= l.room && l.room < ctx.rooms.size() && 0 <= l.subject && l.subject < ctx.subjects.size() &&
         std::all_of(l.fixed_slots.begin(), l.fixed_slots.end(),
                     [&](int32_t s) { return 0 <= s && static_cast<size_t>(s) < slots; });
  }
  return ok;
}
#endif

}  // namespace

// A negative result puts `a` first. The differences are taken as y - x, so larger values lead: 3
// fixed slots against 1 gives 1 - 3 = -2. Each later key counts only when all earlier ones tie.
int64_t Context::compare_assignments(int32_t a, int32_t b) const {
  const Lesson& x = lessons[static_cast<size_t>(a)];
  const Lesson& y = lessons[static_cast<size_t>(b)];
  const int64_t diffs[] = {y.fixed_count - x.fixed_count, y.class_count - x.class_count, y.avoid_key - x.avoid_key,
                           y.heaviest_teacher_load - x.heaviest_teacher_load, y.teacher_count - x.teacher_count};
  for (int64_t d : diffs) {
    if (d != 0) return d;
  }
  return 0;
}

Context build_context(const StoreRecords& store) {
  Context ctx;
  ctx.balance_weekly_load = store.balance_weekly_load;
  // The lessons have to exist before build_fixed_slots walks them.
  pick_lessons(store, ctx);

  SlotBuilder builder(ctx);
  build_regular_slots(store, builder, ctx);
  build_fixed_slots(builder, ctx);
  link_slots(builder, ctx);

  const TeacherTable teachers = teacher_table(store.teachers);
  std::unordered_set<std::string> room_ids(store.room_ids.begin(), store.room_ids.end());
  for (Lesson& lesson : ctx.lessons) {
    read_lesson(lesson, teachers, ctx);
    // Rooms missing from the store still get an index from read_lesson; this flag is what tells
    // them apart.
    lesson.room_known = room_ids.count(lesson.record->room_id) > 0;
  }
  number_class_subjects(ctx);
  // Computed after all indices are given out, and in 64 bits so that the sum and the product below
  // do not overflow an int. 40 slots with 300 rows come to 12000 cells.
  const int64_t rows = int64_t{ctx.classes.size()} + ctx.teachers.size() + ctx.rooms.size() + ctx.lesson_count() +
                       ctx.class_subject_count;
  if (int64_t{ctx.slot_count()} * rows > max_table_cells) {
    ctx.too_large = "表が大きすぎて組めません（コマ数 " + std::to_string(ctx.slot_count()) + " × クラス・教員・教室・授業の数 " +
                    std::to_string(rows) + " が " + std::to_string(max_table_cells) + " を超えます）";
    // Leaves before the lesson × slot tables are allocated. Such a context has no base_order or
    // teacher loads, so too_large must be checked before an attempt is built on it.
    return ctx;
  }
  count_teacher_loads(ctx);
  fill_lesson_tables(teachers, builder, ctx);
  // One entry per store teacher, in store order; find gives none for a teacher without lessons,
  // where get would add an index beyond the tables already sized.
  for (const TeacherRecord& t : store.teachers) ctx.store_teachers.push_back(ctx.teachers.find(t.id));

  for (int32_t l = 0; l < ctx.lesson_count(); ++l) ctx.base_order.push_back(l);
  // Starting from index order, the stable sort leaves tied lessons in the order of pick_lessons;
  // the attempts shuffle those ties by their own seed.
  std::stable_sort(ctx.base_order.begin(), ctx.base_order.end(),
                   [&ctx](int32_t a, int32_t b) { return ctx.compare_assignments(a, b) < 0; });
  assert(well_formed(ctx));
  return ctx;
}

}  // namespace tt::generate
