/*
 * Shows one room design with its picture, Exp and optional price, and passes its button clicks on
 * as signals, so its owner decides what a click does. SetSelected only changes the card's looks.
 */
#include "game/screens/level_up/RoomDesignCardButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/ResourceService.h"
#include "game/screens/offers/GemPriceText.h"
#include "game/tables/RoomInfoTable.h"
#include "game/widgets/CommonButton.h"

namespace velmora {

VELMORA_COMPONENT(RoomDesignCardButton);

namespace {

constexpr float SqueezedScale = 0.95F;

} // namespace

void RoomDesignCardButton::OnWake() {
    roomPreviewButton->OnClickButton.Connect(*this, [this] { OnClickRoomPreviewButton.Emit(); });
    selectButton->OnClickButton.Connect(*this, [this] { OnClickSelectButton.Emit(); });
    // Cards without an ad button leave this reference empty, and their ad signal is never raised.
    if (adButton) adButton->OnClickButton.Connect(*this, [this] { OnClickAdButton.Emit(); });
}

void RoomDesignCardButton::Init(const RoomInfoRow& design) {
    roomImage->SetSprite(ResourceService::LoadAsset<Sprite>(design.LayerSpritePath));
    expText->SetText(Format("<size=80%>+</size>{0}", design.Exp));
    if (priceText) priceText->SetPrice(design.GemPrice);
}

void RoomDesignCardButton::SetSelected(bool isSelected) {
    selected->Object().SetActive(isSelected);

    Transform& background = roomBackgroundImage->GetTransform();
    // Earlier tweens end before new ones start, so quick changes of selection do not leave two of
    // them driving the same colour or scale.
    Tweens::Kill(*roomBackgroundImage);
    Tweens::Kill(background, true);
    Tweens::Kill(GetTransform(), true);
    Tweens::Tint(*roomBackgroundImage, isSelected ? selectedBackgroundColor : deselectedBackgroundColor, 0.02F);
    // A deselected card only changes its tint; the bounce below is for the chosen one.
    if (!isSelected) return;

    // Starts at 0.95 and springs to 1, with the background and the whole card on different curves.
    Tweens::Scale(background, 1, 0.5F).From(SqueezedScale).SetEase(Ease::OutBack);
    Tweens::ScaleY(GetTransform(), 1, 0.6F).From(SqueezedScale).SetEase(Ease::OutElastic);
}

} // namespace velmora
