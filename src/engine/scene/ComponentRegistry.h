#pragma once

#include "engine/scene/DataReader.h"

#include <boost/preprocessor/cat.hpp>

namespace velmora {

/// The component classes and the kinds of settings asset that content may name.
class ComponentRegistry {
public:
    struct Entry {
        std::unique_ptr<Component> (*create)();
        void (*read)(const DataNode& fields, const DataReader& reader, Component& component);
    };
    using AssetLoader = void (*)(AssetStore& store, std::string_view address);

    template <class T>
    static bool AddComponent(std::string name = TypeName<T>()) {
        static_assert(boost::describe::has_describe_members<T>::value, "A component needs BOOST_DESCRIBE_CLASS");
        return Add(std::move(name), Entry{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                          [](const DataNode& fields, const DataReader& reader, Component& component) {
                                              reader.Read(fields, static_cast<T&>(component));
                                          }});
    }

    template <class T>
    static bool AddAsset() {
        return Add(TypeName<T>(), [](AssetStore& store, std::string_view address) { store.Load<T>(address); });
    }

    /// The class that the node's key names.
    static const Entry& FindComponent(const DataNode& node);

    /// Builds or loads the document without waking anything, and throws its first fault.
    static void CheckDocument(AssetStore& store, std::string_view address);

private:
    static bool Add(std::string name, Entry entry);
    static bool Add(std::string name, AssetLoader loader);
};

} // namespace velmora

/// Lets content name the component class. Goes in its source file.
#define VELMORA_COMPONENT(Type)                                                                                        \
    [[maybe_unused]] static const bool BOOST_PP_CAT(isRegistered, __LINE__) =                                          \
        ::velmora::ComponentRegistry::AddComponent<Type>()

/// The same under a shorter name, for the few classes that content uses all the time.
#define VELMORA_COMPONENT_NAMED(Type, name)                                                                            \
    [[maybe_unused]] static const bool BOOST_PP_CAT(isRegistered, __LINE__) =                                          \
        ::velmora::ComponentRegistry::AddComponent<Type>(name)

/// Lets a document be a settings asset of this class (`asset: Type`). Goes in its source file.
#define VELMORA_ASSET(Type)                                                                                            \
    [[maybe_unused]] static const bool BOOST_PP_CAT(isRegistered, __LINE__) =                                          \
        ::velmora::ComponentRegistry::AddAsset<Type>()
