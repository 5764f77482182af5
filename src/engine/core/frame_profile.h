#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// Where the main thread's time goes, section by section, while someone listens. Sections nest, and each counts only
/// its own time: what the sections inside it took is theirs. Unheard, a section costs a test of one flag.
namespace FrameProfile {

/// One kind of work in the frame: "Update" of one component type, say, or "upload" of one page.
struct Entry {
  std::string name;
  float milliseconds = 0;
  int count = 0;
  /// Done within an `Aside`.
  bool aside = false;
};

void Listen(bool on);
bool IsListening();
/// Answers what was spent since the last call, the most first, and starts counting afresh.
std::vector<Entry> Take();

/// Marks the sections that begin while it lives as work apart from the frame's own, such as the driver's.
class Aside {
 public:
  Aside();
  ~Aside();
  Aside(const Aside&) = delete;
  Aside& operator=(const Aside&) = delete;

 private:
  bool _was;
};

}  // namespace FrameProfile

/// Times what runs while it lives. The kind must outlive the frame (a literal); the detail says which type or file.
class ProfileSection {
 public:
  explicit ProfileSection(const char* kind) {
    if (listening.load(std::memory_order_relaxed)) Begin(kind, nullptr, {});
  }
  ProfileSection(const char* kind, const std::type_info& type) {
    if (listening.load(std::memory_order_relaxed)) Begin(kind, &type, {});
  }
  ProfileSection(const char* kind, std::string_view detail) {
    if (listening.load(std::memory_order_relaxed)) Begin(kind, nullptr, detail);
  }
  ~ProfileSection() {
    if (_open) End();
  }
  ProfileSection(const ProfileSection&) = delete;
  ProfileSection& operator=(const ProfileSection&) = delete;

 private:
  friend void FrameProfile::Listen(bool on);
  friend bool FrameProfile::IsListening();

  void Begin(const char* kind, const std::type_info* type, std::string_view detail);
  void End();

  /// Other threads may ask it, though they count nothing.
  static inline std::atomic<bool> listening = false;
  bool _open = false;
};

}  // namespace engine
