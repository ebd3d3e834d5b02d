#pragma once

namespace ember {

class Clip;
class Mesh;
struct Skeleton;

// Raises every frame of the clip in which the posed mesh would reach below the floor (y = 0) until its lowest point
// lies on it, and leaves the others as they are: a body that falls comes to rest on the floor, not in it. The clip's
// bones are the skeleton's, in its order.
void KeepAboveFloor(Clip& clip, const Mesh& mesh, const Skeleton& skeleton);

}  // namespace ember
