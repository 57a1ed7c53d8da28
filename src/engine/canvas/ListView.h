#pragma once

#include "engine/canvas/ScrollView.h"
#include "engine/scene/Asset.h"

#include <map>

namespace velmora {

class Template;

/// Tells a `ListView` what it lists.
class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;

    virtual int GetNumberOfCells() const = 0;
    virtual float GetCellViewSize(int dataIndex) const = 0;
    /// Takes a cell with `ListView::TakeCell` and fills it.
    virtual Component& GetCellView(int dataIndex) = 0;
};

/// A vertical scroll view that has objects only for the cells in sight, and reuses those that leave it.
class ListView final : public ScrollView {
public:
    void SetDelegate(Ref<ListViewDelegate> delegate) { _delegate = std::move(delegate); }

    /// Asks for the number and sizes of the cells again, and refills those in sight.
    void ReloadData();

    /// A spare cell of that kind, or a new one from the template.
    template <class T>
    T& TakeCell(const Asset<Template>& source, std::string_view kind = {}) {
        return *TakeCellObject(source, kind).GetComponent<T>();
    }

    /// Empty when the cell is out of sight.
    template <class T>
    Ref<T> VisibleCell(int dataIndex) const {
        const auto cell = _visible.find(dataIndex);
        return cell == _visible.end() ? Ref<T>() : cell->second->GetComponent<T>();
    }

    /// From the content's top to the cell's top; the index after the last gives the content's height.
    float CellOffset(int dataIndex) const;

protected:
    void OnWake() override;
    void OnLateUpdate() override;

private:
    struct Cell {
        Ref<SceneObject> object;
        const Template* source;
        std::string kind;
    };

    SceneObject& TakeCellObject(const Asset<Template>& source, std::string_view kind);
    void ShowCellsInSight();

    Ref<ListViewDelegate> _delegate;
    /// The top of each cell, then the bottom of the last.
    std::vector<float> _edges{0};
    std::vector<Cell> _cells;
    std::map<int, Ref<SceneObject>> _visible;

    BOOST_DESCRIBE_CLASS(ListView, (ScrollView), (), (), ())
};

} // namespace velmora
