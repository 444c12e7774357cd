#include "exchange/error_list.hpp"

namespace tt::exchange {

void ErrorList::add(std::string message) {
  if (messages_.size() < kept) {
    messages_.push_back(std::move(message));
  } else {
    ++dropped_;
  }
}

std::vector<std::string> ErrorList::finish() && {
  if (dropped_ > 0) messages_.push_back("ほか " + std::to_string(dropped_) + " 件のエラーがあります。");
  return std::move(messages_);
}

}  // namespace tt::exchange
