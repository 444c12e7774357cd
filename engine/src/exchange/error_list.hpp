// The messages of a refused exchange file: the first 50 are kept, the rest
// only counted, so a file with thousands of faults still gives a short list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tt::exchange {

class ErrorList {
 public:
  static constexpr size_t kept = 50;

  void add(std::string message);
  bool empty() const { return messages_.empty(); }

  // The kept messages, followed by "ほか N 件のエラーがあります。" when some
  // were dropped.
  std::vector<std::string> finish() &&;

 private:
  std::vector<std::string> messages_;
  size_t dropped_ = 0;
};

}  // namespace tt::exchange
