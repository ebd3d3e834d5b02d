#pragma once

#include "platform/modelling/shapes.h"

namespace ember {

class Json;
struct Armature;

// The geometry that one part describes, about its own origin. Throws DataError. A `stray` above 0, in the part's own
// units, lets round shapes have fewer sides and boxes and plates lose bevels, as long as no surface moves further.
Shape ReadShape(const Json& part, const Armature& armature, float stray = 0);

}  // namespace ember
