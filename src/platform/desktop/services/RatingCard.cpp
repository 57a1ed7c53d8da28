/*
 * Shows a dialog with stars and saves the rating when it is accepted. The request step has nothing
 * to prepare and posts success.
 */
#include "platform/desktop/services/RatingCard.h"

#include "platform/desktop/overlays/Dialog.h"
#include "platform/desktop/overlays/RatingStars.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {

void RatingCard::RequestFlow(Answer<ServiceError> answer) {
    Answers::Post(std::move(answer), ServiceError());
}

void RatingCard::LaunchFlow(Answer<ServiceError> answer) {
    // The callback ignores its argument, so a declined card is answered without an error too.
    Dialog& card = Dialog::Show("RatingCard", [answer](bool) { answer(std::nullopt); });
    // The path is copied into the handler, which therefore needs nothing from the `RatingCard`.
    card.OnAccepted.Connect(card, [file = _file, stars = card.GetComponentInChildren<RatingStars>()] {
        LocalFiles::TryWriteJson(file, {{"stars", stars->Rating()}});
    });
}

} // namespace velmora
