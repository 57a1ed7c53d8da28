/*
 * Turns a press on a star into a rating and redraws the whole row from that number.
 */
#include "platform/desktop/overlays/RatingStars.h"

#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RatingStars);

void RatingStars::OnWake() {
    // Index i is captured by value: the third star gives 3, and SetRating then lights indices 0 to
    // 2.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->OnClick.Connect(*this, [this, i] { SetRating(i + 1); });
    SetRating(static_cast<int>(stars.size()));
}

void RatingStars::SetRating(int rating) {
    _rating = rating;
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->GetComponent<Image>()->SetSprite(i < rating ? litSprite : unlitSprite);
}

} // namespace velmora
