#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace ember {

// Thrown by using a reference to nothing. It ends the hook or routine with a logged error; the game goes on.
class NoneError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// `function` is the using function's full name, which ends in the held type: "[with T = ember::Hero]".
[[noreturn]] void ThrowNone(std::string_view function);
// Where a search was made, for its message when it found nothing.
struct Lookup {
    std::string sought;  // empty when something was found
    const char* file;
    int line;
};
[[noreturn]] void ThrowNotFound(const Lookup& lookup, std::string_view type);

// What an object shares with the references to it. Main thread only.
struct Lifeline {
    int holders = 1;
    bool alive = true;

    static void Release(Lifeline* line) noexcept;
};

// Anything that a Ref can point to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return lifeline->alive; }

protected:
    // From here on every reference tests as none, though the memory may last until the end of the frame.
    void CutReferences() { lifeline->alive = false; }

private:
    template <class>
    friend class Ref;
    Lifeline* lifeline;
};

// The name of its most derived class, for logs.
std::string TypeName(const Object& object);

// A weak reference: it tests as none once its object is destroyed. T may be incomplete where one is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), line(object ? static_cast<const Object*>(object)->lifeline : nullptr) { Hold(); }
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : object(other.object), line(other.line) { Hold(); }
    Ref(Ref&& other) noexcept
        : object(std::exchange(other.object, nullptr)), line(std::exchange(other.line, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() {
        if (line) Lifeline::Release(line);
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(line, other.line);
        return *this;
    }

    T* Get() const { return line && line->alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (!line || !line->alive) ThrowNone(__PRETTY_FUNCTION__);
        return object;
    }
    T& operator*() const { return *operator->(); }

    // None unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    void Hold() {
        if (line) ++line->holders;
    }

    T* object = nullptr;
    Lifeline* line = nullptr;
};

// What a search gives: a reference that, used when the search found nothing, names what was sought and the line
// that sought it. It converts to a plain Ref for keeping.
template <class T>
class Found : public Ref<T> {
public:
    Found(Ref<T> found, Lookup lookup) : Ref<T>(std::move(found)), lookup(std::move(lookup)) {}

    T* operator->() const {
        if (T* object = this->Get()) return object;
        ThrowNotFound(lookup, __PRETTY_FUNCTION__);
    }
    T& operator*() const { return *operator->(); }

private:
    Lookup lookup;
};

}  // namespace ember
