#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Template;
class Texture;

/// Films a model far from the hotel, for a `RawImage` to show. Place it outside any canvas, whose scale it would take.
class RenderStudio : public Component {
public:
    /// A new one each time the studio is enabled; none while it is disabled.
    Asset<Texture> TargetTexture() const;

    void SetScale(float scale) { modelPlaceHolder->SetLocalScale(scale); }

    /// Both replace the model that is there.
    SceneObject& SpawnModel(const Asset<Template>& source);
    SceneObject& PlaceModel(SceneObject& model);
    void DestroyModel();

    /// It is ready before whoever shows its picture.
    int Priority() const override { return -1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// In pixels.
    Vec2Int textureSize{512};
    Ref<Camera> modelCamera;
    Ref<Transform> modelPlaceHolder;

    Ref<SceneObject> _model;
    int _place = 0;

    BOOST_DESCRIBE_CLASS(RenderStudio, (Component), (), (), (textureSize, modelCamera, modelPlaceHolder))
};

} // namespace velmora
