#pragma once

#include "engine/core/Color.h"
#include "engine/core/TypeName.h"
#include "engine/scene/AssetStore.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>

namespace velmora {

/// Fills values from content, driven by their descriptions; a fault is a `ContentError` with its file and line.
///
/// It reads numbers, texts, described enums, vectors, colours, optionals, lists, maps, assets, references and
/// described classes. A class with a form of its own has `void ReadFrom(const DataNode&, const DataReader&)`.
class DataReader {
public:
    /// References are looked up from `object`.
    explicit DataReader(AssetStore& assets, SceneObject* object = nullptr) : _assets(assets), _object(object) {}

    AssetStore& Assets() const { return _assets; }

    /// An empty node leaves the value as it is.
    template <class T>
    void Read(const DataNode& node, T& value) const {
        if (node.IsNull()) return;
        if constexpr (requires { value.ReadFrom(node, *this); })
            value.ReadFrom(node, *this);
        else
            ReadValue(node, value);
    }

    template <class T>
    T Read(const DataNode& node) const {
        T value{};
        Read(node, value);
        return value;
    }

    /// Reads the described fields of the class and its bases, also when it has a `ReadFrom`.
    template <class T>
    void ReadFields(const DataNode& node, T& value) const {
        for (const DataNode& field : node.AsMap())
            if (!ReadField(field, value)) FailUnknownField(field, typeid(T));
    }

    /// False when neither the class nor a base describes a field of that name.
    template <class T>
    bool ReadField(const DataNode& field, T& value) const {
        using namespace boost::describe;
        bool isRead = false;
        if constexpr (has_describe_members<T>::value) {
            boost::mp11::mp_for_each<describe_members<T, mod_any_access>>([&](auto member) {
                if (isRead || field.key != member.name) return;
                Read(field, value.*member.pointer);
                isRead = true;
            });
            boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto base) {
                isRead = isRead || ReadField(field, static_cast<typename decltype(base)::type&>(value));
            });
        }
        return isRead;
    }

    /// The object that a reference names; see docs/content.md.
    SceneObject& FindObject(const DataNode& node) const { return FindObject(node, node.AsText()); }

private:
    void ReadValue(const DataNode& node, bool& value) const { value = node.AsBool(); }
    void ReadValue(const DataNode& node, std::string& value) const { value = node.AsText(); }
    void ReadValue(const DataNode& node, DataNode& value) const { value = node; }
    void ReadValue(const DataNode& node, Color& value) const;
    void ReadValue(const DataNode& node, Rect& value) const;

    template <class T>
    void ReadValue(const DataNode& node, T& value) const {
        if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(node.AsNumber());
        } else if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(node.AsInteger())) node.Fail("the number is out of range");
            value = static_cast<T>(node.AsInteger());
        } else if constexpr (std::is_enum_v<T>) {
            if (!boost::describe::enum_from_string(node.AsText().c_str(), value)) FailUnknownMember(node, typeid(T));
        } else {
            static_assert(boost::describe::has_describe_members<T>::value, "The class needs a description");
            ReadFields(node, value);
        }
    }

    /// One number fills every component, and a `Vec3` may leave out its z.
    template <int Length, class T>
    void ReadValue(const DataNode& node, glm::vec<Length, T>& value) const {
        const auto count = std::ssize(node.items);
        if (!node.IsScalar() && count != Length && (Length != 3 || count != 2))
            node.Fail("expected " + std::to_string(Length) + " numbers");
        for (int i = 0; i < (node.IsScalar() ? Length : count); ++i)
            Read(node.IsScalar() ? node : node.AsList()[i], value[i]);
    }

    template <class T>
    void ReadValue(const DataNode& node, std::optional<T>& value) const {
        value = Read<T>(node);
    }

    template <class T>
    void ReadValue(const DataNode& node, std::vector<T>& values) const {
        values.clear();
        for (const DataNode& item : node.AsList()) values.push_back(Read<T>(item));
    }

    template <class T, std::size_t Count>
    void ReadValue(const DataNode& node, std::array<T, Count>& values) const {
        if (node.AsList().size() != Count) node.Fail("expected " + std::to_string(Count) + " values");
        for (std::size_t i = 0; i < Count; ++i) Read(node.items[i], values[i]);
    }

    template <class Key, class T, class Less>
    void ReadValue(const DataNode& node, std::map<Key, T, Less>& values) const {
        for (const DataNode& item : node.AsMap())
            Read(item, values[Read<Key>({DataNode::Kind::Scalar, item.line, item.file, {}, item.key})]);
    }

    /// An address, or the fields of a settings asset written in place.
    template <class T>
    void ReadValue(const DataNode& node, Asset<T>& value) const {
        if constexpr (!requires { T::LoadAsset(_assets, ""); }) {
            if (node.IsMap()) {
                const auto asset = std::make_shared<T>();
                Read(node, *asset);
                value = asset;
                return;
            }
        }
        Locating(node, [&] { value = _assets.Load<T>(node.AsText()); });
    }

    template <class T>
    void ReadValue(const DataNode& node, Ref<T>& value) const {
        value = RefTo<T>(FindObject(node));
        if (!value) FailMissingComponent(node, typeid(T));
    }

    /// A list of references, or a pattern such as "Slots/*" that takes every match which has a `T`.
    template <class T>
    void ReadValue(const DataNode& node, std::vector<Ref<T>>& values) const {
        values.clear();
        if (node.IsScalar()) {
            for (SceneObject* object : FindObjects(node))
                if (const Ref<T> found = RefTo<T>(*object)) values.push_back(found);
        } else {
            for (const DataNode& item : node.AsList()) values.push_back(Read<Ref<T>>(item));
        }
    }

    template <class T>
    static Ref<T> RefTo(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else if constexpr (std::is_same_v<T, Transform>)
            return object.GetTransform();
        else
            return object.GetComponent<T>();
    }

    SceneObject& FindObject(const DataNode& node, std::string_view path) const;
    std::vector<SceneObject*> FindObjects(const DataNode& pattern) const;

    /// Gives an error of `action` the node's file and line.
    static void Locating(const DataNode& node, const std::function<void()>& action);
    [[noreturn]] static void FailUnknownField(const DataNode& field, const std::type_info& type);
    [[noreturn]] static void FailUnknownMember(const DataNode& node, const std::type_info& type);
    [[noreturn]] static void FailMissingComponent(const DataNode& node, const std::type_info& type);

    AssetStore& _assets;
    SceneObject* _object;
};

/// The fields of the settings asset at the address. Throws unless its `asset` entry names the type.
DataNode ReadAssetFields(AssetStore& store, std::string_view address, const std::type_info& type);

template <class T>
Asset<T> LoadDescribedAsset(AssetStore& store, std::string_view address) {
    const auto asset = std::make_shared<T>();
    DataReader(store).Read(ReadAssetFields(store, address, typeid(T)), *asset);
    return asset;
}

} // namespace velmora
