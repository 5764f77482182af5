/*
 * Registers the render components, two callbacks for the drawing phase and three content checks.
 * The atlas and film checks come from a shared template, while the one for atlas pages is written
 * here.
 */
#include "engine/render/module.h"

#include "engine/content/content_check.h"
#include "engine/registry.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/dim.h"
#include "engine/render/display.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/video/video_player.h"
#include "engine/render/world_text.h"

namespace engine {
namespace {

// Decodes each page in a Guarded call of its own and drops the pixels at once, since only the
// success of decoding matters. The path goes along as the source name, so that an error can tell
// which file it means.
void CheckPages() {
  for (const ContentFile& page : Content().List("", ".webp")) {
    Guarded("Loading a picture", [&] { Pixels::Decode(ReadWholeFile(page.path), page.path.string()); });
  }
}

}  // namespace

void RegisterRender(Registry& registry) {
  registry.Components<Camera, Dim, LineRenderer, MeshRenderer, ParticleSystem, SortingGroup, SpriteMask, SpriteRenderer,
                      VideoPlayer, WorldText>();
  registry.OnPhase(Phase::Drawing, Renderer::ReportVisibility);
  registry.OnPhase(Phase::Drawing, detail::DrawLiveFrame);
  registry.Add(CheckThatAllLoad<Atlas>("atlases"));
  registry.Add(CheckThatAllLoad<VideoClip>("films"));
  registry.Add(ContentCheck{"atlas pages", CheckPages});
}

}  // namespace engine
