/*
 * Moves background layers by the position of a camera or target. Paralax works out its place
 * afresh from the stored start, ZAR_NotInfinite_CameraFollow adds up steps from the camera's last
 * position, and ZAR_Infinite_CamFollow leaves its object where it is and shifts the tile offset.
 */
#include "game/kit/camera/parallax.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace Game {

using namespace engine;

void Paralax::Describe(Fields& fields) {
  fields.Optional("camera", _camera);
  fields.Optional("paralax", _paralax);
}

void Paralax::Update() {
  // At 0.9 a camera at x 10 puts the layer 1 beyond its start.
  if (_camera) GetObject().SetX(_startX + _camera->Position().x * (1 - _paralax));
}

void ZAR_NotInfinite_CameraFollow::Describe(Fields& fields) {
  fields.Optional("scrollSpeed", _scrollSpeed);
  fields.Optional("isHorizontalScroll", _isHorizontalScroll);
  fields.Optional("isVerticalScroll", _isVerticalScroll);
  fields.Optional("theCharacter", _theCharacter);
  fields.Optional("theCam", _theCam);
  fields.Optional("smoothing", _smoothing);
}

void ZAR_NotInfinite_CameraFollow::Validate() const {
  // FixedUpdate divides by it.
  if (_scrollSpeed == 0) throw std::invalid_argument("scrollSpeed must not be 0");
}

void ZAR_NotInfinite_CameraFollow::Start() {
  if (!_theCharacter) Log::Error("There is no Character attached. Please assign one in the inspector.");
  if (!_theCam) {
    Log::Error("There is no camera attached. Please assign one in the inspector.");
    return;
  }
  // Without this the first step would take the camera's whole distance from the origin for travel.
  _previousCamPos = _theCam->Position();
}

void ZAR_NotInfinite_CameraFollow::FixedUpdate() {
  if (!_theCam) return;
  const Vec2 travel = _theCam->Position() - _previousCamPos;
  const Vec2 axes(_isHorizontalScroll ? 1 : 0, _isVerticalScroll ? 1 : 0);
  // With smoothing 1, speed 0.2 and a step of 0.02 seconds, 1 unit of camera travel moves the
  // layer 1 * 0.02 / 0.2 = 0.1 the other way.
  GetObject().Translate(-travel * axes * Clamp01(_smoothing * Time::Delta()) / _scrollSpeed);
  _previousCamPos = _theCam->Position();
}

void ZAR_Infinite_CamFollow::Describe(Fields& fields) {
  fields.Required("followTarget", _followTarget);
  fields.Optional("horizontalScrollSpeed", _horizontalScrollSpeed);
  fields.Optional("verticalScrollSpeed", _verticalScrollSpeed);
  fields.Optional("isHorizontalScroll", _isHorizontalScroll);
  fields.Optional("isVerticalScroll", _isVerticalScroll);
}

void ZAR_Infinite_CamFollow::FixedUpdate() {
  if (!_followTarget) return;
  if (const auto sprite = Get<SpriteRenderer>()) sprite->SetTileOffset(Scrolled(sprite->TileOffset()));
  if (const auto mesh = Get<MeshRenderer>()) mesh->SetTileOffset(Scrolled(mesh->TileOffset()));
}

Vec2 ZAR_Infinite_CamFollow::Scrolled(Vec2 offset) const {
  // Set from the position, not added up: 10 units at 0.2 give an offset of 2. An axis that is
  // switched off keeps the offset it had.
  if (_isHorizontalScroll) offset.x = _followTarget->LocalPosition().x * _horizontalScrollSpeed;
  if (_isVerticalScroll) offset.y = _followTarget->LocalPosition().y * _verticalScrollSpeed;
  return offset;
}

}  // namespace Game
