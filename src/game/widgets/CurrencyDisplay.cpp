/*
 * Shows an amount that eases towards the saved one less the frozen one, and sends reward particles
 * flying to its icon. ShowParticles splits a reward into shares, and each share is handed to the
 * callback as its particle lands. A Burst is shared by the routine, the particles in flight and
 * the _bursts list, and counts what is still owed. OnDisable pays out the rest, so a reward does
 * not depend on the counter staying visible.
 */
#include "game/widgets/CurrencyDisplay.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/CommonExtends.h"
#include "game/progression/FreezeContainer.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/tables/CurrencyTable.h"
#include "game/widgets/PopupManager.h"
#include "game/widgets/RewardParticle.h"

namespace velmora {

VELMORA_COMPONENT(CurrencyDisplay);

namespace {

/// The share of the remaining way that the counter covers each frame.
constexpr double EaseRate = 0.6;

constexpr std::int64_t MaxParticles = 10;
constexpr std::int64_t AmountPerParticle = 20;
constexpr float MinParticleDelay = 0.05F;
constexpr float FlightDuration = 0.8F;
constexpr float BumpScale = 1.2F;
constexpr float BumpDuration = 0.2F;

std::int64_t ParticleCount(std::int64_t amount) {
    // Up to 10 each unit gets its own particle. Above that, 15 gives 1, 100 gives 5 and 1000 is
    // capped at 10.
    return amount <= MaxParticles ? amount : std::clamp<std::int64_t>(amount / AmountPerParticle, 1, MaxParticles);
}

} // namespace

void CurrencyDisplay::Burst::Deliver(std::int64_t share) {
    // Particles may land after OnDisable has paid out the rest. If 100 flies in five shares and
    // two have landed, hiding delivers 60 and the three late landings do nothing.
    if (undelivered == 0) return;
    // Subtracted before the callback runs, so that a callback which hides the counter does not
    // have its own share paid again.
    undelivered -= share;
    if (onParticleArrived) onParticleArrived(share);
}

void CurrencyDisplay::SetCurrency(CurrencyType type, std::string stageId) {
    _currencyType = type;
    _stageId = std::move(stageId);
    _containerKey = FreezeContainer::GetKey(ItemType::Currency, FormatValue(type), _stageId);
    iconImage->SetSprite(InterfaceExtends::LoadIconSprite(CurrencyTable::Instance().GetDataByCurrencyType(type),
                                                          IconOutlineType::OutlineA, _stageId));
    UpdateDisplay();
}

std::int64_t CurrencyDisplay::GetCurrentAmount() const {
    return UserData::GetCurrencyProvider(_currencyType, _stageId).GetAmount() -
           FreezeContainer::GetFrozenAmount(_containerKey);
}

std::int64_t CurrencyDisplay::SavedAmount() const {
    return UserData::GetCurrencyProvider(_currencyType, _stageId).GetAmount();
}

std::string CurrencyDisplay::ShownText() const {
    return amountText->String();
}

void CurrencyDisplay::UpdateDisplay() {
    // Makes the next OnUpdate write the text again, whatever the eased amount is by then.
    _shownAmount.reset();
    ShowAmount(std::max<std::int64_t>(GetCurrentAmount(), 0));
}

void CurrencyDisplay::ShowAmount(std::int64_t amount) {
    amountText->SetText(CommonExtends::GetLetterFormattedNumber(amount));
}

void CurrencyDisplay::OnUpdate() {
    // From 0 towards 100 the counter passes 60, 84 and 93.6. The step is taken per frame, not per
    // second.
    _displayAmount += (static_cast<double>(GetCurrentAmount()) - _displayAmount) * EaseRate;
    const auto amount = std::max<std::int64_t>(std::llrint(_displayAmount), 0);
    // The text is rebuilt only when the rounded amount changes, or when _shownAmount was reset.
    if (std::exchange(_shownAmount, amount) != amount) ShowAmount(amount);
}

void CurrencyDisplay::OnDisable() {
    // The list is emptied before any callback runs, so a callback cannot change it during the
    // loop.
    for (const auto& burst : std::exchange(_bursts, {})) burst->Deliver(burst->undelivered);
}

void CurrencyDisplay::ShowParticles(const RewardResult& rewardResult, Vec3 from,
                                    std::function<void(std::int64_t)> onParticleArrived) {
    auto burst = std::make_shared<Burst>(Burst{rewardResult.Amount, std::move(onParticleArrived)});
    // An amount of zero never reaches the callback, because Deliver returns when nothing is owed.
    if (rewardResult.Amount <= 0 || !Object().IsActive()) return burst->Deliver(rewardResult.Amount);

    std::erase_if(_bursts, [](const auto& earlier) { return earlier->undelivered == 0; });
    _bursts.push_back(burst);
    StartRoutine(ShowParticlesRoutine(std::move(burst), from));
}

Routine CurrencyDisplay::ShowParticlesRoutine(std::shared_ptr<Burst> burst, Vec3 from) {
    // Read once up front, since undelivered falls as the first particles land while later ones are
    // still being launched.
    const std::int64_t amount = burst->undelivered;
    const std::int64_t count = ParticleCount(amount);
    // The fewer the particles, the wider they are spaced: 0.05 seconds for ten, 0.095 for one.
    const float delay = MinParticleDelay * (2 - static_cast<float>(count) / MaxParticles);

    for (std::int64_t index = 0; index < count; ++index) {
        // The last particle takes the remainder, so the shares add up: 47 flies as 23 and 24.
        LaunchParticle(burst, amount / count + (index == count - 1 ? amount % count : 0), from);
        co_await WaitForSeconds(delay);
    }
}

void CurrencyDisplay::LaunchParticle(std::shared_ptr<Burst> burst, std::int64_t share, Vec3 from) {
    // On the popup layer it is seen above the popup that it comes from.
    const auto particle =
        ResourceService::Instantiate<RewardParticle>(particlePrefab, PopupManager::Instance()->Root());
    particle->Init(iconImage->GetSprite(), from);
    particle->ShowAnimation(RectTransform::Of(*iconImage).WorldPosition(), FlightDuration,
                            [display = Ref(*this), burst = std::move(burst), share] {
                                burst->Deliver(share);
                                AudioManager::PitchTriggerPlaySfx("CurrencyParticle", "CurrencyPopLow", nullptr,
                                                                  AudioType::SfxUI);
                                // The counter may be gone by the time the particle lands; the
                                // share is delivered all the same, as the closure keeps the burst.
                                if (display) display->BumpIcon();
                            });
}

void CurrencyDisplay::BumpIcon() {
    // Landings can follow each other faster than a bump lasts, so the earlier bump is dropped and
    // a new one starts.
    Tweens::Kill(iconImage->GetTransform());
    Tweens::Scale(iconImage->GetTransform(), 1, BumpDuration).From(BumpScale);
}

} // namespace velmora
