/*
 * Measures the time that nested sections take on the main thread, summed by key. Opening an inner
 * section pauses the outer one and closing it resumes the outer, so each is charged only for its
 * own time. `Begin` and `End` work on a stack and must pair up in reverse order; `Take` lists the
 * sums, longest first, and starts them afresh.
 */
#include "engine/core/frame_profile.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "engine/core/strings.h"
#include "engine/core/threads.h"

namespace engine {
namespace {

using Moment = std::chrono::steady_clock::time_point;

struct Key {
  // Compared and hashed by address, not by text, so equal words at two addresses make two entries.
  const char* kind;
  const std::type_info* type;
  std::string detail;
  bool aside;

  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& key) const {
    return std::hash<const void*>()(key.kind) ^ (std::hash<const void*>()(key.type) << 1) ^
           (std::hash<std::string>()(key.detail) << 2) ^ static_cast<size_t>(key.aside);
  }
};

struct Spent {
  std::chrono::steady_clock::duration time{};
  int count = 0;
};

struct Open {
  Spent* spent;
  Moment since;
};

/// Main thread only, like the sections that fill it.
struct Figures {
  // `open` points at values in here. Rehashing an unordered map leaves them in place, but erasing
  // one would leave its pointer dangling.
  std::unordered_map<Key, Spent, KeyHash> spent;
  std::vector<Open> open;
  bool aside = false;
};

Figures& TheFigures() {
  static Figures figures;
  return figures;
}

}  // namespace

void ProfileSection::Begin(const char* kind, const std::type_info* type, std::string_view detail) {
  if (!IsMainThread()) return;
  const Moment now = std::chrono::steady_clock::now();
  Figures& figures = TheFigures();
  // With an outer section from 0 to 10 ms and an inner one from 3 to 7, the outer gets 3 here and
  // 3 at its end, and the inner gets 4.
  if (!figures.open.empty()) figures.open.back().spent->time += now - figures.open.back().since;
  Spent& spent = figures.spent[Key{kind, type, std::string(detail), figures.aside}];
  ++spent.count;
  figures.open.push_back({&spent, now});
  _open = true;
}

void ProfileSection::End() {
  Figures& figures = TheFigures();
  if (figures.open.empty()) return;
  const Moment now = std::chrono::steady_clock::now();
  figures.open.back().spent->time += now - figures.open.back().since;
  figures.open.pop_back();
  if (!figures.open.empty()) figures.open.back().since = now;
}

namespace FrameProfile {

void Listen(bool on) {
  ProfileSection::listening.store(on, std::memory_order_relaxed);
  // While a section is open the sums stay, since its `End` still writes to one.
  if (!on && TheFigures().open.empty()) TheFigures().spent.clear();
}

bool IsListening() { return ProfileSection::listening.load(std::memory_order_relaxed); }

std::vector<Entry> Take() {
  Figures& figures = TheFigures();
  std::vector<Entry> entries;
  for (const auto& [key, spent] : figures.spent) {
    // A section open since the last `Take` and not begun again has a count of 0.
    if (spent.count == 0) continue;
    std::string name = key.kind;
    if (key.type) name += " " + TypeName(*key.type);
    if (!key.detail.empty()) name += " " + key.detail;
    entries.push_back(
        {std::move(name), std::chrono::duration<float, std::milli>(spent.time).count(), spent.count, key.aside});
  }
  // Sections still open keep counting into the map, so only the closed ones' figures are dropped.
  std::erase_if(figures.spent, [&](const auto& each) {
    return std::ranges::none_of(figures.open, [&](const Open& open) { return open.spent == &each.second; });
  });
  for (auto& [key, spent] : figures.spent) spent = {};
  std::ranges::sort(entries, std::greater{}, &Entry::milliseconds);
  return entries;
}

// The former flag is kept so that a nested one does not end the outer one's effect.
Aside::Aside() : _was(IsMainThread() ? std::exchange(TheFigures().aside, true) : false) {}

Aside::~Aside() {
  if (IsMainThread()) TheFigures().aside = _was;
}

}  // namespace FrameProfile
}  // namespace engine
