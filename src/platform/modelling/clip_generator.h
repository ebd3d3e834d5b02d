#pragma once

namespace ember {

class Clip;
class Mesh;
struct Armature;
struct Entry;
struct ModelSource;

// Plays out an entry of the model's clips (keys, easing, waves, gait) into sampled bone poses. `body` is the model's
// mesh, which a clip that lands keeps above the floor. Throws DataError.
Clip GenerateClip(const Entry& entry, const ModelSource& source, const Armature& armature, const Mesh& body);

}  // namespace ember
