#pragma once

#include "platform/ui/model_view.h"

namespace ember {

// The hero in 3D, as dressed and armed now. Give the view its place and size.
ui::ModelView& AddHeroPreview(Entity& parent);

}  // namespace ember
