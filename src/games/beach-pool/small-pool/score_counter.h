#pragma once

#include "engine/render/sprite_renderer.h"

namespace SmallPool {

/// The mark that shows how one animal's turn went.
class ScoreCounter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("indicator", indicator);
    fields.Required("successIcon", successIcon);
    fields.Required("loseIcon", loseIcon);
  }

  /// Shows the result.
  void Activate(bool isSuccess) {
    indicator->SetPicture(isSuccess ? successIcon : loseIcon);
    indicator->GetObject().SetActive(true);
  }

 private:
  engine::Ref<engine::SpriteRenderer> indicator;
  engine::Asset<engine::Picture> successIcon;
  engine::Asset<engine::Picture> loseIcon;
};

}  // namespace SmallPool
