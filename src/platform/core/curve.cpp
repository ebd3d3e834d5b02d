/*
 * Reads a curve from JSON and evaluates it by finding the two keys around x and blending between
 * them. Evaluation divides by the distance between keys, so x must rise strictly; Read enforces
 * this.
 */
#include "platform/core/curve.h"

#include "platform/core/json.h"

namespace ember {

Curve::Curve(std::vector<Vec2> keys, Shape shape) : keys(std::move(keys)), shape(shape) {}

Curve Curve::Read(const Json& json) {
    if (json.IsNumber()) return Curve{Vec2{0, json.AsFloat()}};
    std::vector<Vec2> keys;
    for (const Json& key : (json.IsObject() ? json["keys"] : json).Items()) {
        keys.push_back(key.AsVec2());
        if (keys.size() > 1 && keys.back().x <= keys[keys.size() - 2].x) key.Fail("x must rise from key to key");
    }
    return Curve(std::move(keys), json.IsObject() && json.Get("smooth", false) ? Shape::Smooth : Shape::Linear);
}

float Curve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    // Written as a negation so that NaN also ends here. A lone key is always answered by this test
    // or the next.
    if (!(x > keys.front().x)) return keys.front().y;
    if (x >= keys.back().x) return keys.back().y;
    size_t next = 1;
    while (keys[next].x <= x) ++next;
    const Vec2 from = keys[next - 1], to = keys[next];
    const float width = to.x - from.x;
    const float t = (x - from.x) / width;
    if (shape == Shape::Linear) return Lerp(from.y, to.y, t);
    // SmoothStep alone would be flat at each key; the added term gives the curve the slopes from
    // SlopeAt there.
    return Lerp(from.y, to.y, SmoothStep(t)) + width * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
}

// The harmonic mean of the neighbouring slopes keeps the curve monotonic between keys.
float Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const Vec2 before = keys[index] - keys[index - 1], after = keys[index + 1] - keys[index];
    const float in = before.y / before.x, out = after.y / after.x;
    // Slopes 1 and 3 give 1.5. A peak, valley or level stretch gets 0, which also avoids dividing
    // 0 by 0.
    return in * out <= 0 ? 0 : 2 * in * out / (in + out);
}

}  // namespace ember
