#pragma once

namespace ember {

class Mesh;
struct Armature;
struct ModelSource;

// Places, paints and binds all parts of a model as one mesh. Throws DataError.
Mesh GenerateMesh(const ModelSource& source, const Armature& armature);

}  // namespace ember
