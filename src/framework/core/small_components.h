#pragma once

#include "engine/scene/component.h"

namespace QEL::Utility {

/// Destroys its object some seconds after its action `OnStart`.
class DestroyWithDelay final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart();

 private:
  float _seconds = 3;
};

/// Marks a template that should no longer be used: an instance complains and switches itself off.
class ObsoletedPrefabComponent final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;

  std::string _comment;
};

}  // namespace QEL::Utility
