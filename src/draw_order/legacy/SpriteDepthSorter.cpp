/*
 * Decides which of two sprites stands in front, from the point or line that each one occupies on
 * the floor, and passes the resulting draw order on to a sorting group or to plain renderers.
 * Enabling a sprite gathers its renderers, stores its position and bounds and then registers it
 * with the manager; disabling unregisters it. The manager calls the comparison back, both while a
 * sprite registers and during its sort pass, so a sprite's offsets, position and bounds must be
 * ready before it registers. The result can be 0 and need not be transitive between lines.
 */
#include "draw_order/legacy/SpriteDepthSorter.h"

#include "draw_order/IsometricMath.h"
#include "draw_order/legacy/SpriteDepthSorterManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {
namespace {

constexpr Vec2 CoordinationStartPoint{0, -50};
constexpr Vec2 DirectionToRightTop{0.8660254F, 0.5F};
constexpr Vec2 DirectionToLeftTop{-0.8660254F, 0.50000006F};

/// What is lower on the screen is in front.
int CompareHeights(float a, float b) {
    // The smaller y gives 1: heights 2 and 5 compare as 1 - 0 = 1, so the first is in front. Equal
    // heights give 0.
    return (a < b) - (a > b);
}

} // namespace

VELMORA_COMPONENT(SpriteDepthSorter);

void SpriteDepthSorter::OnWake() {
    // A line keeps its first end on the left. `IsLeftBottomDirection` compares only the heights of
    // the ends, so it tells the two slopes apart only while this order holds.
    if (sortType != SortType::Line || SorterPositionOffset.x <= SorterPositionOffset2.x) return;
    SwapOffsets();
    Log::Warning("SpriteDepthSorter Offset 뒤집힘: {}", Object().Name());
}

void SpriteDepthSorter::OnEnable() {
    // The flag is used up here, so a later enable waits for the next frame again unless the flag
    // is set anew.
    if (std::exchange(isImmediateUpdateOnEnable, false))
        Setup();
    else
        StartRoutine(SetupNextFrame());
}

Routine SpriteDepthSorter::SetupNextFrame() {
    co_await NextFrame();
    // The sprite may have been disabled during the wait, and registering it then would put it back
    // into the manager's lists after `OnDisable` had taken it out.
    if (IsActiveAndEnabled()) Setup();
}

void SpriteDepthSorter::Setup() {
    if (!sortingGroup) sortingGroup = GetComponentInChildren<SortingGroup>(Inactive::Include);
    // A group takes one order for everything in it, while without a group the order is written to
    // each renderer, so the inactive ones are gathered too.
    _renderers = GetComponentsInChildren<Renderer>(sortingGroup ? Inactive::Skip : Inactive::Include);
    SetMovable(isMovable);
}

void SpriteDepthSorter::SetMovable(bool movable) {
    // This comes before the flag changes, because the manager picks the list to erase from by
    // `isMovable`. The position and bounds are stored before registering, because a static sprite
    // is compared with the others right then.
    Unregister();
    isMovable = movable;
    _cachedPosition = GetTransform().Position2D();
    _cachedBounds = MeasureBounds();
    SpriteDepthSorterManager::Instance().RegisterSprite(*this);
}

void SpriteDepthSorter::Unregister() {
    SpriteDepthSorterManager::Instance().UnregisterSprite(*this);
}

Rect SpriteDepthSorter::MeasureBounds() const {
    std::optional<Rect> all;
    for (const auto& renderer : _renderers) {
        if (const auto bounds = renderer ? renderer->Bounds() : std::nullopt)
            all = all ? all->Including(*bounds) : bounds;
        // Without a group the first renderer alone gives the bounds; if it has none, the result is
        // an empty rectangle.
        if (!sortingGroup) break;
    }
    return all.value_or(Rect());
}

int SpriteDepthSorter::RendererSortingOrder() const {
    if (sortingGroup) return sortingGroup->SortingOrder();
    return _renderers.empty() ? 0 : _renderers.front()->SortingOrder();
}

void SpriteDepthSorter::SetRendererSortingOrder(int order) {
    if (!sortingGroup && _renderers.empty()) return;
    // The signal goes out before the order is written, so a handler that asks for the current
    // order still gets the old one.
    if (order != RendererSortingOrder()) OnChangeSortingOrder.Emit(order);
    if (sortingGroup) return sortingGroup->SetSortingOrder(order);
    for (const auto& renderer : _renderers) renderer->SetSortingOrder(order);
}

Vec2 SpriteDepthSorter::AsPoint() const {
    return sortType == SortType::Point ? SortingPoint1() : (SortingPoint1() + SortingPoint2()) / 2.0F;
}

float SpriteDepthSorter::SortingLineCenterHeight() const {
    if (sortType == SortType::Point) Log::Error("calling line center height on point type");
    return AsPoint().y;
}

Vec2 SpriteDepthSorter::Direction() const {
    return IsLeftBottomDirection() ? -DirectionToRightTop : -DirectionToLeftTop;
}

std::optional<float> SpriteDepthSorter::DepthOf(Vec2 point) const {
    // The base line runs parallel to the sprite's own line, and the distance is measured along the
    // other floor axis. For a line that falls to the right, the point (0, 0) has its foot near
    // (-43.3, -25) and a depth of about 2500; (0, 10) gets about 3600 and so lies further back.
    const Vec2 baseDirection = IsLeftBottomDirection() ? DirectionToLeftTop : DirectionToRightTop;
    const auto foot = IsometricMath::GetLineIntersection({point, 0}, {Direction(), 0}, {CoordinationStartPoint, 0},
                                                         {baseDirection, 0});
    if (!foot) return std::nullopt;
    return glm::dot(point - Vec2(*foot), point - Vec2(*foot));
}

int SpriteDepthSorter::CompareIsoSorters(const SpriteDepthSorter& a, const SpriteDepthSorter& b) {
    const bool isALine = a.sortType == SortType::Line;
    const bool isBLine = b.sortType == SortType::Line;
    if (isALine && isBLine) return CompareLineAndLine(a, b);
    // The helper answers for the point, so the sign is turned when the line is the first argument.
    if (isALine) return -ComparePointAndLine(b.SortingPoint1(), a);
    if (isBLine) return ComparePointAndLine(a.SortingPoint1(), b);
    return CompareHeights(a.SortingPoint1().y, b.SortingPoint1().y);
}

int SpriteDepthSorter::ComparePointAndLine(Vec2 point, const SpriteDepthSorter& line) {
    const Vec2 end1 = line.SortingPoint1();
    const Vec2 end2 = line.SortingPoint2();
    // Outside the line's height range the height alone decides; depth matters for a point between
    // the two ends.
    if (point.y > std::max(end1.y, end2.y)) return -1;
    if (point.y < std::min(end1.y, end2.y)) return 1;

    const auto pointDepth = line.DepthOf(point);
    const auto lineDepth = line.DepthOf(line.AsPoint());
    if (pointDepth && lineDepth) return *pointDepth > *lineDepth ? -1 : 1;

    // Reached when a depth has no intersection. The point is in front if it lies under the line:
    // with ends (0, 0) and (20, 10), the line is at 2.5 for x = 5, so a point at height 4 is
    // behind.
    const float slope = (end2.y - end1.y) / (end2.x - end1.x);
    return point.y < slope * point.x + (end1.y - slope * end1.x) ? 1 : -1;
}

int SpriteDepthSorter::CompareLineAndLine(const SpriteDepthSorter& a, const SpriteDepthSorter& b) {
    // 0 when the first line's two ends disagree about the second line.
    const auto verdict = [](const SpriteDepthSorter& ends, const SpriteDepthSorter& line) {
        // Each comparison is 1 or -1, so two that agree add up to 2 or -2 and halve to a verdict,
        // and two that differ cancel out.
        return (ComparePointAndLine(ends.SortingPoint1(), line) + ComparePointAndLine(ends.SortingPoint2(), line)) / 2;
    };
    const int byA = verdict(a, b);
    const int byB = -verdict(b, a);
    // A sum of 0 means that both verdicts are undecided or that they contradict each other.
    // Otherwise the decided one counts, with `a`'s taken first.
    if (byA + byB != 0) return byA != 0 ? byA : byB;

    if (byA == 0 && a.Direction() == b.Direction()) {
        const auto depthA = a.DepthOf(a.AsPoint());
        // Both depths are measured by `a`, so that they refer to the same base line and can be
        // compared.
        const auto depthB = a.DepthOf(b.AsPoint());
        if (depthA && depthB) return *depthA < *depthB ? 1 : -1;
    }
    return CompareHeights(a.SortingLineCenterHeight(), b.SortingLineCenterHeight());
}

} // namespace velmora
