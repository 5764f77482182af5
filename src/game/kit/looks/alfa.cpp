/*
 * On start, reads the sprite's picture back as pixels, makes each one either clear or solid, and
 * gives the sprite a new picture of the same scale and pivot.
 */
#include "game/kit/looks/alfa.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kPaperBrightness = 0.8f;

Color CutOut(Color color) {
  // The darkest channel decides, so strong colours stay: yellow (1, 1, 0) has a least channel of 0
  // and is kept, while (0.9, 0.85, 0.9) turns clear.
  const bool isPaper = std::min({color.r, color.g, color.b}) > kPaperBrightness;
  return isPaper ? Color::Hex(0xffffff).WithAlpha(0) : color.WithAlpha(1);
}

}  // namespace

void Alfa::Start() {
  const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>();
  const Asset<Picture> picture = sprite->GetPicture();
  if (!picture) return;

  Pixels pixels = picture->ReadPixels();
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) pixels.Set(x, y, CutOut(pixels.At(x, y)));
  }
  // A picture 200 pixels and 2 units wide gives 100 here, which keeps the sprite's size in the
  // world.
  const float pixelsPerUnit = picture->PixelSize().x / picture->Size().x;
  sprite->SetPicture(Picture::FromPixels(std::move(pixels), pixelsPerUnit, picture->Pivot()));
}

}  // namespace Game
