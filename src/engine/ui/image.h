#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// How an image's picture covers its rectangle.
enum class ImageMode {
  /// Sliced if the picture has borders, and otherwise simple.
  Automatic,
  Simple,
  Sliced,
  Tiled,
};

/// How a partly filled image grows: from an edge, or round from the top.
enum class ImageFill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A picture in a rectangle; without a picture, plain colour.
class Image final : public Graphic {
 public:
  explicit Image(Asset<Picture> picture = nullptr) : Graphic(true), _picture(std::move(picture)) {}

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  std::optional<Vec2> NaturalSize() const override;

  const Asset<Picture>& GetPicture() const { return _picture; }
  void SetPicture(Asset<Picture> picture);
  /// A picture that a control shows for a while in place of the image's own; none to end that.
  void SetStatePicture(Asset<Picture> picture) { _statePicture = std::move(picture); }
  const Asset<Picture>& ShownPicture() const { return _statePicture ? _statePicture : _picture; }
  void SetMode(ImageMode mode) { _mode = mode; }
  /// Fits a simple picture inside the rectangle in place of stretching it.
  void SetKeepAspect(bool keep) { _keepAspect = keep; }

  /// How much of it is shown, held within 0 to 1.
  float FillAmount() const { return Clamp01(_fillAmount); }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  void SetFill(ImageFill fill) { _fill = fill; }

 private:
  ImageMode Mode() const;
  Rect Area() const;
  void DrawWhole(DrawList& list, const Rect& area) const;
  void DrawBar(DrawList& list, const Rect& area) const;
  void DrawPie(DrawList& list, const Rect& area) const;

  Asset<Picture> _picture;
  Asset<Picture> _statePicture;
  ImageMode _mode = ImageMode::Automatic;
  bool _keepAspect = false;
  ImageFill _fill = ImageFill::FromLeft;
  float _fillAmount = 1;
};

}  // namespace engine
