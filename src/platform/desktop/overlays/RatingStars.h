#pragma once

#include "engine/scene/Asset.h"
#include "platform/desktop/overlays/Overlay.h"

namespace velmora {

struct Sprite;

/// A row of stars that is lit up to the one pressed last.
class RatingStars : public Component {
public:
    int Rating() const { return _rating; }

private:
    void OnWake() override;

    void SetRating(int rating);

    /// Each has an image.
    std::vector<Ref<OverlayButton>> stars;
    Asset<Sprite> litSprite;
    Asset<Sprite> unlitSprite;

    int _rating = 0;

    BOOST_DESCRIBE_CLASS(RatingStars, (Component), (), (), (stars, litSprite, unlitSprite))
};

} // namespace velmora
