#pragma once

#include "engine/core/DataNode.h"
#include "engine/scene/Asset.h"

namespace velmora {

class AssetStore;
class SceneObject;

/// The plan of an object and everything below it. A scene is a template too.
class Template {
public:
    static Asset<Template> LoadAsset(AssetStore& store, std::string_view address);

    Template(AssetStore& store, std::string address, DataNode document);
    ~Template();

    const std::string& Address() const { return _address; }

    /// A loose copy with its references resolved and nothing awake.
    std::unique_ptr<SceneObject> Build() const;

    /// A copy that never enters the world, from which the authored values can be read.
    const SceneObject& Prototype() const;

private:
    AssetStore& _store;
    std::string _address;
    DataNode _document;
    mutable std::unique_ptr<SceneObject> _prototype;
};

} // namespace velmora
