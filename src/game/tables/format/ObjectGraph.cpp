/*
 * Turns a byte stream in the MS-NRBF layout into classes and objects that can be looked up by id.
 * The constructor runs a short-lived `Parser`, which goes through the stream once, front to back,
 * and fills the graph's `_classes` and `_objects`. Every read moves `_position`, so the order of
 * the reads is the order of the format. An object written inside another is registered like a
 * top-level one, and its parent keeps only a `Reference`. `Follow` resolves references afterwards,
 * so the stream may name an object before it defines it.
 */
#include "game/tables/format/ObjectGraph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace velmora {

using Nrbf::Kind;
using Nrbf::Primitive;
using Nrbf::Record;

class ObjectGraph::Parser {
public:
    Parser(ObjectGraph& graph, std::string_view stream, const MemberTypeHint& hint)
        : _graph(graph), _stream(stream), _hint(hint) {}

    void ReadStream() {
        if (Read<Record>() != Record::Header) Fail("the header is missing");
        _graph._rootId = Read<std::int32_t>();
        Read<std::int32_t>(); // The id of the call headers, which only remote calls have.
        if (Read<std::int32_t>() != Nrbf::MajorVersion || Read<std::int32_t>() != Nrbf::MinorVersion)
            Fail("the format's version is unknown");

        // Nested objects are consumed by their parents, so this loop sees only top-level records.
        // Bytes after the end record are not read.
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);
    }

private:
    /// A table needs four levels when everything is written in place; the limit protects the stack.
    static constexpr int MaxDepth = 64;

    // The position is where reading stopped, which is usually just after the faulty value.
    [[noreturn]] void Fail(std::string_view fault) const {
        throw std::runtime_error(fmt::format("{} at byte {}", fault, _position));
    }

    std::string_view Take(std::size_t size) {
        // `_position` never passes the end, so the subtraction cannot wrap, while adding a huge
        // `size` to `_position` could.
        if (size > _stream.size() - _position) Fail("the data ends too soon");
        return _stream.substr(std::exchange(_position, _position + size), size);
    }

    template <class T>
    T Read() {
        T value;
        // Copying avoids a misaligned read, as values may start at any byte.
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::size_t ReadCount() {
        const auto count = Read<std::int32_t>();
        if (count < 0) Fail("a count is negative");
        return count;
    }

    /// The length comes first, in up to five groups of seven bits.
    std::string_view ReadText() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            // The lowest group comes first, and a byte below 0x80 is the last. The bytes 0xAC 0x02
            // give 44 + (2 << 7) = 300.
            length |= std::uint64_t{byte & 0x7FU} << shift;
            if (byte < 0x80) return Take(length);
        }
        Fail("a text's length has no end");
    }

    /// Passes over library records, which may stand before any other.
    Record NextRecord() {
        auto record = Read<Record>();
        for (; record == Record::Library; record = Read<Record>()) {
            Read<std::int32_t>();
            ReadText();
        }
        return record;
    }

    Value ReadPrimitive(Primitive type) {
        switch (type) {
        case Primitive::Boolean: return Read<std::uint8_t>() != 0;
        case Primitive::Int32: return Read<std::int32_t>();
        case Primitive::Int64: return Read<std::int64_t>();
        case Primitive::Single: return Read<float>();
        case Primitive::Double: return Read<double>();
        // From here on the values are only stepped over by their width, so that the next read
        // starts at the right byte; the caller gets an `OtherPrimitive`.
        case Primitive::Byte:
        case Primitive::SByte: Take(1); break;
        case Primitive::Int16:
        case Primitive::UInt16: Take(2); break;
        case Primitive::UInt32: Take(4); break;
        case Primitive::UInt64:
        case Primitive::TimeSpan:
        case Primitive::DateTime: Take(8); break;
        // The leading ones of the first byte tell the length: 0xE2 has three, so two more bytes
        // follow, and an ASCII byte has none.
        case Primitive::Char: Take(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0)); break; // UTF-8
        case Primitive::Decimal: ReadText(); break;
        default: Fail("a primitive type is unknown");
        }
        return OtherPrimitive{};
    }

    Primitive ReadPrimitiveType() {
        const auto type = Read<Primitive>();
        if (type == Primitive::None) Fail("a primitive type is unknown");
        return type;
    }

    /// Reads what follows a declared kind. Only a primitive's type matters, as its values are written bare.
    Primitive ReadKindDetail(Kind kind) {
        if (kind > Kind::PrimitiveArray) Fail("a member's kind is unknown");
        if (kind == Kind::Primitive) return ReadPrimitiveType();
        // These details are read only to move past them; left unread, they would be taken for the
        // next member's data.
        if (kind == Kind::PrimitiveArray) ReadPrimitiveType();
        if (kind == Kind::SystemClass || kind == Kind::Class) ReadText();
        if (kind == Kind::Class) Read<std::int32_t>();
        return Primitive::None;
    }

    const Class& ReadClass(Record record) {
        // Objects keep pointers to these entries, so `_classes` must not move them as it grows.
        Class& type = _graph._classes.emplace_back();
        type.name = ReadText();
        for (std::size_t place = 0, count = ReadCount(); place < count; ++place)
            type.memberPlaces.emplace(type.memberNames.emplace_back(ReadText()), place);

        // All kind bytes come first, then the details in the same order. `Take` runs once, before
        // the loop, so `ReadKindDetail` already reads behind the kinds.
        if (record == Record::ClassWithMembersAndTypes || record == Record::SystemClassWithMembersAndTypes)
            for (const char kind : Take(type.memberNames.size()))
                type.memberTypes.push_back(ReadKindDetail(static_cast<Kind>(kind)));
        else
            for (const auto member : type.memberNames) type.memberTypes.push_back(_hint(type.name, member));

        if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers)
            Read<std::int32_t>(); // The library.
        return type;
    }

    const Class& ReadEarlierClass() {
        // The id is that of an earlier object, not of a class. Strings and arrays have no class
        // and fail, as does an object that names itself.
        const auto earlier = _graph._objects.find(Read<std::int32_t>());
        if (earlier == _graph._objects.end() || !earlier->second.type) Fail("an object's class is unknown");
        return *earlier->second.type;
    }

    /// The number of elements over all dimensions.
    std::size_t ReadArrayDimensions() {
        const auto shape = Read<Nrbf::ArrayShape>();
        if (shape > Nrbf::ArrayShape::RectangularOffset) Fail("an array's shape is unknown");

        const std::size_t rank = ReadCount();
        std::uint64_t length = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            length *= ReadCount();
            // Checked after each factor, so both sides of the next product stay below 2^31 and it
            // fits into 64 bits.
            if (length > std::numeric_limits<std::int32_t>::max()) Fail("an array is too large");
        }
        // These shapes add a lower bound for each dimension, which is passed over.
        if (shape >= Nrbf::ArrayShape::SingleOffset) Take(rank * sizeof(std::int32_t));
        return length;
    }

    Value ReadObject(Record record, int depth) {
        if (depth > MaxDepth) Fail("objects are nested too deeply");
        const auto id = Read<std::int32_t>();
        const auto [entry, isNew] = _graph._objects.try_emplace(id);
        if (!isNew) Fail("two objects have the same id");

        // Stays in use while nested objects are added, so `_objects` must keep its entries in
        // place.
        Object& object = entry->second;
        // `None` means that each element is a record of its own.
        Primitive elementType = Primitive::None;
        switch (record) {
        case Record::String: object.text = ReadText(); break;
        case Record::ClassWithId: object.type = &ReadEarlierClass(); break;
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: object.type = &ReadClass(record); break;
        case Record::ObjectArray:
        case Record::StringArray: object.length = ReadCount(); break;
        case Record::PrimitiveArray:
            object.length = ReadCount();
            elementType = ReadPrimitiveType();
            break;
        case Record::Array:
            object.length = ReadArrayDimensions();
            elementType = ReadKindDetail(Read<Kind>());
            break;
        default: Fail("a record is unknown or out of place");
        }

        if (object.type) object.length = object.type->memberNames.size();
        // A run of nulls can fill several places at once. In an array of five that holds a value,
        // three nulls and a value, the steps are 1, 3 and 1, and only places 0 and 4 get slots.
        for (std::size_t place = 0; place < object.length;)
            place += ReadSlots(object, place, object.type ? object.type->memberTypes[place] : elementType, depth);
        return Reference{id};
    }

    /// Reads one value or one run of nulls, and returns the number of places that it fills.
    std::size_t ReadSlots(Object& object, std::size_t place, Primitive type, int depth) {
        // Places only grow, so the slots are sorted, which the binary search in `Member` relies
        // on.
        const auto store = [&](Value value) {
            object.slots.push_back({place, value});
            return 1;
        };
        const auto skip = [&](std::size_t count) {
            // A run of zero would keep the caller's loop on the same place for ever.
            if (count == 0 || count > object.length - place) Fail("a run of nulls does not fit");
            return count;
        };

        if (type != Primitive::None) return store(ReadPrimitive(type));
        switch (const Record record = NextRecord()) {
        // Nulls store nothing; a missing slot is what marks them.
        case Record::Null: return 1;
        case Record::ShortNullRun: return skip(Read<std::uint8_t>());
        case Record::NullRun: return skip(ReadCount());
        // The target is not checked here, as it may come later in the stream.
        case Record::Reference: return store(Reference{Read<std::int32_t>()});
        case Record::TypedPrimitive: return store(ReadPrimitive(ReadPrimitiveType()));
        default: return store(ReadObject(record, depth + 1));
        }
    }

    ObjectGraph& _graph;
    std::string_view _stream;
    std::size_t _position = 0;
    // Only borrowed, which is enough because the parser lives no longer than the constructor's
    // call.
    const MemberTypeHint& _hint;
};

ObjectGraph::ObjectGraph(std::string_view stream, const MemberTypeHint& hint) {
    Parser(*this, stream, hint).ReadStream();
}

// Null when the value is not a reference; a reference to an id that the stream never defined
// throws.
const ObjectGraph::Object* ObjectGraph::Follow(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    if (!reference) return nullptr;

    const auto entry = _objects.find(reference->id);
    if (entry == _objects.end()) throw std::runtime_error(fmt::format("the object {} is missing", reference->id));
    return &entry->second;
}

// `std::nullopt` means that there is no such member, an empty `Value` that the member is null.
std::optional<ObjectGraph::Value> ObjectGraph::Object::Member(std::string_view name) const {
    if (!type) return std::nullopt;
    const auto member = type->memberPlaces.find(name);
    if (member == type->memberPlaces.end()) return std::nullopt;

    const auto slot = std::ranges::lower_bound(slots, member->second, {}, &Slot::place);
    // The search may stop at a later place: with slots at 0 and 2, looking for 1 finds 2, so the
    // place is compared again.
    return slot != slots.end() && slot->place == member->second ? slot->value : Value();
}

} // namespace velmora
