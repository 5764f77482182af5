/*
 * Declares the tap switch first, then the renderer's own fields.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  fields.Optional("blocksTaps", _blocksTaps);
  Renderer::Describe(fields);
}

}  // namespace engine
