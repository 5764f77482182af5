#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// An ordered list of references that may change while it is walked. Destroyed members drop out by themselves.
/// Systems keep their enabled components in one.
template <class T>
class Roster {
 public:
  void Add(Ref<T> member) {
    if (_members.size() == _members.capacity()) Compact();
    _members.push_back(member);
  }

  void Remove(const Ref<T>& member) {
    const auto found = std::ranges::find(_members, member.Id(), &Ref<T>::Id);
    if (found != _members.end()) *found = nullptr;
  }

  /// Visits each member as a `T&`. Those added on the way wait for the next walk.
  template <class Visitor>
  void ForEach(Visitor visit) {
    Compact();
    const Walk walk(_walks);
    for (size_t i = 0, count = _members.size(); i < count; ++i) {
      if (T* member = _members[i].Get()) visit(*member);
    }
  }

 private:
  struct Walk {
    int& count;
    explicit Walk(int& walks) : count(++walks) {}
    ~Walk() { --count; }
  };

  void Compact() {
    if (_walks == 0) std::erase_if(_members, [](const Ref<T>& member) { return !member; });
  }

  std::vector<Ref<T>> _members;
  int _walks = 0;
};

}  // namespace engine
