#pragma once

#include <boost/describe/enum.hpp>

#include <memory>
#include <span>
#include <vector>

namespace velmora {

class IsometricObject;

BOOST_DEFINE_ENUM_CLASS(IsometricSorterType, Default, JobSystem)

/// Gives the boxes of one frame their draw orders.
class IIsometricSorter {
public:
    using Objects = std::span<IsometricObject* const>;

    virtual ~IIsometricSorter() = default;
    virtual void SortIsometricObjects(Objects objects) = 0;
};

std::unique_ptr<IIsometricSorter> CreateSorter(IsometricSorterType type);

/// Numbers the objects from 0 by a depth-first search from those that have nothing behind them. An object that no
/// root reaches keeps its order.
class IsometricTopologySorter : public IIsometricSorter {
public:
    void SortIsometricObjects(Objects objects) final;

    const std::vector<IsometricObject*>& RootObjects() const { return _rootObjects; }

protected:
    /// Fills the objects' fronts and backs, and adds the roots.
    virtual void TopologySort(Objects objects, std::vector<IsometricObject*>& roots) = 0;

private:
    /// Keeps its own stack, so a long chain of fronts cannot overflow the real one.
    void InternalSearch(IsometricObject& root, std::uint64_t visit);

    std::vector<IsometricObject*> _rootObjects;
    std::vector<IsometricObject*> _sorted;
    std::vector<std::pair<IsometricObject*, std::size_t>> _trail;
};

/// Tests every pair. It is the reference for the faster sorter.
class IsometricDefaultSorter final : public IsometricTopologySorter {
    void TopologySort(Objects objects, std::vector<IsometricObject*>& roots) override;
};

} // namespace velmora
