#pragma once

#include "platform/modelling/shapes.h"

namespace ember {

class Json;
struct Armature;

// The geometry that one part describes, about its own origin. Throws DataError.
Shape ReadShape(const Json& part, const Armature& armature);

}  // namespace ember
