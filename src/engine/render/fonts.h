#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

struct SDL_PixelFormat;

namespace engine {

/// The typefaces: Comfortaa, and for what it lacks whichever installed font has it. Each is opened when first needed,
/// and is known by a number. Reach it with `Global<Fonts>()`.
class Fonts {
 public:
  /// White letters with clear surroundings.
  struct Rendering {
    Pixels pixels;
    /// The left end of the baseline, in pixels from the top left.
    Vec2 origin{0};
  };

  Fonts();
  ~Fonts();

  /// The first face that has the character.
  std::optional<int> FaceWith(char32_t character, bool bold);
  /// The same, or else the game's own, which draws a box for it. Throws when no font is installed.
  int FaceFor(char32_t character, bool bold);
  /// How far the pen moves over a text of one script, in type sizes.
  float Advance(int face, const std::string& text);
  /// What to render: a text at a type size in pixels; with an `outline`, the line of that many pixels around it.
  struct Order {
    int face = 0;
    std::string text;
    int size = 0;
    int outline = 0;
  };

  Rendering Render(const Order& order);
  /// The same for several, side by side on the background workers while they have nothing else to do.
  std::vector<Rendering> RenderAll(const std::vector<Order>& orders);
  /// The same on a background worker, with faces of its own that it opens itself, while the frames go on. One at a
  /// time: the next may begin once this one is ready.
  std::future<std::vector<Rendering>> RenderAhead(std::vector<Order> orders);

 private:
  struct Face;
  struct Installed;
  /// A face of its own for one worker: a font may be used by one thread at a time.
  struct Copy;

  std::optional<int> Open(const std::string& file, int index);
  std::optional<int> OpenInstalled(char32_t character, bool bold);
  std::optional<int> OwnFace(bool bold);
  Copy CopyOf(int face) const;
  /// Opens a face's file for the copy, on any thread.
  static void OpenCopy(const std::string& file, int index, Copy& copy);

  std::vector<Face> _faces;
  std::deque<Copy> _copies;  ///< where they stay put
  std::map<int, Copy> _aheadCopies;
  std::unique_ptr<Installed> _installed;
  SDL_PixelFormat* _pixelFormat = nullptr;
  std::map<std::pair<char32_t, bool>, std::optional<int>> _faceOfCharacter;
};

}  // namespace engine
