#pragma once

namespace ember {

struct Armature;
struct Controller;
struct ModelSource;

// The model's states, with the clips that they play. Throws DataError.
Controller GenerateController(const ModelSource& source, const Armature& armature);

}  // namespace ember
