/*
 * Compiles a text formula once into a flat list of postfix steps, then runs that list over a whole
 * row of values at a time. The parser's rules call one another by precedence, from sums down to
 * single values, and operands are written before the operator or function that uses them.
 * Evaluation therefore needs only a stack of rows. A step refers to a value or a function by its
 * index, so no names are looked up while evaluating.
 */
#include "platform/render/formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/render/noise.h"

namespace ember {
namespace {

// Sizes the argument buffer in Evaluate, so no entry of kFunctions may take more.
constexpr std::size_t kMaxArguments = 4;
using Args = const float*;

float Saturate(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

float Smooth(Args a) {
    // With from = 1, to = 0 and x = 0.25 both differences are negative and t is 0.75, which eases
    // to 0.84375.
    const float t = Saturate((a[2] - a[0]) / (a[1] - a[0]));
    return t * t * (3 - 2 * t);
}

float Octaves(Args a) {
    float sum = 0;
    for (int scale : {1, 2, 4, 8}) sum += TilingNoise(a[0], a[1], int(a[2]) * scale, int(a[3]) * scale) / scale;
    // The weights 1, 1/2, 1/4 and 1/8 add up to 1.875, so dividing by it brings the sum back to
    // the range of a single noise.
    return sum / 1.875f;
}

struct Function {
    std::string_view name;
    std::size_t arguments;
    float (*call)(Args);
};

// Operators stand here beside the functions, so that Call and Evaluate treat both alike. Steps
// store an index into this table. mod rounds down, so mod(-1, 3) is 2, and hash takes the floor
// before the cast, so that -0.5 becomes -1 rather than 0.
constexpr Function kFunctions[] = {
    {"+", 2, [](Args a) { return a[0] + a[1]; }},
    {"-", 2, [](Args a) { return a[0] - a[1]; }},
    {"*", 2, [](Args a) { return a[0] * a[1]; }},
    {"/", 2, [](Args a) { return a[0] / a[1]; }},
    {"abs", 1, [](Args a) { return std::abs(a[0]); }},
    {"sqrt", 1, [](Args a) { return std::sqrt(std::max(a[0], 0.0f)); }},
    {"sin", 1, [](Args a) { return std::sin(a[0]); }},
    {"cos", 1, [](Args a) { return std::cos(a[0]); }},
    {"exp", 1, [](Args a) { return std::exp(a[0]); }},
    {"floor", 1, [](Args a) { return std::floor(a[0]); }},
    {"fract", 1, [](Args a) { return a[0] - std::floor(a[0]); }},
    {"sat", 1, [](Args a) { return Saturate(a[0]); }},
    {"min", 2, [](Args a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](Args a) { return std::max(a[0], a[1]); }},
    {"pow", 2, [](Args a) { return std::pow(std::max(a[0], 0.0f), a[1]); }},
    {"atan", 2, [](Args a) { return std::atan2(a[0], a[1]); }},
    {"mod", 2, [](Args a) { return a[0] - a[1] * std::floor(a[0] / a[1]); }},
    {"len", 2, [](Args a) { return std::sqrt(a[0] * a[0] + a[1] * a[1]); }},
    {"mix", 3, [](Args a) { return a[0] + (a[1] - a[0]) * a[2]; }},
    {"smooth", 3, Smooth},
    {"bell", 2, [](Args a) { return std::exp(-a[0] * a[0] / (a[1] * a[1])); }},
    {"hash", 2, [](Args a) { return HashToUnit(int(std::floor(a[0])), int(std::floor(a[1]))); }},
    {"noise", 4, [](Args a) { return TilingNoise(a[0], a[1], int(a[2]), int(a[3])); }},
    {"fbm", 4, Octaves},
    {"cell", 3, [](Args a) { return TilingCells(a[0], a[1], int(a[2])).value; }},
    {"seam", 3, [](Args a) { return TilingCells(a[0], a[1], int(a[2])).border; }},
};

}  // namespace

// Recursive descent that writes the steps in postfix order.
class Formula::Parser {
public:
    Parser(std::string_view text, std::span<const std::string> names, std::vector<Step>& steps)
        : text(text), names(names), steps(steps) {}

    void Whole() {
        Sum();
        // Sum stops at the first character it can't use; in "2 3" that is the 3.
        if (Peek() != 0) Fail("expected an operator");
    }

private:
    // Writing each operator right after its second operand groups from the left: "5-2-1" becomes 5
    // 2 - 1 -, which gives 2.
    void Sum() {
        Product();
        while (Peek() == '+' || Peek() == '-') {
            const std::string_view sign = text.substr(at++, 1);
            Product();
            Call(sign, 2);
        }
    }

    void Product() {
        Factor();
        while (Peek() == '*' || Peek() == '/') {
            const std::string_view sign = text.substr(at++, 1);
            Factor();
            Call(sign, 2);
        }
    }

    void Factor() {
        if (Take('-')) {
            // A minus sign is written as 0 - x and applies to the next factor alone.
            Constant(0);
            Factor();
            Call("-", 2);
        } else if (Take('(')) {
            Sum();
            if (!Take(')')) Fail("expected )");
        } else if (std::isalpha(static_cast<unsigned char>(Peek()))) {
            Named();
        } else {
            float number = 0;
            // from_chars skips no spaces, but the Peek calls above have already moved past them.
            const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
            if (error != std::errc()) Fail("expected a value");
            at = end - text.data();
            Constant(number);
        }
    }

    void Named() {
        const std::size_t start = at;
        while (at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]))) ++at;
        const std::string_view name = text.substr(start, at - start);
        if (Take('(')) {
            std::size_t arguments = 0;
            do {
                Sum();
                ++arguments;
            } while (Take(','));
            if (!Take(')')) Fail("expected )");
            Call(name, arguments);
        } else if (name == "pi") {
            // This is matched before the names, so a value called pi can't be reached.
            Constant(std::numbers::pi_v<float>);
        } else {
            const auto found = std::ranges::find(names, name);
            if (found == names.end()) Fail(fmt::format("unknown value {}", name));
            steps.push_back({Step::Kind::Value, 0, static_cast<std::size_t>(found - names.begin())});
        }
    }

    void Constant(float value) { steps.push_back({Step::Kind::Constant, value}); }

    void Call(std::string_view name, std::size_t arguments) {
        const auto found = std::ranges::find(kFunctions, name, &Function::name);
        // The count is checked here so that Evaluate can take that many rows off its stack without
        // looking.
        if (found == std::end(kFunctions) || found->arguments != arguments) {
            Fail(fmt::format("no function {} with {} arguments", name, arguments));
        }
        steps.push_back({Step::Kind::Call, 0, static_cast<std::size_t>(found - kFunctions)});
    }

    char Peek() {
        while (at < text.size() && text[at] == ' ') ++at;
        return at < text.size() ? text[at] : 0;
    }

    bool Take(char expected) {
        if (Peek() != expected) return false;
        ++at;
        return true;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw FormulaError(fmt::format("{} at column {} of \"{}\"", problem, at + 1, text));
    }

    std::string_view text;
    std::span<const std::string> names;
    std::vector<Step>& steps;
    std::size_t at = 0;
};

Formula::Formula(std::string_view text, std::span<const std::string> names) {
    Parser(text, names, steps).Whole();
}

// Needs at least one row in `values` even for a formula of constants, since the first sets the
// length. With a = 10 and b = 3, "a-b*2" stacks 10, 3, 2, then 10, 6, then 4.
Formula::Row Formula::Evaluate(std::span<const Row> values) const {
    const std::size_t length = values.front().size();
    std::vector<Row> stack;
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::Constant) {
            stack.emplace_back(length, step.constant);
        } else if (step.kind == Step::Kind::Value) {
            stack.push_back(values[step.index]);
        } else {
            const Function& function = kFunctions[step.index];
            const std::size_t first = stack.size() - function.arguments;
            for (std::size_t i = 0; i < length; ++i) {
                float arguments[kMaxArguments];
                // The arguments are copied out first because the result overwrites the first of
                // them in place.
                for (std::size_t k = 0; k < function.arguments; ++k) arguments[k] = stack[first + k][i];
                stack[first][i] = function.call(arguments);
            }
            stack.resize(first + 1);
        }
    }
    return std::move(stack.back());
}

}  // namespace ember
