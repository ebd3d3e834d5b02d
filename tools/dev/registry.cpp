/*
 * Turns flag values, held as text, into numbers when a verb asks; one that does not parse throws
 * DriverError with the flag's name, which fails the run.
 */
#include "dev/registry.h"

#include <fmt/format.h>

#include "platform/core/number_format.h"

namespace ember {

Fallback::Fallback(double real) : text(fmt::format("{}", real)), kind(Kind::Real) {}

int Arguments::Int(const std::string& name) const {
    const auto value = ParseInt(Text(name));
    if (!value) throw DriverError(name + " takes a whole number");
    return *value;
}

float Arguments::Float(const std::string& name) const {
    const auto value = ParseFloat(Text(name));
    if (!value) throw DriverError(name + " takes a number");
    return *value;
}

}  // namespace ember
