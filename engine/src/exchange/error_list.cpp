/*
 * Messages past the limit only raise a counter, which finish turns into one closing line: 53
 * messages come out as 50 and a line counting the other 3.
 */
#include "exchange/error_list.hpp"

#include <cassert>

namespace tt::exchange {

void ErrorList::add(std::string message) {
  if (messages_.size() < kept) {
    messages_.push_back(std::move(message));
  } else {
    ++dropped_;
  }
}

std::vector<std::string> ErrorList::finish() && {
  assert(messages_.size() <= kept && (dropped_ == 0 || messages_.size() == kept));
  if (dropped_ > 0) messages_.push_back("ほか " + std::to_string(dropped_) + " 件のエラーがあります。");
  return std::move(messages_);
}

}  // namespace tt::exchange
