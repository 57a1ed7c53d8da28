/*
 * Turns the relations between boxes into draw orders. A derived sorter fills in the fronts and
 * backs and names the roots; the shared search then walks from the roots through the fronts and
 * numbers what it reached. The default sorter here updates the neighbour lists in place and
 * compares every active pair, so its cost grows with the square of the number of boxes.
 */
#include "draw_order/IsometricSorter.h"

#include "draw_order/IsometricObject.h"
#include "draw_order/IsometricParallelJobSorter.h"
#include "engine/core/PerRun.h"

namespace velmora {
namespace {

/// Shared by all sorters, so that one never mistakes another's marks for its own.
struct SearchCounter {
    std::uint64_t count = 0;
};

void SetMember(IsometricObject::Neighbours& set, IsometricObject& object, bool isMember) {
    // The default sorter does not empty the lists between sorts, so this must neither add a
    // neighbour twice nor leave one whose relation has ended.
    const auto found = std::find(set.begin(), set.end(), &object);
    if (isMember && found == set.end()) set.emplace_back(object);
    if (!isMember && found != set.end()) set.erase(found);
}

} // namespace

std::unique_ptr<IIsometricSorter> CreateSorter(IsometricSorterType type) {
    if (type == IsometricSorterType::Default) return std::make_unique<IsometricDefaultSorter>();
    return std::make_unique<IsometricParallelJobSorter>();
}

void IsometricTopologySorter::SortIsometricObjects(Objects objects) {
    _rootObjects.clear();
    _sorted.clear();
    TopologySort(objects, _rootObjects);

    // A new number makes all earlier marks stale, so no pass is needed to reset them.
    const std::uint64_t visit = ++PerRun<SearchCounter>().count;
    for (IsometricObject* root : _rootObjects) InternalSearch(*root, visit);
    // Objects are finished after their fronts, so the list is read from its end. If C is in front
    // of B and B in front of A, it holds C, B, A, and A gets 0, B 1 and C 2.
    for (std::size_t order = 0; order < _sorted.size(); ++order)
        _sorted[_sorted.size() - 1 - order]->SetOrder(static_cast<int>(order));
}

void IsometricTopologySorter::InternalSearch(IsometricObject& root, std::uint64_t visit) {
    const auto enter = [&](IsometricObject* object) {
        // Marking on entry, not on finishing, lets the search end when fronts form a circle.
        if (object && std::exchange(object->_visit, visit) != visit) _trail.emplace_back(object, 0);
    };

    for (enter(&root); !_trail.empty();) {
        auto& [object, nextFront] = _trail.back();
        if (nextFront < object->Fronts.size()) {
            // Entering may grow the trail and move its entries, so the index is advanced before
            // the call and neither reference is used after it.
            enter(object->Fronts[nextFront++].Get());
        } else {
            _sorted.push_back(object);
            _trail.pop_back();
        }
    }
}

void IsometricDefaultSorter::TopologySort(Objects objects, std::vector<IsometricObject*>& roots) {
    for (auto front = objects.rbegin(); front != objects.rend(); ++front) {
        IsometricObject& object = **front;
        if (!object.Object().IsActive()) continue;

        for (auto back = objects.rbegin(); back != objects.rend(); ++back) {
            IsometricObject& other = **back;
            const bool isInFront = &other != &object && other.Object().IsActive() &&
                                   IsometricMath::IsPolygonsOverlap(object.Corners(), other.Corners()) &&
                                   IsometricMath::IsInFrontOf(object.Floors(), other.Floors());
            SetMember(other.Fronts, object, isInFront);
            SetMember(object.Backs, other, isInFront);
        }
        // A reference left empty by a destroyed object would otherwise keep this one from being a
        // root.
        std::erase(object.Backs, nullptr);
        if (object.Backs.empty()) roots.push_back(&object);
    }
}

} // namespace velmora
