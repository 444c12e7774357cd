// The search's tuning constants, in one place.
//
// Every value bounds or steers effort that is counted, never timed (settle
// calls, work units, chain lengths, steps), so a problem and a seed give the
// same bytes natively and in the WebAssembly module. Changing a value changes
// the timetables the solver finds: measure with the benchmarks (README) and
// re-run the differential test, whose corpus pins the solver's output.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tt::solve::tuning {

// Improvement (improve.cpp) ------------------------------------------------

// One draw w ∈ [0, 2^64) picks the move for a placed session. w ≤ this
// (probability 0.6) gives a single-period session a Kempe swap, which trades
// lessons between two periods without double-booking anyone: cheap, but it
// only reorders what is already placed.
inline constexpr uint64_t improve_kempe_below = 0x99999999FFFFFFFF;
// w > this (probability 0.1) makes the ejection move depth 1 instead of 0:
// deeper chains reach timetables a single displacement cannot, at several
// times the cost per step.
inline constexpr uint64_t improve_deep_above = 0xE6666666FFFFFFFF;
// Settle calls one improvement move may spend. Larger budgets find more
// feasible moves per step but make every step slower.
inline constexpr int64_t improve_move_budget = 24;
// Longest Kempe chain of an improvement move. Long chains disturb many
// lessons at once and are seldom accepted; short ones fail more often.
inline constexpr int improve_kempe_limit = 48;

// The late-acceptance history: one entry per this many improvement steps,
// between the two bounds. A longer history accepts worse moves for longer
// (more exploration); a shorter one climbs faster and sticks sooner.
inline constexpr uint64_t history_steps_per_entry = 2000;
inline constexpr uint64_t history_min_length = 20;
inline constexpr uint64_t history_max_length = 300;

// Insertion of left-out sessions (insert.cpp) -------------------------------

// Work units (settle calls, plus one per placed session) for the whole
// phase: what insertion may spend before improvement takes over.
inline constexpr int64_t insert_phase_work = 8000;
// Settle calls per attempt to place one session at one start; a cap that
// stops one hopeless start from eating the phase's work.
inline constexpr int64_t insert_attempt_budget = 300;
// Ejection depth of insertion: displaced lessons may displace others three
// levels down. Deeper chains place more of what construction left out; each
// level multiplies the starts tried.
inline constexpr int insert_depth = 3;

// Ejection chains (eject.cpp) -----------------------------------------------

// Starts tried per displaced session and level, lightest displacement first.
// More alternatives widen each level of the chain; the work grows with the
// power of the depth.
inline constexpr size_t ejection_alternatives_per_level = 4;

// Pull-out lessons (pullout.cpp) --------------------------------------------

// Settle calls and ejection depth for covering one cell or placing one
// pull-out lesson in the repair and placement phases: more covers more
// pull-outs, at the cost of the time before improvement starts.
inline constexpr int64_t pullout_phase_budget = 300;
inline constexpr int pullout_phase_depth = 3;
// Longest Kempe chain that may bring an allowed lesson into a cell to cover.
inline constexpr int pullout_cover_kempe_limit = 48;
// Ejection depth for placing the pull-out lesson itself: deeper finds a site
// more often but moves more of the timetable that covers it.
inline constexpr int pullout_place_depth = 2;

// Move candidates for hand editing (moves.cpp, search_operations.cpp) ------

// Settle calls and Kempe chain length per candidate start. Generous, because
// a person is waiting for one answer, not for thousands of steps.
inline constexpr int64_t candidate_budget = 400;
inline constexpr int candidate_kempe_limit = 64;
// The deepest chain a caller may ask for; deeper requests are cut to it, which
// bounds the time of one request.
inline constexpr uint32_t candidate_max_depth = 4;

}  // namespace tt::solve::tuning
