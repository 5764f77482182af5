#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/touch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace BigPool {

/// Something drifting across the pool. It sticks to the girl's ring when it meets her and takes a third of her
/// speed, until the child taps it away.
class Obstacle final : public engine::Component, public engine::TouchListener, public engine::ContactListener {
 public:
  /// Shared by all the obstacles of the app's run.
  struct Shared {
    int countObstacle = 0;         ///< stuck while the girl had no speed left to lose
    bool isFirstObstacle = false;  ///< the child has been shown how
    bool isEmotion = false;        ///< a laugh is playing
  };
  static Shared& Class();
  /// What the girl's collider is tagged; nobody else's ring takes toys.
  static constexpr char kGirlTag[] = "Zaffi";
  /// What must not outlive a race: the missing speed and a laugh cut short by leaving.
  static void ResetRace();

  void Describe(engine::Fields& fields) override;

  /// Drifts again from wherever it is put.
  void ReInit();
  bool IsStuck() const { return isMove; }

  void OnPress(const engine::Touch& touch) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void Ready();
  void Laugh();
  void Deactivate() { GetObject().SetActive(false); }

  engine::Ref<engine::Object> m_Bubbles;
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  std::vector<std::string> m_Emotions{"ep-vk-24", "ep-vk-29", "ep-vk-30", "ep-vk-32"};

  bool isMove = false;
  bool isSwim = false;
  engine::Ref<engine::Object> target;
  float diffX = 0;
  float diffY = 0;
  float speed = 0;
  float speedX = 0;
};

}  // namespace BigPool
