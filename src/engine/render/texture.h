#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

struct SDL_Texture;

namespace engine {

class Graphics;

/// Pixels for the graphics card: a page of an atlas, or ones made at run time. It is freed with its last holder.
class Texture {
 public:
  /// A page in a file. A live app decodes it at once in the background, and so does a headless one that has drawn
  /// before; otherwise that waits until it is drawn.
  /// Its pixels are not kept after the upload.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, Vec2 size);
  /// Keeps the pixels, so that they can be read and changed.
  static std::shared_ptr<Texture> FromPixels(Pixels pixels);
  /// Uploads the pages that have been decoded, so that none waits for the middle of a game.
  static void UploadDecoded();
  /// While held, pages from files wait to be decoded until they are let go or drawn: so that those that are about to
  /// be freed can go first.
  static void HoldDecoding(bool hold);

  Vec2 Size() const { return _size; }
  /// What it is called in figures: an atlas's name and page, or nothing for pixels made at run time.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// A copy of an area, given in pixels from the top left.
  Pixels Read(const Rect& area) const;
  /// Changes the area at that top left corner of one that keeps its pixels.
  void Write(Vec2 corner, const Pixels& patch);
  /// Changes all of it, and its size. Pixels said to be opaque, such as a film's frames, go to the graphics card as
  /// they stand, with no copy made to multiply their colours by an alpha that is whole everywhere. Gives back the
  /// pixels it had, whose memory can be used again.
  Pixels Replace(Pixels pixels, bool opaque = false);
  /// Makes every pixel of one that keeps its pixels clear.
  void Clear();

  /// Sets a page decoding in the background, unless that has begun.
  void StartDecoding();
  /// Brings the graphics card's copy up to date. A page that cannot be decoded is logged once, and never drawn.
  void Upload();
  /// Gives an uploaded page copies of half and a quarter its size, which keep outlines smooth when it is drawn small.
  /// They take a third more memory, so only pages that are drawn small get them.
  void AddSmallerCopies();
  SDL_Texture* Handle() const { return _handle.get(); }

 private:
  void Send(const Pixels& premultiplied, Vec2 corner);

  Vec2 _size{0};
  std::string _name;
  std::filesystem::path _file;
  bool _hasStartedDecoding = false;
  bool _hasSmallerCopies = false;
  std::future<Pixels> _decoding;
  Pixels _pixels;
  bool _opaque = false;  // every pixel kept, so that they need no multiplying
  /// What the graphics card does not have yet.
  std::optional<Rect> _unsent;
  std::shared_ptr<Graphics> _graphics;
  std::shared_ptr<SDL_Texture> _handle;
};

}  // namespace engine
