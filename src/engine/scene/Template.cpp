/*
 * Turns a template's data document into a loose tree of objects with components. `LoadAsset` wraps
 * the document, and `Build` hands it to a fresh `ObjectBuilder`, which works in two passes: `Fill`
 * walks the nodes, makes the objects and components and queues the fields, then the queue is read.
 * `Prototype` keeps one such build for later calls.
 */
#include "engine/scene/Template.h"

#include "engine/scene/ComponentRegistry.h"

#include <fmt/format.h>

namespace velmora {
namespace {

/// Makes all objects and components first and reads the fields after, so that a reference can point anywhere.
class ObjectBuilder {
public:
    explicit ObjectBuilder(AssetStore& store) : _reader(store) {}

    // The queue refers into `node`, so the document must outlive this call. A parent's components
    // are read before those of its children.
    std::unique_ptr<SceneObject> Build(const DataNode& node) {
        auto root = std::make_unique<SceneObject>("");
        Fill(*root, node);
        for (const auto& [component, type, fields] : _unread)
            type.read(fields, DataReader(_reader.Assets(), &component.Object()), component);
        return root;
    }

private:
    struct UnreadComponent {
        Component& component;
        const ComponentRegistry::Entry& type;
        const DataNode& fields;
    };

    // The first letter of a key decides: upper case names a component, other keys an object
    // property. A null property is skipped and keeps its default.
    void Fill(SceneObject& object, const DataNode& node) {
        for (const DataNode& entry : node.AsMap()) {
            if (std::isupper(static_cast<unsigned char>(entry.key[0])))
                AddComponents(object, entry);
            else if (entry.key != "children" && !entry.IsNull())
                SetProperty(object, entry);
        }
        // Children come after the other keys, so the layer they inherit is final even when `layer`
        // is written below `children`. A child's own `layer` then replaces it.
        if (const DataNode* children = node.Find("children")) {
            for (const DataNode& childNode : children->AsList()) {
                SceneObject& child = object.CreateChild("");
                child.SetLayer(object.GetLayer());
                Fill(child, childNode);
            }
        }
    }

    void AddComponents(SceneObject& object, const DataNode& entry) {
        const auto& type = ComponentRegistry::FindComponent(entry);
        // A list makes one component per item, so two items queue two entries and an empty list
        // none.
        for (const DataNode& fields : entry.IsList() ? std::span(entry.items) : std::span(&entry, 1))
            _unread.push_back({object.AddComponent(type.create()), type, fields});
    }

    void SetProperty(SceneObject& object, const DataNode& entry) const {
        Transform& transform = object.GetTransform();
        const auto vector = [&](Vec3 value) {
            _reader.Read(entry, value);
            return value;
        };

        if (entry.key == "name") {
            object.SetName(entry.AsText());
        } else if (entry.key == "active") {
            object.SetActive(entry.AsBool());
        } else if (entry.key == "layer") {
            object.SetLayer(_reader.Read<Layer>(entry));
        } else if (entry.key == "position") {
            // Added rather than assigned, so that `position` and `cell` combine in either order:
            // (1, 0, 0) shifts the cell's place by 1 in x.
            transform.SetLocalPosition(transform.LocalPosition() + vector(Vec3(0)));
        } else if (entry.key == "cell") {
            const Vec3 cell = vector(Vec3(0));
            // The cell's z is added to y, and the object's own z stays as it was.
            transform.SetLocalPosition(transform.LocalPosition() + Vec3(CellToPlane(cell) + Vec2(0, cell.z), 0));
        } else if (entry.key == "rotation") {
            transform.SetLocalEulerAngles(entry.IsScalar() ? Vec3(0, 0, entry.AsNumber()) : vector(Vec3(0)));
        } else if (entry.key == "scale") {
            transform.SetLocalScale(vector(Vec3(1)));
        } else {
            entry.Fail("an object has no such property");
        }
    }

    DataReader _reader;
    std::vector<UnreadComponent> _unread;
};

} // namespace

Asset<Template> Template::LoadAsset(AssetStore& store, std::string_view address) {
    DataNode document = store.ReadDocument(address);
    if (document.Find("asset")) throw std::runtime_error(fmt::format("The asset \"{}\" is not a template", address));
    return std::make_shared<Template>(store, std::string(address), std::move(document));
}

Template::Template(AssetStore& store, std::string address, DataNode document)
    : _store(store), _address(std::move(address)), _document(std::move(document)) {}

Template::~Template() = default;

std::unique_ptr<SceneObject> Template::Build() const {
    return ObjectBuilder(_store).Build(_document);
}

const SceneObject& Template::Prototype() const {
    if (!_prototype) _prototype = Build();
    return *_prototype;
}

} // namespace velmora
