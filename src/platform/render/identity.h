#pragma once

#include <atomic>
#include <cstdint>

namespace ember {

// A number that nothing else made in this run has had: a kept picture tells by it whether it drew this very mesh or
// texture, where a new one may lie at the address of one now gone. A copy, or the thing renewed after an edit, takes
// a number of its own.
class Identity {
public:
    Identity() : value(Next()) {}
    Identity(const Identity&) : value(Next()) {}
    Identity& operator=(const Identity&) {
        Renew();
        return *this;
    }
    ~Identity() = default;

    void Renew() { value = Next(); }
    std::uint64_t Value() const { return value; }

private:
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::uint64_t value;
};

}  // namespace ember
