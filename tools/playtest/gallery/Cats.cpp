/*
 * Draws two sheets of cats: one with a row for each skin and a column for each expression, and one
 * with a white cat in each costume of the table. A `Sheet` hides the active screen canvases and
 * adds its own camera, `AddCat` fills the grid, and `Frame` centres the camera on it. `Frame` must
 * therefore follow the last `AddCat` and precede the shot. Each sheet has its own block, so the
 * first is cleared away before the second is laid out at the same origin.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/foundation/ResourceService.h"
#include "game/tables/CostumePartsTable.h"
#include "game/tables/SkinTable.h"
#include "playtest/gallery/Gallery.h"

#include <boost/mp11/algorithm.hpp>

namespace velmora {
namespace {

/// Far from every hotel, so that the sheet's camera sees nothing else.
constexpr Vec3 SheetOrigin{500, 500, 0};
constexpr float ColumnWidth = 0.78F;
constexpr float RowHeight = 0.74F;
constexpr Color SheetBackground{0.914F, 0.847F, 0.706F, 1};

constexpr std::string_view CatModel = "Prefabs/Common/Unit/CatModel";
constexpr std::string_view Mannequin = "Cat_Mannequin";

/// A camera at the real zoom of play, above everything and with the screen canvases out of its way.
class Sheet {
public:
    explicit Sheet(int columns) : _columns(columns) {
        for (const Ref<Canvas>& canvas : World::Current().Root().GetComponentsInChildren<Canvas>())
            if (canvas->IsOnScreen() && canvas->Object().IsActive()) {
                canvas->Object().SetActive(false);
                // Only canvases that were active are remembered, so the destructor does not switch
                // on one that was off before.
                _hidden.emplace_back(canvas->Object());
            }

        SceneObject& cameraObject = World::Current().Add(std::make_unique<SceneObject>("SheetCamera"));
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetDepth(std::numeric_limits<int>::max());
        camera.SetBackground(SheetBackground);
        _camera = cameraObject;
    }

    ~Sheet() {
        for (const Ref<SceneObject>& cat : _cats) ResourceService::Destroy(cat.Get());
        if (_camera) _camera->Destroy();
        for (const Ref<SceneObject>& object : _hidden)
            if (object) object->SetActive(true);
    }

    /// The next place, left to right and then top to bottom.
    AnimalModel& AddCat(std::string_view skin, std::string_view costume) {
        // The number of cats so far gives the place. With 7 columns, index 9 falls in column 2 of
        // row 1, at x = 2.5 * 0.78 = 1.95 and y = -2 * 0.74 = -1.48 from the origin.
        const int index = static_cast<int>(_cats.size());
        const Vec3 place = SheetOrigin + Vec3((static_cast<float>(index % _columns) + 0.5F) * ColumnWidth,
                                              -(static_cast<float>(index / _columns) + 1) * RowHeight, 0);
        const Ref<AnimalModel> model = ResourceService::Instantiate<AnimalModel>(CatModel, place);
        model->GetCostumeChanger().ChangeSkin(skin);
        model->GetCostumeChanger().ChangeCostume(costume);
        _cats.emplace_back(model->Object());
        return *model;
    }

    /// Frames the cats placed so far.
    void Frame() {
        // Rounds up, so that a last row that is not full still counts: 9 cats in 7 columns give (9
        // + 6) / 7 = 2 rows.
        const int rows = (static_cast<int>(_cats.size()) + _columns - 1) / _columns;
        // The sheet is taken to reach half a row below the last place. For 2 rows that is 2.5 *
        // 0.74 = 1.85 down, which puts the middle at -0.925.
        const Vec3 middle(static_cast<float>(_columns) * ColumnWidth / 2,
                          -(static_cast<float>(rows) + 0.5F) * RowHeight / 2, 0);
        _camera->GetTransform().SetPosition(SheetOrigin + middle);
        // The size does not depend on the number of rows: a taller sheet is not shrunk to fit, and
        // its outer rows would leave the picture.
        _camera->GetComponent<Camera>()->SetOrthographicSize(Canvas::WorldHeight / 2);
    }

private:
    int _columns;
    Ref<SceneObject> _camera;
    std::vector<Ref<SceneObject>> _cats;
    std::vector<Ref<SceneObject>> _hidden;
};

std::vector<std::string> Skins() {
    // The mannequin is added by hand ahead of the skins that the table lists.
    std::vector<std::string> skins{std::string(Mannequin)};
    for (const SkinRow& skin : SkinTable::Instance()) skins.push_back(skin.Id);
    return skins;
}

} // namespace

VELMORA_GALLERY(Cats) {
    using Expressions = boost::describe::describe_enumerators<AnimalExpressionType>;
    {
        // As many columns as the enum has expressions, so the inner loop fills exactly one row per
        // skin, and a new enumerator widens the sheet by itself.
        Sheet sheet(boost::mp11::mp_size<Expressions>::value);
        for (const std::string& skin : Skins())
            boost::mp11::mp_for_each<Expressions>([&](auto expression) {
                AnimalModel& cat = sheet.AddCat(skin, "None");
                cat.GetAnimator()->SetEnabled(false);
                cat.SetExpression(expression.value);
            });
        sheet.Frame();
        gallery.Shoot("Cats_SkinsAndExpressions", 0.2);
    }
    {
        Sheet sheet(7);
        for (const CostumePartsRow& costume : CostumePartsTable::Instance())
            sheet.AddCat("Cat_White", costume.CostumeName);
        sheet.Frame();
        gallery.Shoot("Cats_CostumesAndUniforms", 0.6);
    }
}

} // namespace velmora
