#include "json.hpp"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace tt::json {
namespace {

// An iterator over the input that publishes how far the reader has got, so
// that faults found in SAX callbacks (duplicate members) can name a position.
struct TrackingIterator {
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* p;
  const char** cursor;

  reference operator*() const { return *p; }
  TrackingIterator& operator++() {
    *cursor = ++p;
    return *this;
  }
  TrackingIterator operator++(int) {
    TrackingIterator old = *this;
    ++*this;
    return old;
  }
  bool operator==(const TrackingIterator& o) const { return p == o.p; }
  bool operator!=(const TrackingIterator& o) const { return p != o.p; }
};

// Builds an Ordered value from SAX events; refuses duplicate members and
// excessive nesting. Members are appended to an object's list directly and
// checked against a set of its names once it has more than a few, so that an
// object of n members takes time in proportion to n (the ordered object's own
// lookup would scan every earlier member for each new one).
class Builder {
 public:
  Builder(std::string_view text, const char** cursor) : text_(text), cursor_(cursor) {}

  Ordered root;
  std::string error;

  bool null() { return add(Ordered(nullptr)); }
  bool boolean(bool v) { return add(Ordered(v)); }
  bool number_integer(Ordered::number_integer_t v) { return add(Ordered(v)); }
  bool number_unsigned(Ordered::number_unsigned_t v) { return add(Ordered(v)); }
  bool number_float(Ordered::number_float_t v, const std::string&) { return add(Ordered(v)); }
  bool string(std::string& v) { return add(Ordered(std::move(v))); }
  bool binary(Ordered::binary_t&) { return fail("binary values are not JSON"); }

  bool start_object(std::size_t) { return open(Ordered::object()); }
  bool start_array(std::size_t) { return open(Ordered::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    if (!new_member(k)) return fail("duplicate field `" + k + "` at " + position_text(text_, offset()));
    key_ = std::move(k);
    return true;
  }

  template <typename Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& ex) {
    std::string what = ex.what();
    size_t close_bracket = what.find("] ");
    error = close_bracket == std::string::npos ? what : what.substr(close_bracket + 2);
    return false;
  }

 private:
  size_t offset() const { return static_cast<size_t>(*cursor_ - text_.data()); }

  bool fail(std::string message) {
    error = std::move(message);
    return false;
  }

  // Whether the open object has no member named k yet; from the set, once the
  // object is past a short scan.
  bool new_member(const std::string& k) {
    const Ordered::object_t& members = stack_.back()->get_ref<const Ordered::object_t&>();
    std::unordered_set<std::string>& names = names_.back();
    if (names.empty()) {
      if (members.size() < scanned_members) {
        return std::none_of(members.begin(), members.end(), [&](const auto& m) { return m.first == k; });
      }
      for (const auto& m : members) names.insert(m.first);
    }
    return names.insert(k).second;
  }

  // Places a value in the current container (or as the root) and returns it.
  Ordered* place(Ordered&& v) {
    if (stack_.empty()) {
      root = std::move(v);
      return &root;
    }
    Ordered& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    Ordered::object_t& members = top.get_ref<Ordered::object_t&>();
    members.emplace_back(std::move(key_), std::move(v));  // key() has ruled out a repeat
    return &members.back().second;
  }

  bool add(Ordered&& v) {
    place(std::move(v));
    return true;
  }

  bool open(Ordered&& container) {
    if (stack_.size() >= static_cast<size_t>(max_depth)) {
      return fail("nesting deeper than " + std::to_string(max_depth) + " levels at " +
                  position_text(text_, offset()));
    }
    stack_.push_back(place(std::move(container)));
    names_.emplace_back();
    return true;
  }

  bool close() {
    stack_.pop_back();
    names_.pop_back();
    return true;
  }

  std::string_view text_;
  const char** cursor_;
  static constexpr size_t scanned_members = 16;

  std::vector<Ordered*> stack_;  // open containers; parents never move while a child is open
  std::vector<std::unordered_set<std::string>> names_;  // per open container; empty until needed
  std::string key_;
};


}  // namespace

Parsed parse(std::string_view text) {
  const char* cursor = text.data();
  Builder builder(text, &cursor);
  TrackingIterator first{text.data(), &cursor};
  TrackingIterator last{text.data() + text.size(), &cursor};
  Ordered::sax_parse(first, last, &builder, nlohmann::detail::input_format_t::json, true, false);
  Parsed result;
  if (!builder.error.empty()) {
    result.error = std::move(builder.error);
  } else {
    result.value = std::move(builder.root);
  }
  return result;
}

std::string decode_utf8(std::string_view bytes) {
  static constexpr char replacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    int need = 0;
    unsigned char lower = 0x80, upper = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      if (b == 0xE0) lower = 0xA0;
      if (b == 0xED) upper = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      if (b == 0xF0) lower = 0x90;
      if (b == 0xF4) upper = 0x8F;
    } else {
      out += replacement;
      ++i;
      continue;
    }
    // Maximal subpart rule: a broken sequence becomes one U+FFFD and the
    // offending byte is read again as the start of the next character.
    size_t j = i + 1;
    bool complete = true;
    for (int k = 0; k < need; ++k, ++j) {
      if (j >= n || s[j] < lower || s[j] > upper) {
        complete = false;
        break;
      }
      lower = 0x80;
      upper = 0xBF;
    }
    if (complete) {
      out.append(bytes.data() + i, j - i);
    } else {
      out += replacement;
    }
    i = j;
  }
  return out;
}

std::string dump(const Ordered& value) {
  return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string dump(const Sorted& value) {
  return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

std::string position_text(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace tt::json
