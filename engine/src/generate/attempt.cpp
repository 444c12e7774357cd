// Attempt::run: the order of the lessons, fixed placements, round-robin
// filling and (optionally) load balancing.
#include "generate/attempt.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "generate/day_label.hpp"
#include "json/number.hpp"

namespace tt::generate {
namespace {

// For number 2, middle ":direct:" and depth 0 this hashes "2:direct:0:".
Hash seed_text(uint32_t number, const char* middle, size_t depth) {
  return hash_text(std::to_string(number) + middle + std::to_string(depth) + ":");
}

}  // namespace

// Sizes every table once from the context, all counters starting at zero. The context is held by
// reference and must outlive the attempt.
Attempt::Attempt(const Context& ctx, uint32_t number)
    : ctx_(ctx),
      number_(number),
      slots_(ctx.slots.size()),
      days_(ctx.days.size()),
      classes_(static_cast<size_t>(ctx.classes.size())),
      teachers_(static_cast<size_t>(ctx.teachers.size())),
      rooms_(static_cast<size_t>(ctx.rooms.size())),
      class_busy_(slots_ * classes_),
      teacher_busy_(slots_ * teachers_),
      room_busy_(slots_ * rooms_),
      teacher_day_(teachers_ * days_),
      class_day_(classes_ * days_),
      lesson_day_(ctx.lessons.size() * days_),
      class_subject_day_(static_cast<size_t>(ctx.class_subject_count) * days_),
      slot_lessons_(slots_),
      placed_(ctx.lessons.size() * slots_),
      placed_count_(ctx.lessons.size()),
      relocating_(ctx.lessons.size()),
      score_(slots_),
      tie_(slots_) {
  prefix_ = hash_text(std::to_string(number) + ":");
  // The prefixes for depths 0 to 2 are hashed once here, so that ranking needs no string building.
  for (size_t d = 0; d < 3; ++d) {
    direct_[d] = seed_text(number, ":direct:", d);
    repair_[d] = seed_text(number, ":quorvel:", d);
    pick_[d] = seed_text(number, ":", d);
  }
  candidates_.reserve(static_cast<size_t>(ctx.regular_slot_count));
}

// The base order, lessons equal on its keys shuffled by the attempt's seed,
// then rotated so that each attempt starts with a different lesson.
std::vector<int32_t> Attempt::lesson_order() const {
  std::vector<uint32_t> shuffle(ctx_.lessons.size());
  for (size_t l = 0; l < shuffle.size(); ++l) shuffle[l] = (prefix_ + ctx_.lessons[l].id).value;
  std::vector<int32_t> order = ctx_.base_order;
  // base_order is already sorted by compare_assignments, so this only reorders lessons that tie
  // there. Equal hashes keep their base order, which makes the result repeatable for a given
  // attempt number.
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    const int64_t c = ctx_.compare_assignments(a, b);
    return c < 0 || (c == 0 && shuffle[static_cast<size_t>(a)] < shuffle[static_cast<size_t>(b)]);
  });
  // The guard avoids a modulo by zero. With 5 lessons, attempt 7 starts at position 7 % 5 = 2.
  if (!order.empty()) {
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(number_ % order.size()), order.end());
  }
  return order;
}

void Attempt::place_fixed_lessons(const std::vector<int32_t>& order) {
  for (int32_t l : order) {
    const Lesson& lesson = ctx_.lessons[static_cast<size_t>(l)];
    // With 5 fixed slots and 3 weekly periods only the first 3 are tried, and the second warning
    // below tells of the excess.
    const int64_t count = std::min(lesson.fixed_count, lesson.weekly_periods);
    for (int64_t i = 0; i < count; ++i) {
      const int32_t s = lesson.fixed_slots[static_cast<size_t>(i)];
      // A refused slot is not tried again here; the lesson stays one period short and fill_lessons
      // looks for another place.
      if (place(l, s)) continue;
      const Slot& slot = ctx_.slots[static_cast<size_t>(s)];
      warnings_.push_back("固定授業を配置できませんでした: " + lesson.name() + " " +
                          std::string(day_label(ctx_.days[static_cast<size_t>(slot.day)]).value_or("undefined")) +
                          json::number_text(slot.period) + "限");
    }
    if (lesson.fixed_count > lesson.weekly_periods) {
      warnings_.push_back("固定スロットが週コマ数を超えています: " + lesson.name());
    }
  }
  // Forgetting the log makes the fixed placements final, as a later roll_back can only undo what
  // is logged after this.
  log_.clear();
}

// Passes over the order, one period per lesson and pass, so that lessons
// fill up in turn; a lesson that cannot get a period is given up.
void Attempt::fill_lessons(const std::vector<int32_t>& order) {
  std::vector<uint8_t> given_up(ctx_.lessons.size(), 0);
  // Ends with the first pass in which no lesson is both short of periods and still in play.
  for (bool handled = true; handled;) {
    handled = false;
    for (int32_t l : order) {
      const int64_t missing = ctx_.lessons[static_cast<size_t>(l)].weekly_periods - placed_count_[static_cast<size_t>(l)];
      if (given_up[static_cast<size_t>(l)] != 0 || missing < 1) continue;
      handled = true;
      if (!try_place_lesson(l, 0)) {
        warnings_.push_back("未配置の授業があります: " + ctx_.lessons[static_cast<size_t>(l)].name() + " (" +
                            json::number_text(missing) + "コマ)");
        // The warning names all periods still missing, so a lesson with 1 of 4 placed reports 3,
        // once, and later passes skip it.
        given_up[static_cast<size_t>(l)] = 1;
      }
      log_.clear();
    }
  }
}

int64_t Attempt::unplaced_count() const {
  int64_t unplaced = 0;
  for (size_t l = 0; l < ctx_.lessons.size(); ++l) {
    // The floor at zero keeps a lesson with too many periods from hiding a gap in another.
    unplaced += std::max<int64_t>(0, ctx_.lessons[l].weekly_periods - placed_count_[l]);
  }
  return unplaced;
}

// Fixed lessons go in first, while the tables are empty. The result takes placed_ and warnings_ by
// move and nothing resets the counters, so an Attempt is good for one run.
AttemptResult Attempt::run() {
  const std::vector<int32_t> order = lesson_order();
  place_fixed_lessons(order);
  fill_lessons(order);
  // balance_teacher starts from active_days.front(), which needs at least one active day.
  if (ctx_.balance_weekly_load && !ctx_.active_days.empty()) balance();
  assert(placements_ == std::accumulate(placed_count_.begin(), placed_count_.end(), int64_t{0}));
  assert(placements_ == std::count(placed_.begin(), placed_.end(), uint8_t{1}));
  const int64_t unplaced = unplaced_count();
  return AttemptResult{std::move(placed_), std::move(warnings_), placements_, unplaced};
}

}  // namespace tt::generate
