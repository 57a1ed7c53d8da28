/*
 * Gives each enabled studio a place of its own, a fresh render texture and a running camera, and
 * takes them back when it is disabled. The set of taken places is shared through `PerRun`, so no
 * two enabled studios stand on the same spot. A studio holds one model at most.
 */
#include "game/widgets/RenderStudio.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/ResourceService.h"

namespace velmora {
namespace {

/// Out of every hotel's sight, yet near enough for single precision to keep a model's parts steady.
constexpr Vec2 Origin{1000, 1000};
constexpr float StudioSpacing = 500;

struct TakenPlaces {
    std::set<int> numbers;
};

} // namespace

VELMORA_COMPONENT(RenderStudio);

Asset<Texture> RenderStudio::TargetTexture() const {
    return modelCamera->TargetTexture();
}

void RenderStudio::OnEnable() {
    // Takes the lowest free number: with 1 and 3 taken, it gets 2.
    _place = 1;
    while (!PerRun<TakenPlaces>().numbers.insert(_place).second) ++_place;
    // Place 1 lies at (1000, 500), place 2 at (1000, 0).
    GetTransform().SetPosition(Origin - Vec2(0, StudioSpacing * static_cast<float>(_place)));
    modelCamera->SetTargetTexture(std::make_shared<RenderTexture>(textureSize));
    modelCamera->SetEnabled(true);
    SetScale(1);
}

void RenderStudio::OnDisable() {
    PerRun<TakenPlaces>().numbers.erase(_place);
    DestroyModel();
    modelCamera->SetEnabled(false);
    modelCamera->SetTargetTexture(nullptr);
}

SceneObject& RenderStudio::SpawnModel(const Asset<Template>& source) {
    DestroyModel();
    return PlaceModel(*ResourceService::Instantiate(source, modelPlaceHolder));
}

SceneObject& RenderStudio::PlaceModel(SceneObject& model) {
    // Placing the model that is already held must not destroy it.
    if (_model != &model) DestroyModel();
    model.SetParent(&modelPlaceHolder->Object(), false);
    model.GetTransform().SetLocalPosition(Vec3(0));
    _model = model;
    return model;
}

void RenderStudio::DestroyModel() {
    ResourceService::Destroy(std::exchange(_model, {}));
}

} // namespace velmora
