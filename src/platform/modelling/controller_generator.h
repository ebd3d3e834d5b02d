#pragma once

namespace ember {

struct Armature;
struct Controller;
class Mesh;
struct ModelSource;

// The model's states, with the clips that they play; `body` is the model's mesh. Throws DataError.
Controller GenerateController(const ModelSource& source, const Armature& armature, const Mesh& body);

}  // namespace ember
