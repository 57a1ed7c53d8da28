#pragma once

#include "game/foundation/CommonUtils.h"
#include "game/foundation/ResourceService.h"

namespace velmora {

/// An element of a list that shows one record.
template <class Data>
class ElementBehavior : public Component {
public:
    virtual void Refresh(const Data& /*elementData*/) {}

    BOOST_DESCRIBE_CLASS(ElementBehavior, (Component), (), (), ())
};

/// Keeps one element for each record of a list: element i always shows record i.
template <class Element>
class ElementGroupBehavior : public Component {
public:
    const std::vector<Ref<Element>>& ElementBehaviors() const { return _elementBehaviors; }

    /// Reuses the elements that it has, and adds or removes at the end. Each is given its record with `Refresh`, and
    /// then both go to `onRefresh`.
    template <std::ranges::random_access_range Records>
    void
    RefreshContent(const Records& datas,
                   const std::function<void(Element&, const std::ranges::range_value_t<Records>&)>& onRefresh = {}) {
        const auto bind = [&](DataUtil::DataStatus status, int index) {
            if (status == DataUtil::DataStatus::Remove) return RemoveLast();
            if (status == DataUtil::DataStatus::New)
                _elementBehaviors.push_back(ResourceService::Instantiate<Element>(elementPrefab, elementRoot));
            Element& element = *_elementBehaviors[index];
            element.Refresh(datas[index]);
            if (onRefresh) onRefresh(element, datas[index]);
        };
        DataUtil::Bind(static_cast<int>(_elementBehaviors.size()), static_cast<int>(std::ranges::size(datas)), bind);
    }

protected:
    Asset<Template> elementPrefab;
    Ref<SceneObject> elementRoot;

private:
    void RemoveLast() {
        ResourceService::Destroy(_elementBehaviors.back());
        _elementBehaviors.pop_back();
    }

    std::vector<Ref<Element>> _elementBehaviors;

    BOOST_DESCRIBE_CLASS(ElementGroupBehavior, (Component), (), (elementPrefab, elementRoot), ())
};

} // namespace velmora
