#pragma once

namespace DownhillAlongTheRiver {

/// The child's age group for this run, as given once: two and up, or five and up. It is not stored. Each game that
/// asks keeps its own copy (`Self`), so that an answer given for one does not carry over to another.
template <class Self>
class AgeGroup {
 public:
  static void SetAge(bool fivePlus) {
    isSetAlready = true;
    is5plus = fivePlus;
  }
  /// Forgets that an age was given.
  static void Clear() { isSetAlready = false; }
  static bool Is5plus() { return isSetAlready && is5plus; }
  static bool Is2plus() { return isSetAlready && !is5plus; }
  /// 0 when no age was given, else 5 or 2.
  static int GetAgeInt() {
    if (!isSetAlready) return 0;
    return is5plus ? 5 : 2;
  }

 private:
  static inline bool is5plus = false;
  static inline bool isSetAlready = false;
};

/// The age group of the rafting games.
class PlayerAge final : public AgeGroup<PlayerAge> {};

}  // namespace DownhillAlongTheRiver

namespace WaterCrossing {

/// The age group of the water crossing, which sets the pace of its logs.
class PlayerAge final : public DownhillAlongTheRiver::AgeGroup<PlayerAge> {};

}  // namespace WaterCrossing
