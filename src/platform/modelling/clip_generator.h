#pragma once

namespace ember {

class Clip;
struct Armature;
struct Entry;
struct ModelSource;

// Plays out an entry of the model's clips (keys, easing, waves, gait) into sampled bone poses. Throws DataError.
Clip GenerateClip(const Entry& entry, const ModelSource& source, const Armature& armature);

}  // namespace ember
