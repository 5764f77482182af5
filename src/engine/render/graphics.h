#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;

/// The graphics driver and what it draws on: the window of a live app, or a picture off screen.
/// Textures share it, since they cannot outlive it.
class Graphics : public std::enable_shared_from_this<Graphics> {
 public:
  /// The app's own, opened at the first call. Throws one plain sentence when it cannot be.
  static Graphics& Get();
  static bool IsOpen();

  Graphics();
  ~Graphics();

  /// Uploads the textures that the list needs.
  void Prepare(const DrawList& list);
  /// Hands the triangles over; the driver does its work later.
  void Submit(const DrawList& list);
  /// Waits until all is drawn.
  void Finish();
  /// Shows what was drawn in the window.
  void Present();
  Pixels ReadBack();

  SDL_Window* GetWindow() const { return _window.get(); }
  SDL_Renderer* GetRenderer() const { return _renderer.get(); }
  /// The window's size in real pixels, which on a dense screen are more than it asked for.
  Vec2 WindowPixels() const;

 private:
  struct VideoSystem {
    explicit VideoSystem(bool offScreen);
    ~VideoSystem();
  };

  void FitCanvas();

  bool _offScreen;
  VideoSystem _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
  /// What is drawn on off screen, where a window cannot change its size.
  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _canvas;
  Vec2 _canvasSize{0};
};

}  // namespace engine
