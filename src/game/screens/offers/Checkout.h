#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

class CommonButton;
class PopupBase;

/// The ways to take what a popup offers. Each closes the popup, calling `grant` where it takes one, and does so once
/// however fast the player taps: from the moment that one is under way the popup is busy, and all of them do nothing.
namespace Checkout {

void TakeForFree(PopupBase& popup, const std::function<void()>& grant);

/// With too few gems it spends nothing, sends `EventOnClickGemNotEnough` and leaves the popup open.
void PayGems(PopupBase& popup, int price, const std::function<void()>& grant);

/// Whether the buttons hidden while an ad plays come back when the popup closes for an earned reward.
enum class AfterAnEarnedAd { ShowButtons, KeepButtonsHidden };

/// The popup cannot be closed until the ad has ended, and stays open when its reward was not earned. The buttons
/// are hidden while the ad plays, and shown again when it ends unearned; after an earned one, as `after` says.
void WatchAd(PopupBase& popup, std::string adName, const std::string& adFrom, std::function<void()> grant,
             std::vector<Ref<CommonButton>> hiddenButtons = {}, AfterAnEarnedAd after = AfterAnEarnedAd::ShowButtons);

/// For a popup whose rewards are handed over as it closes: closes it, with `hiddenButtons` gone from the moment of the
/// tap.
void Claim(PopupBase& popup, std::span<const Ref<CommonButton>> hiddenButtons = {});

/// Shows or hides those of `buttons` that are still there.
void ShowButtons(std::span<const Ref<CommonButton>> buttons, bool show);

/// The store itself grants and presents the product; the popup closes after that.
void Purchase(PopupBase& popup, const std::string& productId, std::function<void()> onCompleted = {});

/// In the player's money. Empty for a product that the store does not know.
std::string GetStorePrice(const std::string& productId);

} // namespace Checkout
} // namespace velmora
