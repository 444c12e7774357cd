// The store's assignments as the conversion keeps them (items), and which
// items form one event: a linked group moves as one, every other item alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "solve/store_fields.hpp"

namespace tt::solve {

// An event must fit into a week, and a week holds at most this many periods;
// a larger weekly count is cut to it so that absurd counts cannot exhaust
// memory with sessions.
inline constexpr uint32_t max_weekly_periods = 128;

struct Item {
  std::string id;
  std::vector<std::string> teachers;
  std::vector<std::string> classes;
  std::vector<std::string> rooms;
  std::vector<uint32_t> sessions;  // sums to `weekly`
  std::string subject;             // the subject's name, else its id; empty without one
  std::vector<StoreSlot> fixed;
  std::string link_group;          // empty when none
  uint32_t weekly = 0;
  bool allow_same_day = false;
};

// The items of the store's `assignments`, in list order. Of entries sharing
// an id only the last counts; each earlier copy adds a note.
std::vector<Item> read_items(const json::Ordered& store, std::vector<std::string>& notes);

// The member items of each event to make, in item order: a linked group's
// items (led by the first) or a single item. A group whose items differ in
// weekly periods or session lengths adds a note and stays apart.
std::vector<std::vector<size_t>> plan_events(const std::vector<Item>& items, std::vector<std::string>& notes);

}  // namespace tt::solve
