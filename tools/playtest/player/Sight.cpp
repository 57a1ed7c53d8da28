#include "playtest/player/Sight.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/effects/AnimalModel.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "playtest/player/Chore.h"

#include <map>

namespace velmora {
namespace {

/// A texel at least this opaque shows: the mats under piles and stock are a see-through tint about a third opaque,
/// which a person still sees as the mat.
constexpr float ShowingAlpha = 0.2F;
/// The rows of the body that a person takes for its feet: a cat's paws are some ten pixels wide and a few high.
constexpr int FootRows = 3;
/// The share of the feet that must lie over a floor.
constexpr float FeetOnFloor = 0.5F;
/// How close, in world units, the feet come to a piece of furniture that the cat is seen to stand at: a person takes
/// a cat whose paws are a quarter of its height from the piece's picture, or nearer, to stand at it.
constexpr float TouchDistance = 0.16F;

/// The alpha of an atlas page, read once from its file.
struct AlphaPage {
    Vec2Int size{0};
    std::vector<std::uint8_t> alpha;
};

const AlphaPage& PageOf(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, AlphaPage> pages;
    const auto [page, isNew] = pages.try_emplace(file);
    if (isNew) {
        const Bitmap bitmap = Bitmap::LoadPng(file);
        page->second.size = bitmap.size;
        page->second.alpha.reserve(bitmap.pixels.size() / 4);
        for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) page->second.alpha.push_back(bitmap.pixels[i]);
    }
    return page->second;
}

/// A texture without a file, or plain colour, counts as opaque: floors and bodies are drawn from atlas pages.
float AlphaAt(const Texture* texture, Vec2 uv) {
    if (!texture || texture->File().empty()) return 1;
    const AlphaPage& page = PageOf(texture->File());
    const Vec2Int texel = glm::clamp(Vec2Int(Vec2(uv.x, 1 - uv.y) * Vec2(page.size)), Vec2Int(0), page.size - 1);
    return static_cast<float>(page.alpha[static_cast<std::size_t>(texel.y) * page.size.x + texel.x]) / 255;
}

/// How the world's camera maps the world onto pixels.
struct View {
    Rect world;
    float pixelsPerUnit = 1;

    Vec2 PixelOf(Vec2 point) const { return (point - world.min) * pixelsPerUnit; }
    Vec2 PointOf(Vec2 pixel) const { return world.min + pixel / pixelsPerUnit; }
};

std::optional<View> CurrentView() {
    const Ref<MainCamera> camera = MainCamera::Instance();
    if (!camera) return {};
    const Rect world = camera->Cam().View();
    return View{world, static_cast<float>(camera->Cam().PixelSize().y) / world.Height()};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

} // namespace

bool Coverage::Covers(Vec2Int pixel) const {
    const Vec2Int at = pixel - _min;
    if (glm::clamp(at, Vec2Int(0), _size - 1) != at) return false;
    return _covered[static_cast<std::size_t>(at.y) * _size.x + at.x] != 0;
}

std::vector<Vec2Int> Coverage::Lowest(int rows) const {
    std::vector<Vec2Int> lowest;
    for (int y = 0, seenRows = 0; y < _size.y && seenRows < rows; ++y) {
        const std::size_t before = lowest.size();
        for (int x = 0; x < _size.x; ++x)
            if (Covers(_min + Vec2Int(x, y))) lowest.push_back(_min + Vec2Int(x, y));
        if (lowest.size() > before || seenRows > 0) ++seenRows;
    }
    return lowest;
}

bool Coverage::IsNear(Vec2Int pixel, int reach) const {
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (Covers(pixel + Vec2Int(x, y))) return true;
    return false;
}

Coverage Sight::Drawn(const SceneObject& top, const std::function<bool(const Renderer&)>& isPart) {
    Coverage coverage;
    const std::optional<View> view = CurrentView();
    if (!view) return coverage;

    DrawList list;
    list.Begin(view->world, view->pixelsPerUnit);
    for (const Ref<Renderer>& renderer : top.GetComponentsInChildren<Renderer>()) {
        const auto sprite = renderer.As<SpriteRenderer>();
        if (renderer->IsVisible() && (!sprite || sprite->GetSprite()) && isPart(*renderer)) renderer->Draw(list);
    }

    Rect pixels{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const DrawList::Quad& quad : list.Quads())
        for (const DrawList::Vertex& corner : quad.corners) pixels = pixels.Including(view->PixelOf(corner.position));
    if (list.Quads().empty()) return coverage;
    pixels = pixels.Intersection({Vec2(0), view->PixelOf(view->world.max)});
    coverage._min = Vec2Int(glm::floor(pixels.min));
    coverage._size = Vec2Int(glm::ceil(pixels.max)) - coverage._min + 1;
    coverage._covered.assign(static_cast<std::size_t>(coverage._size.x) * coverage._size.y, 0);

    // Each quad is two triangles, across which the uv and the colour are linear.
    for (const DrawList::Quad& quad : list.Quads()) {
        if (quad.effect.invertsAlpha) continue;
        for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            const DrawList::Vertex* corners[] = {&quad.corners[a], &quad.corners[b], &quad.corners[c]};
            const Vec2 p0 = view->PixelOf(corners[0]->position), p1 = view->PixelOf(corners[1]->position),
                       p2 = view->PixelOf(corners[2]->position);
            const float area = Cross(p1 - p0, p2 - p0);
            if (std::abs(area) < 1e-3F) continue;
            const Vec2Int low = glm::max(Vec2Int(glm::floor(glm::min(p0, glm::min(p1, p2)))), coverage._min);
            const Vec2Int high =
                glm::min(Vec2Int(glm::ceil(glm::max(p0, glm::max(p1, p2)))), coverage._min + coverage._size - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const Vec2 centre(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
                    const float w1 = Cross(centre - p0, p2 - p0) / area, w2 = Cross(p1 - p0, centre - p0) / area;
                    const float w0 = 1 - w1 - w2;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    if (quad.clip && !quad.clip->Contains(view->PointOf(centre))) continue;
                    const Vec2 uv = w0 * corners[0]->uv + w1 * corners[1]->uv + w2 * corners[2]->uv;
                    const float tint = w0 * corners[0]->color.a + w1 * corners[1]->color.a + w2 * corners[2]->color.a;
                    if (tint * AlphaAt(quad.texture, uv) < ShowingAlpha) continue;
                    std::uint8_t& covered =
                        coverage._covered[static_cast<std::size_t>(y - coverage._min.y) * coverage._size.x +
                                          (x - coverage._min.x)];
                    coverage._count += covered == 0;
                    covered = 1;
                }
            }
        }
    }
    return coverage;
}

Coverage Sight::CatBody() {
    const Ref<Stage> stage = Stage::Instance();
    const Ref<PlayerUnit> cat = stage ? stage->TryGetStageDriven<PlayerUnit>() : nullptr;
    if (!cat) return {};
    // The shadow is drawn beneath the body, on the floor.
    return Drawn(cat->GetAnimalModel().Object(), [](const Renderer& part) { return part.SortingOrder() >= 0; });
}

Coverage Sight::GroundOf(const Chore& chore) {
    if (!chore.drawn) return {};
    const auto isFloor = [](const Renderer& part) { return part.GetSortingLayer() == SortingLayer::Field; };
    switch (chore.ground) {
    case Chore::Ground::Pad:
        // The pad's floor and gauge are a canvas on the floor; its price and name are one above everything.
        return Drawn(*chore.drawn, isFloor);
    case Chore::Ground::Pile:
    case Chore::Ground::StockPad:
        return Drawn(*chore.drawn,
                     [&](const Renderer& part) { return isFloor(part) && !dynamic_cast<const Canvas*>(&part); });
    case Chore::Ground::Furniture:
        return Drawn(*chore.drawn, [](const Renderer& part) { return !dynamic_cast<const Canvas*>(&part); });
    case Chore::Ground::None: break;
    }
    return {};
}

bool Sight::ShowsCatOn(const Chore& chore) {
    if (chore.ground == Chore::Ground::None) return false;
    const Coverage ground = GroundOf(chore);
    const std::vector<Vec2Int> feet = CatBody().Lowest(FootRows);
    if (ground.IsEmpty() || feet.empty()) return false;
    if (chore.ground == Chore::Ground::Furniture) {
        const int reach = static_cast<int>(TouchDistance * CurrentView()->pixelsPerUnit);
        return std::ranges::any_of(feet, [&](Vec2Int foot) { return ground.IsNear(foot, reach); });
    }
    const auto onFloor = std::ranges::count_if(feet, [&](Vec2Int foot) { return ground.Covers(foot); });
    return static_cast<float>(onFloor) >= FeetOnFloor * static_cast<float>(feet.size());
}

} // namespace velmora
