// Reading a Problem or a MoveRequest from JSON text.
//
// The rules are those of a strict record reader: a required member must be
// present; a member with a default may be left out but not be null; an
// optional member may be left out or null; unknown members are ignored;
// integers must be JSON integers (no fraction, no exponent) within the range
// of their type. The first fault ends reading and is named with its place in
// the document ("events[2].sessions[0]: …").
#include <cstdint>
#include <limits>

#include "json/json.hpp"
#include "json/number.hpp"
#include "solve/solver.hpp"

namespace tt::solve {
namespace {

using json::Ordered;

// Where a value sits in the document: a chain of member names and list
// positions on the stack, rendered only when a fault is reported.
struct Path {
  // Null only at the root. Otherwise it points into a caller's frame, often at a temporary, so a
  // Path is good for the call it is passed to and must not be stored.
  const Path* parent = nullptr;
  const char* member = nullptr;  // null for a list position (and for the root)
  size_t index = 0;

  Path child(const char* name) const { return {this, name, 0}; }
  Path item(size_t i) const { return {this, nullptr, i}; }
  bool root() const { return parent == nullptr; }
};

// Recursion reaches the root first and builds the text on the way back: "events", "events[2]",
// "events[2].sessions". A member directly below the root gets no leading dot because the head is
// still empty there.
std::string render(const Path& at) {
  if (at.root()) return "";
  std::string head = render(*at.parent);
  if (at.member == nullptr) return head + "[" + std::to_string(at.index) + "]";
  return head.empty() ? at.member : head + "." + at.member;
}

// A number with a fraction or an exponent; an integral one keeps a ".0" so
// that "expected an integer, found 2.0" does not read as a contradiction.
std::string float_text(double d) {
  std::string text = json::number_text(d);
  if (text.find_first_of(".eNI") == std::string::npos) text += ".0";
  return text;
}

// What a value is, for "expected …, found …".
std::string describe(const Ordered& v) {
  // Booleans and numbers are shown by value, strings, lists and objects only by kind, so the size
  // of the input never inflates a message.
  switch (v.type()) {
    case Ordered::value_t::null: return "null";
    case Ordered::value_t::boolean: return v.get<bool>() ? "true" : "false";
    case Ordered::value_t::number_integer: return std::to_string(v.get<int64_t>());
    case Ordered::value_t::number_unsigned: return std::to_string(v.get<uint64_t>());
    case Ordered::value_t::number_float: return float_text(v.get<double>());
    case Ordered::value_t::string: return "a string";
    case Ordered::value_t::array: return "a list";
    case Ordered::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

// One overload of value() per readable type; required, defaulted and optional pick it by the type
// of the member they fill, which is how records nest. A false return means fault is set, and the
// && chains then stop, so an earlier fault is never overwritten. What was read before the fault
// stays in the output.
class Reader {
 public:
  std::string fault;

  // Plain values.
  bool value(const Ordered& v, const Path& at, std::string& out) {
    if (!v.is_string()) return mismatch(v, at, "a string");
    out = v.get_ref<const std::string&>();
    return true;
  }
  bool value(const Ordered& v, const Path& at, bool& out) {
    if (!v.is_boolean()) return mismatch(v, at, "a boolean");
    out = v.get<bool>();
    return true;
  }
  bool value(const Ordered& v, const Path& at, uint32_t& out) {
    uint64_t u = 0;
    // Reading into 64 bits first lets the range be checked before the cast: 4294967296 is refused
    // instead of being cut to 0.
    if (!unsigned_up_to(v, at, std::numeric_limits<uint32_t>::max(), "an unsigned 32-bit integer", u))
      return false;
    out = static_cast<uint32_t>(u);
    return true;
  }
  bool value(const Ordered& v, const Path& at, uint64_t& out) {
    return unsigned_up_to(v, at, std::numeric_limits<uint64_t>::max(), "an unsigned 64-bit integer", out);
  }
  bool value(const Ordered& v, const Path& at, int64_t& out) {
    // is_number_integer() is true for unsigned numbers as well, so this branch has to come first.
    // 9223372036854775808 is refused here, while get<int64_t>() would turn it into a negative
    // number.
    if (v.is_number_unsigned()) {
      const uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return mismatch(v, at, "a signed 64-bit integer");
      out = static_cast<int64_t>(u);
      return true;
    }
    if (!v.is_number_integer()) return mismatch(v, at, "a signed 64-bit integer");
    out = v.get<int64_t>();
    return true;
  }
  template <typename T>
  bool value(const Ordered& v, const Path& at, std::vector<T>& out) {
    if (!v.is_array()) return mismatch(v, at, "a list");
    // Clearing before resizing gives each element a fresh T, so members left out of the JSON get
    // the defaults of T and not leftovers of an earlier list.
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      if (!value(v[i], at.item(i), out[i])) return false;
    }
    return true;
  }

  // Records.
  bool value(const Ordered& v, const Path& at, Day& out) {
    // With several faults in one record, the order of this chain decides which is reported, not
    // the order of members in the text.
    return object(v, at) && required(v, at, "id", out.id) && required(v, at, "periods", out.periods);
  }
  bool value(const Ordered& v, const Path& at, Slot& out) {
    return object(v, at) && required(v, at, "day", out.day) && required(v, at, "period", out.period);
  }
  bool value(const Ordered& v, const Path& at, Resource& out) {
    return object(v, at) && required(v, at, "id", out.id) && required(v, at, "kind", out.kind) &&
           optional(v, at, "group", out.group) && defaulted(v, at, "unavailable", out.unavailable);
  }
  bool value(const Ordered& v, const Path& at, Event& out) {
    // label and members are checked for their type and then dropped: a number as label is a fault,
    // a proper one leaves no trace in the Event.
    std::optional<std::string> label;
    std::vector<std::string> members;
    return object(v, at) && required(v, at, "id", out.id) && optional(v, at, "label", label) &&
           optional(v, at, "subject", out.subject) && required(v, at, "resources", out.resources) &&
           required(v, at, "sessions", out.sessions) && defaulted(v, at, "allowSameDay", out.allow_same_day) &&
           defaulted(v, at, "members", members);
  }
  bool value(const Ordered& v, const Path& at, Placement& out) {
    // Only presence and type are checked; whether an event with this id exists is not looked at
    // here.
    return object(v, at) && required(v, at, "eventId", out.event_id) && required(v, at, "session", out.session) &&
           required(v, at, "day", out.day) && required(v, at, "period", out.period) &&
           defaulted(v, at, "fixed", out.fixed);
  }
  bool value(const Ordered& v, const Path& at, AdjacencyRule& out) {
    return object(v, at) && required(v, at, "kind", out.kind) && required(v, at, "first", out.first) &&
           required(v, at, "second", out.second) && defaulted(v, at, "ordered", out.ordered);
  }
  bool value(const Ordered& v, const Path& at, PulloutSource& out) {
    return object(v, at) && required(v, at, "resource", out.resource) &&
           required(v, at, "allowed", out.allowed);
  }
  bool value(const Ordered& v, const Path& at, Pullout& out) {
    return object(v, at) && required(v, at, "event", out.event) && required(v, at, "sources", out.sources);
  }
  bool value(const Ordered& v, const Path& at, Weights& out) {
    if (!object(v, at)) return false;
    // The names in terms are the accepted JSON members, and the same index selects the weight, so
    // terms and Weights::value must keep the same order. A term left out keeps the weight already
    // in out.
    for (size_t i = 0; i < term_count; ++i) {
      if (!defaulted(v, at, terms[i].name, out.value[i])) return false;
    }
    return true;
  }
  bool value(const Ordered& v, const Path& at, Options& out) {
    // For the optional lists, null or absence gives an empty optional, while [] gives a present
    // list with no entries; the two stay distinguishable for the solver.
    return object(v, at) && defaulted(v, at, "seed", out.seed) &&
           defaulted(v, at, "constructSteps", out.construct_steps) &&
           defaulted(v, at, "improveSteps", out.improve_steps) &&
           defaulted(v, at, "historyLength", out.history_length) &&
           defaulted(v, at, "keepPlacements", out.keep_placements) &&
           optional(v, at, "movableEvents", out.movable_events) &&
           defaulted(v, at, "maxConsecutive", out.max_consecutive) && optional(v, at, "lunchAfter", out.lunch_after) &&
           optional(v, at, "balanceGroups", out.balance_groups) && defaulted(v, at, "adjacency", out.adjacency) &&
           defaulted(v, at, "pullouts", out.pullouts) && defaulted(v, at, "weights", out.weights);
  }
  bool value(const Ordered& v, const Path& at, Problem& out) {
    // These four are checked for their type and not passed on; any version that fits a signed
    // 64-bit integer is accepted.
    std::string format, name;
    int64_t version = 1;
    std::vector<std::string> notes;
    return object(v, at) && defaulted(v, at, "format", format) && defaulted(v, at, "version", version) &&
           defaulted(v, at, "name", name) && required(v, at, "days", out.days) &&
           required(v, at, "resources", out.resources) && required(v, at, "events", out.events) &&
           defaulted(v, at, "options", out.options) && defaulted(v, at, "notes", notes) &&
           defaulted(v, at, "placements", out.placements);
  }
  bool value(const Ordered& v, const Path& at, MoveRequest& out) {
    // The nested problem goes through the Problem overload with its path extended, so its faults
    // read like "problem.events[2].id: …".
    return object(v, at) && required(v, at, "problem", out.problem) && required(v, at, "eventId", out.event_id) &&
           defaulted(v, at, "session", out.session) && defaulted(v, at, "depth", out.depth);
  }

 private:
  // The one place where a path becomes text. It returns false so that callers can return it
  // directly as their own result; a fault at the root has no place in front.
  bool fail(const Path& at, const std::string& what) {
    const std::string where = render(at);
    fault = where.empty() ? what : where + ": " + what;
    return false;
  }
  bool mismatch(const Ordered& v, const Path& at, const char* expected) {
    return fail(at, std::string("expected ") + expected + ", found " + describe(v));
  }
  // Has to come before any member lookup: find() on a value that is not an object finds nothing,
  // so a list would be reported as a missing field or, where every member may be left out, be
  // accepted with all defaults.
  bool object(const Ordered& v, const Path& at) { return v.is_object() || mismatch(v, at, "an object"); }

  // Writes out only on success. The caller names the expected type, since the same check serves
  // both unsigned widths.
  bool unsigned_up_to(const Ordered& v, const Path& at, uint64_t max, const char* expected, uint64_t& out) {
    if (v.is_number_unsigned() && v.get<uint64_t>() <= max) {
      out = v.get<uint64_t>();
      return true;
    }
    // Covers a non-negative number that is stored as signed. The sign test must precede the cast,
    // because −1 would become 18446744073709551615 and pass the 64-bit limit.
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= 0 &&
        static_cast<uint64_t>(v.get<int64_t>()) <= max) {
      out = static_cast<uint64_t>(v.get<int64_t>());
      return true;
    }
    return mismatch(v, at, expected);
  }

  // Members of an object `v` (already checked to be one).
  template <typename T>
  bool required(const Ordered& v, const Path& at, const char* name, T& out) {
    auto it = v.find(name);
    // The fault is placed at the object, as the member has no place of its own: "events[2]:
    // missing field `id`". A member that is null counts as found and is refused by value()
    // instead.
    if (it == v.end()) return fail(at, std::string("missing field `") + name + "`");
    return value(*it, at.child(name), out);
  }
  template <typename T>
  bool defaulted(const Ordered& v, const Path& at, const char* name, T& out) {
    auto it = v.find(name);
    // Absence leaves out untouched, so the default is whatever the caller's variable already
    // holds. A null is found and goes to value(), which refuses it.
    return it == v.end() || value(*it, at.child(name), out);
  }
  template <typename T>
  bool optional(const Ordered& v, const Path& at, const char* name, std::optional<T>& out) {
    auto it = v.find(name);
    if (it == v.end() || it->is_null()) {
      out.reset();
      return true;
    }
    // Read into a local first, so that out receives a value only once it has been read completely.
    T read{};
    if (!value(*it, at.child(name), read)) return false;
    out = std::move(read);
    return true;
  }
};

template <typename T>
Read<T> read_text(std::string_view text) {
  // Syntax faults and shape faults both end up in out.fault. After a shape fault out.value may be
  // partly filled, so look at the fault before using the value.
  Read<T> out;
  json::Parsed parsed = json::parse(text);
  if (!parsed.ok()) {
    out.fault = std::move(parsed.error);
    return out;
  }
  Reader reader;
  if (!reader.value(parsed.value, Path{}, out.value)) out.fault = std::move(reader.fault);
  return out;
}

}  // namespace

Read<Problem> read_problem(std::string_view text) { return read_text<Problem>(text); }

Read<MoveRequest> read_move_request(std::string_view text) { return read_text<MoveRequest>(text); }

}  // namespace tt::solve
