#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/live_count.h"
#include "engine/core/math.h"
#include "engine/render/pixels.h"

struct SDL_Texture;

namespace engine {

class Graphics;

/// Pixels for the graphics card: a page of an atlas, or ones made at run time. It is freed with its last holder.
class Texture : public LiveCounted<Texture> {
 public:
  /// A page in a file. A live app decodes it at once in the background, and so does a headless one that has drawn
  /// before; otherwise that waits until it is drawn.
  /// Its pixels are not kept after the upload.
  /// A page in bands of rows, each a file of its own (FILE, then NAME-1.webp and so on beside it), has those rows in
  /// each band but the last: they are decoded side by side.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, Vec2 size, int bandRows = 0);
  /// Keeps the pixels, so that they can be read and changed.
  static std::shared_ptr<Texture> FromPixels(Pixels pixels);
  /// Uploads the pages that have been decoded, so that none waits for the middle of a game.
  static void UploadDecoded();
  /// While held, pages from files wait to be decoded until they are let go or drawn: so that those that are about to
  /// be freed can go first.
  static void HoldDecoding(bool hold);
  /// Holds them on until the next picture has been drawn. That picture decodes the pages that it shows, and only
  /// those, so that a scene's first picture waits for no page that it does not show; the rest follow it.
  static void HoldDecodingUntilDrawn();
  /// For the display, once a picture is drawn.
  static void PictureDrawn();
  /// Brings these pages up to date, each as soon as it is decoded, those not yet begun set decoding the largest first;
  /// sets those drawn small having their smaller copies made, and gives any of these pages those that are done.
  static void Upload(std::vector<Texture*> pages, const std::vector<Texture*>& drawnSmall = {});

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
  /// Whether it is a page from a file that is still held back from decoding.
  bool IsHeld() const { return !_file.empty() && !_hasStartedDecoding; }
  /// Brings the graphics card's copy up to date. A page that cannot be decoded is logged once, and never drawn.
  void Upload();
  SDL_Texture* Handle() const { return _handle.get(); }

 private:
  /// A page as it is decoded, band by band, with its smaller copies if it was asked for them by then.
  struct Decoded {
    std::vector<Pixels> bands;
    std::vector<Pixels> smaller;
  };
  struct Bands;

  /// Makes the graphics card's copy, empty, unless it is made.
  void MakeHandle();
  void Send(const Pixels& premultiplied, Vec2 corner);
  /// Sets a page's copies of half and a quarter its size being made, which keep outlines smooth when it is drawn
  /// small. They take a third more memory, so only pages that are drawn small get them. One still held back from
  /// decoding has them made beside its decoding; one that is uploaded, on a worker from its file, a band at a time,
  /// so that no whole copy of the page is held, once no other page's are being made and no page is being decoded:
  /// until they are given, it is drawn as it is.
  void BeginSmallerCopies();
  /// Gives those that a worker has made, once it is done.
  void GiveMadeSmallerCopies();
  void GiveSmallerCopies(const std::vector<Pixels>& copies);

  Vec2 _size{0};
  std::string _name;
  std::filesystem::path _file;
  int _bandRows = 0;
  bool _hasStartedDecoding = false;
  bool _hasSmallerCopies = false;
  bool _makesSmallerCopies = false;
  std::shared_future<std::vector<Pixels>> _makingSmallerCopies;
  std::future<Decoded> _decoding;
  Pixels _pixels;
  bool _opaque = false;  // every pixel kept, so that they need no multiplying
  /// What the graphics card does not have yet.
  std::optional<Rect> _unsent;
  std::shared_ptr<Graphics> _graphics;
  std::shared_ptr<SDL_Texture> _handle;
};

}  // namespace engine
