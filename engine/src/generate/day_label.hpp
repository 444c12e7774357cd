// Day labels as the generator's and the verification's messages print them.
#pragma once

#include <optional>
#include <string_view>

#include "generate/store.hpp"

namespace tt::generate {

// 月 … 日 for the seven day keys; nothing for any other day string.
inline std::optional<std::string_view> day_label(std::string_view day) {
  static constexpr std::string_view labels[] = {"月", "火", "水", "木", "金", "土", "日"};
  for (size_t d = 0; d < day_keys.size(); ++d) {
    if (day == day_keys[d]) return labels[d];
  }
  return std::nullopt;
}

}  // namespace tt::generate
