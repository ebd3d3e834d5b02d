#pragma once

namespace ember {

class Mesh;
struct Armature;
struct ModelSource;

// Places, paints and binds all parts of a model as one mesh. Throws DataError. A `stray` above 0 makes a coarser mesh
// of the same parts, colours and bones, whose surfaces lie within that many metres of the full one's: for a character
// that is seen small. A part thinner than twice the stray keeps within `thinStray` instead, if that is less, so that
// tails, bones and blades keep their outline.
Mesh GenerateMesh(const ModelSource& source, const Armature& armature, float stray = 0, float thinStray = -1);

}  // namespace ember
