#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/Tag.h"

namespace velmora {

/// Makes its object known to the tutorial under a tag, from its waking until it is destroyed.
class TutorialTarget final : public Component {
private:
    void OnWake() override;
    void OnDestroy() override;

    /// May be left out.
    SOTag targetTag;

    BOOST_DESCRIBE_CLASS(TutorialTarget, (Component), (), (), (targetTag))
};

/// The things that the tutorial can point at, by the names of their tags.
class SOTutorialTargetContainer : public Singleton<SOTutorialTargetContainer> {
public:
    /// Empty when nothing has registered under that name.
    Ref<TutorialTarget> GetTarget(std::string_view tagName) const;
    /// The newest registration of a tag wins.
    void AddTarget(const SOTag& tag, TutorialTarget& target) { _targets.insert_or_assign(tag.Name, target); }
    void RemoveTarget(const SOTag& tag) { _targets.erase(tag.Name); }

private:
    std::map<std::string, Ref<TutorialTarget>, std::less<>> _targets;
};

} // namespace velmora
