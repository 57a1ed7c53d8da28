#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A row of stars, of which the first few are shown.
class GradeStar final : public Component {
public:
    void SetStarsCount(int count);

private:
    std::vector<Ref<SceneObject>> gradeStars;

    BOOST_DESCRIBE_CLASS(GradeStar, (Component), (), (), (gradeStars))
};

} // namespace velmora
