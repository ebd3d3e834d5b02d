#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/math.h"

namespace ember {

class Json;

// A function through (x, y) keys, flat outside them. Without keys it is 0.
class Curve {
public:
    enum class Shape {
        Linear,
        Smooth,  // Rounds the corners but never overshoots a key.
    };

    Curve() = default;
    Curve(std::initializer_list<Vec2> keys, Shape shape = Shape::Linear) : Curve(std::vector(keys), shape) {}
    explicit Curve(std::vector<Vec2> keys, Shape shape = Shape::Linear);
    // A number, [[x, y], ...] with rising x, or {"keys": [[x, y], ...], "smooth": true}.
    static Curve Read(const Json& json);

    float Evaluate(float x) const;
    const std::vector<Vec2>& Keys() const { return keys; }

private:
    float SlopeAt(size_t index) const;

    std::vector<Vec2> keys;
    Shape shape = Shape::Linear;
};

}  // namespace ember
