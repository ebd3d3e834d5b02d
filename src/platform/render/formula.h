#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct FormulaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Arithmetic over named values, evaluated for a whole row of pixels at a time.
//
// Operators: + - * / and parentheses. Constant: pi.
// Functions: abs sqrt sin cos exp floor fract, sat(x) (clamped to 0..1), min max pow atan mod, len(x, y),
//   mix(a, b, t), smooth(from, to, x) (an eased 0..1 step; `from` may exceed `to`), bell(x, width), hash(i, j),
//   and these, which repeat with period 1 in u and v when n and m are whole:
//   noise(u, v, n, m)  0..1 with n by m features      fbm(u, v, n, m)  four octaves of it
//   cell(u, v, n)      a random value per cell        seam(u, v, n)    the distance to a cell's border
class Formula {
public:
    using Row = std::vector<float>;

    // Throws FormulaError.
    Formula(std::string_view text, std::span<const std::string> names);

    // `values` holds one row per name, all of the same length.
    Row Evaluate(std::span<const Row> values) const;

private:
    class Parser;
    struct Step {
        enum class Kind { Constant, Value, Call } kind;
        float constant = 0;
        std::size_t index = 0;
    };
    std::vector<Step> steps;
};

}  // namespace ember
