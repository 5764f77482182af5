// The data store's dress chest: the clothes that it has given, and the timer of its premium ones.

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>

#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "game/flow/data_script.h"
#include "game/kit/characters/choice.h"

namespace Game {

using namespace engine;

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Two days come to 1,728,000,000,000 ticks.
constexpr Ticks kPremiumWait = std::chrono::days(DataScript::DAYS_COUNT);
constexpr std::chrono::sys_days kFirstTick = std::chrono::year(1) / 1 / 1;

Ticks Now() { return Time::Date() - kFirstTick; }

// The whole text must be one number: an empty text, "12x" and a value too large for 64 bits all
// give nullopt.
std::optional<Ticks> ParseTicks(std::string_view text) {
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Ticks(ticks);
}

bool Holds(const std::vector<std::string>& names, std::string_view name) { return IndexOfName(names, name) >= 0; }

}  // namespace

// With no stored start, an item is due at once. A start that cannot be read only begins the wait
// again, and a start that is old enough does both: it restarts the timer and makes an item due.
void DataScript::CountDate() {
  if (Preferences::HasKey(SAVED_DATE)) {
    const auto start = ParseTicks(Preferences::GetString(SAVED_DATE));
    if (!start) return SaveCurrentDate();
    // Exactly two days count as passed. A start in the future, as after the clock was set back,
    // counts as still waiting. While an item is already due the old start stays, since
    // DropPremiumItem restarts the timer.
    if (*start > Now() - kPremiumWait || IsDaysPased()) return;
    Log::Info("111");
  } else {
    Log::Info("000");
  }
  SaveCurrentDate();
  SetDateAvaleable(true);
}

bool DataScript::IsDaysPased() { return Preferences::GetInt(DAYS_PASED) == 1; }

void DataScript::SetDateAvaleable(bool isAvaliable) { Save(DAYS_PASED, isAvaliable ? 1 : 0); }

void DataScript::SaveDate(int64_t newDate) {
  Preferences::SetString(SAVED_DATE, std::to_string(newDate));
  Preferences::Save();
}

void DataScript::SaveCurrentDate() { SaveDate(Now().count()); }

void DataScript::LoadItemsData() {
  const std::string stored = Preferences::GetString(ITEMS_DATA);
  _unlockedItems.clear();
  for (const std::string_view item : Split(stored, ';')) {
    // Empty pieces are dropped, so "a;;b" gives two names.
    if (!item.empty()) _unlockedItems.emplace_back(item);
  }
}

void DataScript::SaveItemsData() const {
  // The semicolon is the separator that LoadItemsData splits at, so no item's name may contain
  // one.
  Preferences::SetString(ITEMS_DATA, fmt::format("{}", fmt::join(_unlockedItems, ";")));
  Preferences::Save();
}

bool DataScript::CheckUnlockItems(std::string_view item) const { return Holds(_unlockedItems, item); }

void DataScript::UnlockItem(const std::string& item) {
  if (!Holds(_allLockedItems, item) && !Holds(_allPremiumItems, item)) {
    return Log::Error("Item with name: {}does not exixst!", item);
  }
  // Saved at once, so a gift is not lost if the game ends straight afterwards.
  _unlockedItems.push_back(item);
  SaveItemsData();
}

void DataScript::UnlockAllItems() {
  for (const Names* pool : {&_allLockedItems, &_allPremiumItems}) {
    for (const std::string& item : *pool) {
      if (!CheckUnlockItems(item)) _unlockedItems.push_back(item);
    }
  }
  SaveItemsData();
}

std::string DataScript::DropRandomItem() { return IsDaysPased() ? DropPremiumItem() : DropLockedItem(); }

std::string DataScript::DropLockedItem() { return Drop(_allLockedItems, _allPremiumItems); }

std::string DataScript::DropPremiumItem() {
  std::string item = Drop(_allPremiumItems, _allLockedItems);
  // Cleared only after the draw, and also when the draw fell back on an ordinary item; the next
  // premium one is then two days from now.
  SetDateAvaleable(false);
  SaveCurrentDate();
  return item;
}

std::string DataScript::Drop(const Names& pool, const Names& fallback) {
  // Works on copies, so the pools keep their owned items. With pool a, b and fallback c, owning a
  // gives b, and owning a and b gives c.
  for (Names left : {pool, fallback}) {
    std::erase_if(left, [this](const std::string& item) { return CheckUnlockItems(item); });
    if (left.empty()) continue;
    std::string item = Random().Pick(left);
    UnlockItem(item);
    return item;
  }
  // Reached when nothing is left to win. The answer is only a name: nothing is unlocked or saved.
  return RandomNameExcept(pool.empty() ? fallback : pool, {});
}

}  // namespace Game
