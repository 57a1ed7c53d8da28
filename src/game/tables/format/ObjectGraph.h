#pragma once

#include "game/tables/format/Nrbf.h"

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace velmora {

/// The objects of an MS-NRBF stream as plain data. No name in the stream ever creates anything, and memory and time
/// stay in proportion to its length whatever sizes it declares.
class ObjectGraph {
public:
    struct Reference {
        std::int32_t id = 0;
    };
    /// A primitive of a type that no column has.
    struct OtherPrimitive {};
    /// `std::monostate` is null.
    using Value =
        std::variant<std::monostate, Reference, bool, std::int32_t, std::int64_t, float, double, OtherPrimitive>;

    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<Nrbf::Primitive> memberTypes;
        std::unordered_map<std::string_view, std::size_t> memberPlaces;
    };

    struct Slot {
        std::size_t place = 0;
        Value value;
    };

    /// A string, an instance of a class, or else an array.
    struct Object {
        std::optional<std::string_view> text;
        const Class* type = nullptr;
        /// The number of members or elements.
        std::size_t length = 0;
        /// Those that are not null, in order: five bytes of a stream can stand for two billion nulls.
        std::vector<Slot> slots;

        bool IsArray() const { return !text && !type; }

        /// Nothing when there is no member of that name.
        std::optional<Value> Member(std::string_view name) const;
    };

    /// A class record may leave out its members' types, which the reader must then know.
    using MemberTypeHint = std::function<Nrbf::Primitive(std::string_view className, std::string_view memberName)>;

    /// Reads up to the end record, and throws on a malformed stream. The stream must outlive the graph.
    ObjectGraph(std::string_view stream, const MemberTypeHint& hint);
    ObjectGraph(const ObjectGraph&) = delete;
    ObjectGraph& operator=(const ObjectGraph&) = delete;

    const Object& Root() const { return *Follow(Reference{_rootId}); }

    /// Null for a value that is not a reference. Throws for a reference that leads nowhere.
    const Object* Follow(const Value& value) const;

private:
    class Parser;

    std::int32_t _rootId = 0;
    std::deque<Class> _classes;
    std::unordered_map<std::int32_t, Object> _objects;
};

} // namespace velmora
