/*
 * Parses JSON text into a shared tree and hands out light views into it. Text passes a size check,
 * a builder fed by nlohmann's SAX parser makes the tree, and then an index of the larger objects
 * is added; Merge builds and indexes a new tree in the same way. A view is a node address plus a
 * shared pointer to its document, so the tree must not change once it is indexed. A lookup that
 * finds nothing gives a view without a node that remembers where the path broke off, and Fail
 * turns that into a message.
 */
#include "platform/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace ember {
namespace {

using Node = nlohmann::ordered_json;

// Copying and printing a document recurse, so a hostile text must not nest without end.
constexpr size_t kMaxDepth = 64;

// The header holds nodes as void pointers, so that it needs nothing from nlohmann. The node must
// not be null, hence the test before each use.
const Node& At(const void* node) {
    return *static_cast<const Node*>(node);
}

// Paths are only worked out for an error, which keeps every good lookup cheap.
bool FindPath(const Node& from, const Node* target, std::string& path) {
    // Nodes are compared by address, so an equal value elsewhere is not taken for the target. The
    // path grows from its end as the calls return: for the third item of "a", "[2]" is put in
    // first and ".a" then goes ahead of it.
    if (&from == target) return true;
    if (!from.is_structured()) return false;
    for (const auto& entry : from.items()) {
        if (!FindPath(entry.value(), target, path)) continue;
        path.insert(0, from.is_array() ? "[" + entry.key() + "]" : "." + entry.key());
        return true;
    }
    return false;
}

// Past this many members a name is found through a table rather than by reading them all.
constexpr size_t kScannedMembers = 8;

// Builds the document as the parser reads it. Members are appended, so that an object of n members costs n steps
// rather than n squared; a repeated name keeps its first place and its last value, as a lookup by name would.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Node& root) : root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Node::number_integer_t value) { return Put(value); }
    bool number_unsigned(Node::number_unsigned_t value) { return Put(value); }
    bool number_float(Node::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    // JSON text has no binary values, but the parser's interface asks for this method.
    bool binary(Node::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Node::object()); }
    bool start_array(std::size_t) { return Open(Node::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name);
    // Returning false ends the parse, and Parse then throws with the text kept here.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        problem = error.what();
        return false;
    }

    std::string problem;

private:
    struct Frame {
        // Stays valid while the frame is open: only the innermost container grows, and growing it
        // moves only its own items, none of which has an open frame at that moment.
        Node* node;
        size_t slot = 0;  // where the value of the last name goes
        std::unordered_map<std::string, size_t> slots;
    };

    // Gives the place for the next value: the root when nothing is open, a fresh item at the end
    // of an array, or the member that key() chose last.
    Node* Place();
    template <class Value>
    bool Put(Value&& value) {
        *Place() = Node(std::forward<Value>(value));
        return true;
    }
    bool Open(Node&& container);
    bool Close() {
        open.pop_back();
        return true;
    }

    Node& root;
    std::vector<Frame> open;
};

Node* DocumentBuilder::Place() {
    if (open.empty()) return &root;
    Frame& inner = open.back();
    if (inner.node->is_array()) return &inner.node->get_ref<Node::array_t&>().emplace_back();
    return &inner.node->get_ref<Node::object_t&>().begin()[inner.slot].second;
}

bool DocumentBuilder::Open(Node&& container) {
    // Tested before the new container is added: with 64 open one more is still taken, with 65 open
    // the parse stops.
    if (open.size() > kMaxDepth) {
        problem = "nested too deeply";
        return false;
    }
    Node* node = Place();
    *node = std::move(container);
    open.push_back({node});
    return true;
}

// Picks the slot that the next Place() returns. A new name gets the slot just past the end and is
// appended with null; a name seen before gets its old slot, so that the coming value overwrites
// the earlier one.
bool DocumentBuilder::key(std::string& name) {
    Frame& inner = open.back();
    auto& members = inner.node->get_ref<Node::object_t&>();
    if (members.size() < kScannedMembers) {
        const auto same = std::ranges::find(members, name, &Node::object_t::value_type::first);
        inner.slot = same - members.begin();
    } else {
        // The table is filled once, when a name arrives and eight members are there already. From
        // then on each new name enters it as well, so that it stays complete.
        if (inner.slots.empty())
            for (size_t i = 0; i < members.size(); ++i) inner.slots.emplace(members.begin()[i].first, i);
        // When the name is known, emplace changes nothing and gives the slot stored before. The
        // table copies the name, which must happen before it is moved from below.
        inner.slot = inner.slots.emplace(name, members.size()).first->second;
    }
    // Appends straight to the underlying vector, without the search by name that ordered_map's own
    // emplace makes.
    if (inner.slot == members.size()) members.Node::object_t::Container::emplace_back(std::move(name), nullptr);
    return true;
}

// The merge patch of JSON, finding names through a table, so that it takes as long as the overlay is large.
void MergeInto(Node& base, const Node& overlay) {
    // {"a": 1, "c": 3} with {"a": null, "b": 2} laid over it becomes {"c": 3, "b": 2}: old members
    // keep their order and new ones follow. Anything but an object replaces the base whole.
    if (!overlay.is_object()) {
        base = overlay;
        return;
    }
    if (!base.is_object()) base = Node::object();
    auto& members = base.get_ref<Node::object_t&>();
    // Holds copies of the names and positions rather than addresses, so that it stays right when
    // an append moves the members. Appended names are not entered, which relies on the overlay
    // having each name once, as the builder ensures.
    std::unordered_map<std::string, size_t> slots;
    for (size_t i = 0; i < members.size(); ++i) slots.emplace(members.begin()[i].first, i);
    std::vector<bool> removed(members.size());
    for (const auto& [name, value] : overlay.get_ref<const Node::object_t&>()) {
        const auto found = slots.find(name);
        if (value.is_null()) {
            if (found != slots.end()) removed[found->second] = true;
        } else if (found != slots.end()) {
            MergeInto(members.begin()[found->second].second, value);
        } else {
            // A new member is merged into null rather than copied, so that nulls inside it are
            // dropped too: {"d": {"e": null}} adds an empty object "d".
            MergeInto(members.Node::object_t::Container::emplace_back(name, nullptr).second, value);
        }
    }
    // Members are taken out only after the loop, since removing one earlier would shift the
    // positions in the table.
    if (std::ranges::find(removed, true) == removed.end()) return;
    Node::object_t kept;
    for (size_t i = 0; i < members.size(); ++i) {
        auto& [name, value] = members.begin()[i];
        // Positions past the end of `removed` are members appended above, which stay. The value
        // can be moved, but the name is const inside ordered_map and is copied.
        if (i >= removed.size() || !removed[i]) kept.Node::object_t::Container::emplace_back(name, std::move(value));
    }
    base = std::move(kept);
}

// Objects of many members get a table from name to value, so that looking one up does not read them all.
using Index = std::unordered_map<const void*, std::unordered_map<std::string_view, const Node*>>;

// Stores addresses of nodes and views of their names, so it may run only on a finished tree. An
// object of eight members or fewer gets no entry, which tells operator[] to read through it
// instead.
void AddToIndex(const Node& node, Index& index) {
    if (!node.is_structured()) return;
    if (node.is_object() && node.size() > kScannedMembers) {
        auto& names = index[&node];
        for (const auto& [name, value] : node.get_ref<const Node::object_t&>()) names.emplace(name, &value);
    }
    for (const Node& child : node) AddToIndex(child, index);
}

}  // namespace

// Lives on the heap behind a shared pointer and is never moved, as the views and the index point
// into `root`.
struct Json::Document {
    Node root;
    std::string source;
    Index index;
};

Json Json::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    // The size in the message is rounded up, so that a text one byte over the limit is reported as
    // 17 MB against 16 and not as 16 against 16.
    if (text.size() > kLargestJsonText)
        throw DataError(fmt::format("{}: {} MB, more than the {} MB that the game reads of any file", document->source,
                                    (text.size() + (1 << 20) - 1) >> 20, kLargestJsonText >> 20));
    DocumentBuilder builder(document->root);
    // The last two flags demand that nothing follows the document and let comments pass.
    if (!Node::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true))
        throw DataError(fmt::format("{}: {}", document->source, builder.problem));
    AddToIndex(document->root, document->index);
    Json json;
    // Must come before the move below, which leaves `document` null.
    json.node = &document->root;
    json.document = std::move(document);
    return json;
}

// Only DataError becomes an empty result, and its message is lost; other exceptions, such as
// running out of memory, pass through.
std::optional<Json> Json::TryParse(std::string_view text, std::string source) {
    try {
        return Parse(text, std::move(source));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// When one side is missing the other is returned as it is, sharing its document. Otherwise the
// base is copied first, so that existing views of it see no change.
Json Json::Merge(const Json& base, const Json& overlay) {
    if (!base.Exists()) return overlay;
    if (!overlay.Exists()) return base;
    auto document = std::make_shared<Document>();
    // Copies only the part below `base`, so paths in later errors start from there.
    document->root = At(base.node);
    MergeInto(document->root, At(overlay.node));
    // Errors name the overlay's source, even for a value that came from the base.
    document->source = overlay.document->source;
    AddToIndex(document->root, document->index);
    Json json;
    json.node = &document->root;
    json.document = std::move(document);
    return json;
}

// These tests are all false for a missing value, so a missing value is not null.
bool Json::IsNull() const {
    return node && At(node).is_null();
}
bool Json::IsBool() const {
    return node && At(node).is_boolean();
}
bool Json::IsNumber() const {
    return node && At(node).is_number();
}
// True for a number written without fraction or exponent; 2.0 is not one here, though AsInt64
// accepts it.
bool Json::IsInteger() const {
    return node && At(node).is_number_integer();
}
bool Json::IsString() const {
    return node && At(node).is_string();
}
bool Json::IsArray() const {
    return node && At(node).is_array();
}
bool Json::IsObject() const {
    return node && At(node).is_object();
}

Json Json::Child(const void* child) const {
    Json json;
    json.document = document;
    json.node = child;
    // A lookup on a missing value passes on the holder it already has, so that the holder is the
    // last value that did exist.
    if (!child) json.holder = node ? node : holder;
    return json;
}

// Never throws for an absent name or a value that is no object. If "a" is absent, ["a"]["b"] gives
// a missing value with the path ".a.b". An indexed object's table has all its names, so a miss
// there needs no further search.
Json Json::operator[](std::string_view key) const {
    if (IsObject()) {
        if (const auto names = document->index.find(node); names != document->index.end()) {
            if (const auto found = names->second.find(key); found != names->second.end()) return Child(found->second);
        } else {
            for (const auto& [name, value] : At(node).get_ref<const Node::object_t&>())
                if (name == key) return Child(&value);
        }
    }
    Json missing = Child(nullptr);
    missing.missingPath.append(missingPath).append(".").append(key);
    return missing;
}

Json Json::operator[](size_t index) const {
    // A negative int turned into size_t is huge and so fails this test as well.
    if (IsArray() && index < Size()) return Child(&At(node)[index]);
    Json missing = Child(nullptr);
    missing.missingPath = fmt::format("{}[{}]", missingPath, index);
    return missing;
}

size_t Json::Size() const {
    // nlohmann gives a size of 1 for a number or a text, so the kind is tested first.
    return IsArray() || IsObject() ? At(node).size() : 0;
}

// Missing gives an empty list, but a null that is present throws, as it is no array.
std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!node) return items;
    if (!IsArray()) Fail("expected an array");
    for (const Node& item : At(node)) items.push_back(Child(&item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!node) return members;
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : At(node).get_ref<const Node::object_t&>())
        members.emplace_back(name, Child(&value));
    return members;
}

bool Json::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return At(node).get<bool>();
}

// Goes through AsInt64, so 3.0 is accepted and 3.5 refused.
int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) Fail("out of range");
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    if (IsInteger()) {
        // Numbers from 2^63 up are stored unsigned and would turn negative in the conversion.
        if (At(node).is_number_unsigned() && !std::in_range<int64_t>(At(node).get<uint64_t>())) Fail("out of range");
        return At(node).get<int64_t>();
    }
    const double value = AsDouble();
    // Lets 1e3 through as 1000. The bound lies a little below 2^63, about 9.22e18, so the cast
    // cannot overflow.
    if (value != std::trunc(value) || std::abs(value) > 9e18) Fail("expected a whole number");
    return static_cast<int64_t>(value);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("out of range");
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return At(node).get<double>();
}

// The reference points into the document and is good only while some view keeps that document
// alive.
const std::string& Json::AsString() const {
    if (!IsString()) Fail("expected a text");
    return At(node).get_ref<const std::string&>();
}

// One number fills every place, so 2 read as three floats is 2, 2, 2. An array must have exactly
// `count` items, and a bad item fails under its own index.
void Json::ReadFloats(float* out, size_t count) const {
    if (!IsNumber() && !(IsArray() && Size() == count)) Fail(fmt::format("expected {} numbers", count));
    for (size_t i = 0; i < count; ++i) out[i] = IsNumber() ? AsFloat() : (*this)[i].AsFloat();
}

Vec2 Json::AsVec2() const {
    float v[2];
    ReadFloats(v, 2);
    return {v[0], v[1]};
}

Vec3 Json::AsVec3() const {
    float v[3];
    ReadFloats(v, 3);
    return {v[0], v[1], v[2]};
}

Vec4 Json::AsVec4() const {
    float v[4];
    ReadFloats(v, 4);
    return {v[0], v[1], v[2], v[3]};
}

Color Json::AsColor() const {
    if (IsArray()) {
        // Any length but four goes to AsVec3, so an array of five fails with "expected 3 numbers".
        // Without a fourth number the colour is opaque.
        const Vec4 v = Size() == 4 ? AsVec4() : Vec4(AsVec3(), 1);
        return {v.r, v.g, v.b, v.a};
    }
    const auto color = IsString() ? Color::Parse(AsString()) : std::nullopt;
    if (!color) Fail("expected a colour");
    return *color;
}

std::vector<std::string> Json::AsStrings() const {
    std::vector<std::string> strings;
    for (const Json& item : Items()) strings.push_back(item.AsString());
    return strings;
}

// The match is exact, and the order of `names` gives the result: "high" among "low", "high" is 1.
int Json::AsChoice(std::initializer_list<std::string_view> names) const {
    const auto found = std::find(names.begin(), names.end(), AsString());
    if (found == names.end()) Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

namespace {

// The fallback stands in only for an absent member; one that is null or of the wrong kind still
// throws. Returning by value copies a text before the view it came from is gone.
template <class Value, class Read>
Value MemberOr(const Json& member, const Value& fallback, Read read) {
    return member.Exists() ? (member.*read)() : fallback;
}

}  // namespace

bool Json::Get(std::string_view key, bool fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsBool);
}
int Json::Get(std::string_view key, int fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsInt);
}
int64_t Json::Get(std::string_view key, int64_t fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsInt64);
}
float Json::Get(std::string_view key, float fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsFloat);
}
double Json::Get(std::string_view key, double fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsDouble);
}
// Without this overload a literal fallback would choose the bool one, as a pointer converts to
// bool ahead of std::string.
std::string Json::Get(std::string_view key, const char* fallback) const {
    return Get(key, std::string(fallback));
}
std::string Json::Get(std::string_view key, const std::string& fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsString);
}
Vec2 Json::Get(std::string_view key, Vec2 fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsVec2);
}
Vec3 Json::Get(std::string_view key, Vec3 fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsVec3);
}
Color Json::Get(std::string_view key, Color fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsColor);
}

// A missing value passes, since it has no members; a value that is no object throws.
void Json::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Members())
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) value.Fail("unknown key");
}

// If "size" exists without "x", reading ["size"]["x"] as an int gives "<source>: size.x: missing,
// expected a number": FindPath supplies ".size", missingPath adds ".x", and the leading dot is
// cut.
void Json::Fail(std::string_view problem) const {
    if (!document) throw DataError(fmt::format("no data: {}", problem));
    std::string path;
    FindPath(document->root, static_cast<const Node*>(node ? node : holder), path);
    path += missingPath;
    if (path.starts_with('.')) path.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}{}", document->source, path, path.empty() ? "" : ": ",
                                node ? "" : "missing, ", problem));
}

// Gives one line without spaces; bytes that are not UTF-8 are replaced rather than throwing.
std::string Json::Dump() const {
    return node ? At(node).dump(-1, ' ', false, Node::error_handler_t::replace) : "null";
}

}  // namespace ember
