#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace Game::Scripts {

/// Copies of a template that are free while they are inactive. It grows when all are busy and never shrinks.
class Pool final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// A free copy, still inactive: the caller places and activates it.
  engine::Ref<engine::Object> GetObject();
  static void ReturnObject(const engine::Ref<engine::Object>& object) { object->SetActive(false); }
  void ReturnAll();

 private:
  void Start() override;
  engine::Ref<engine::Object> Grow();

  engine::Asset<engine::Template> _prefab;
  int _poolSize = 0;
  std::vector<engine::Ref<engine::Object>> _pool;
};

}  // namespace Game::Scripts
