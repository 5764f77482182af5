/*
 * Both searches walk the hierarchy under every top object and differ in how they match the name.
 */
#include "games/volleyball-springboard/kit/helpers.h"

namespace TwinKit {

using namespace engine;

namespace {

template <class Test>
void Visit(Test&& test) {
  for (const Ref<Object>& top : Stage::TopObjects()) top->Walk(Search::All, test);
}

}  // namespace

Ref<Object> Helpers::Find(std::string_view name) {
  Ref<Object> found;
  // The walk goes on after a match, so `!found` keeps a later namesake from replacing the first.
  Visit([&](Object& each) {
    if (!found && each.Name() == name) found = &each;
  });
  return found;
}

std::vector<Ref<Object>> Helpers::FindAll(std::string_view part) {
  std::vector<Ref<Object>> found;
  Visit([&](Object& each) {
    if (each.Name().find(part) != std::string::npos) found.emplace_back(&each);
  });
  return found;
}

}  // namespace TwinKit
