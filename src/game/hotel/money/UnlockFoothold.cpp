/*
 * Runs a pad from its appearance through payment to its unlocking. Entering the zone starts
 * PayRoutine, which takes cash in instalments and books each on the record at once, frozen.
 * PutRoutine shows the instalment as a flying banknote, and OnBillLanded melts the amount and
 * redraws the progress. Once the record counts as paid for the eye too, it is told to unlock, and
 * its event starts UnlockRoutine, which hides the pad. OnInit has to come first, as the rest reads
 * `_record`.
 */
#include "game/hotel/money/UnlockFoothold.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/effects/AudioManager.h"
#include "game/effects/Particle.h"
#include "game/effects/ParticleManager.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/Consts.h"
#include "game/foundation/GlobalEvents.h"
#include "game/foundation/TranslationText.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/money/Bill.h"
#include "game/hotel/money/FootholdLabel.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/progression/UnlockConditionBehaviour.h"
#include "game/progression/UnlockConditionSystem.h"
#include "game/save/InterfaceExtends.h"
#include "game/save/UserData.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/tables/CurrencyTable.h"
#include "game/tables/FootholdTable.h"
#include "game/widgets/PopupManager.h"

namespace velmora {

VELMORA_COMPONENT(UnlockFoothold);

namespace {

constexpr float FocusDuration = 2;
constexpr float PayingScale = 1.1F;
constexpr float PulseScale = 1.07F;
constexpr float FillDuration = 0.1F;
constexpr float PopDuration = 0.4F;
constexpr float FadeDuration = 0.2F;

// With every frame that the player stands still, instalments grow and come faster.
constexpr float InstalmentDelay = 0.2F;
constexpr float HasteGain = 0.01F;
// Caps what is taken off the delay; the haste itself goes on growing.
constexpr float MaxHaste = 0.1F;
constexpr float FirstShareOfPrice = 0.02F;
constexpr float ShareGain = 0.001F;

// Ends whatever tween still runs on the transform, or two of them would pull its scale in
// different directions.
void ScaleAnew(Transform& transform, float scale, float duration) {
    Tweens::Kill(transform);
    Tweens::Scale(transform, scale, duration);
}

} // namespace

void UnlockFoothold::OnInit(Stage& stage) {
    Foothold::OnInit(stage);
    _record = stage.Record().GetUnlockFootholdDataById(idTag.Name);
    _isFootholdUnlock = _record->IsAlreadyFullPaid();
    // Set here already, so that IsUnlockable can answer before OnStart has run.
    _isPayUnlock = !payUnlockConditionBehaviour || payUnlockConditionBehaviour->IsUnlock();
}

std::int64_t UnlockFoothold::Price() const {
    return _record->Price();
}

std::int64_t UnlockFoothold::RemainingPrice() const {
    return _record->RemainingPrice();
}

void UnlockFoothold::OnEnable() {
    interactableZone->OnEnterZone.Connect(*this, &UnlockFoothold::OnEnterInteractableZone);
    interactableZone->OnExitZone.Connect(*this, &UnlockFoothold::OnExitInteractableZone);
}

void UnlockFoothold::OnDisable() {
    interactableZone->OnEnterZone.Disconnect(*this);
    interactableZone->OnExitZone.Disconnect(*this);
}

void UnlockFoothold::OnStart() {
    // A pad whose conditions are not met yet is hidden but still set up below, because
    // AppearRoutine only has to switch the root on. A pad paid for in an earlier session stays
    // hidden and connects to nothing.
    root->SetActive(IsUnlocked() && !_isFootholdUnlock);
    if (_isFootholdUnlock) return;

    ShowLabel();
    ShowProgress();
    SetUpPayCondition();
    if (unlockConditionBehaviour)
        unlockConditionBehaviour->OnUnlock.Connect(*this, &UnlockFoothold::OnConditionChanged);
    _record->OnUnlockFoothold.Connect(*this, &UnlockFoothold::OnRecordUnlocked);
}

void UnlockFoothold::ShowLabel() {
    const FootholdRow& row = FootholdLabel::RowOf(_stage->StageId(), idTag.Name);
    // Without an address the image keeps the sprite it has.
    if (const std::string icon = FootholdLabel::IconAddress(row); !icon.empty())
        iconImage->SetSprite(ResourceService::LoadAsset<Sprite>(icon));
    priceIcon->SetSprite(
        InterfaceExtends::LoadIconSprite(CurrencyTable::Instance().GetDataByCurrencyType(CurrencyType::Cash)));
    // Passed as a function, so that the name can be formed anew. It captures the row by reference,
    // which is sound only because the row lives in the table and not in this method.
    nameText->SetText({}, [&row](const std::string&) { return FootholdLabel::Name(row); });
}

void UnlockFoothold::ShowProgress() {
    Tweens::Kill(*fillImage);
    Tweens::Fill(*fillImage, _record->VisualFillAmount(), FillDuration);
    // The remaining price already leaves out banknotes still in the air. At a price of 100 with
    // two instalments of 20 on their way, the first landing shows 60.
    priceText->SetText(CommonExtends::GetLetterFormattedNumber(RemainingPrice()));
}

void UnlockFoothold::SetUpPayCondition() {
    ActivatePay(!payUnlockConditionBehaviour || payUnlockConditionBehaviour->IsUnlock());
    // A pad open for payment needs neither the condition text nor a listener.
    if (_isPayUnlock) return;

    const UnlockCondition& condition = *payUnlockConditionBehaviour->GetUnlockCondition();
    payConditionText->SetText({}, UnlockConditionSystem::GetConditionLanguageCodeFunc(condition));
    payUnlockConditionBehaviour->OnUnlock.Connect(*this, [this] { ActivatePay(true); });
}

void UnlockFoothold::ActivatePay(bool isActive) {
    _isPayUnlock = isActive;
    payGroup->SetActive(isActive);
    payConditionGroup->SetActive(!isActive);
}

void UnlockFoothold::OnConditionChanged() {
    // The check of the root keeps a repeated signal from playing the appearance again.
    if (IsUnlocked() && !_isFootholdUnlock && !root->IsActiveSelf()) StartRoutine(AppearRoutine());
}

Routine UnlockFoothold::AppearRoutine() {
    // Set before the root is switched on, since from then on the zone can report a player.
    _isOnInitTime = true;
    root->SetActive(true);
    Tweens::Scale(*canvas, 1, PopDuration).From(0.5F).SetEase(Ease::OutBack);
    Tweens::Fade(*canvasGroup, 1, FadeDuration).From(0.0F);
    co_await NextFrame();

    const Vec2 player = _stage->TryGetStageDriven<PlayerUnit>()->GetTransform().Position2D();
    // The camera moves only when the pad is too far from the player to be noticed.
    if (glm::distance(player, GetTransform().Position2D()) > Consts::FocusThresholdDistance)
        MainCamera::Instance()->FocusOnTarget(GetTransform(), true, FocusDuration);

    // A player who already stands here is reported by the next whole physics step, and pays only after stepping off
    // and on again.
    co_await WaitForFixedUpdate();
    co_await NextFrame();
    _isOnInitTime = false;
}

void UnlockFoothold::OnEnterInteractableZone(AnimalUnit& unit) {
    if (unit.IsPlayer() && _isPayUnlock && !_isOnInitTime && !_isUnlocking)
        _payRoutine = StartRoutine(PayRoutine(unit));
}

void UnlockFoothold::OnExitInteractableZone(AnimalUnit& unit) {
    if (!unit.IsPlayer() || !_isPayUnlock) return;
    // Only the paying stops. Banknotes on their way belong to the stage's routines and still land.
    _payRoutine.Stop();
    ScaleAnew(GetTransform(), 1, 0.2F);
}

// Pays while the player stands still and no popup is open. Moving or a popup only pauses it: the
// haste starts again from zero, but the share reached so far is kept until the player leaves the
// zone.
Routine UnlockFoothold::PayRoutine(Ref<AnimalUnit> player) {
    ScaleAnew(GetTransform(), PayingScale, 0.3F);
    float haste = 0;
    float shareOfPrice = FirstShareOfPrice;
    while (!_record->IsAlreadyFullPaid()) {
        if (player->IsRunning() || PopupManager::IsAnyOpenPopup()) {
            haste = 0;
        } else {
            if (_payDelay <= 0) PayInstalment(*player, shareOfPrice);
            // At 60 frames a second the first instalment is paid on frame 1 and the next on frame
            // 7. At full haste each frame takes about 0.117 off the delay of 0.2, so every second
            // frame pays.
            _payDelay -= Time::Delta() + std::min(haste, MaxHaste);
            haste += HasteGain;
            shareOfPrice += ShareGain;
        }
        co_await NextFrame();
    }
    ScaleAnew(GetTransform(), 1, 0.3F);
    // The last banknote is normally still in the air here, and then OnBillLanded does the
    // unlocking.
    UnlockIfAllLanded();
}

void UnlockFoothold::PayInstalment(const AnimalUnit& player, float shareOfPrice) {
    // Set even when there is no cash, so that an empty purse is asked again only after the delay.
    _payDelay = InstalmentDelay;
    const CurrencyProvider cash = UserData::GetCurrencyProvider(CurrencyType::Cash, _stage->StageId());
    if (cash.GetAmount() <= 0) return;

    const std::int64_t share = std::llrint(shareOfPrice * static_cast<float>(Price()));
    // Neither overpays nor overdraws. At a price of 1000 the first share is 20, and six frames of
    // standing still later it is 26; with only 15 left to pay, 15 is taken.
    const std::int64_t amount = std::min({share, RemainingPrice(), cash.GetAmount()});
    cash.Consume(amount);
    _record->PayToFoothold(amount);
    // Must be matched by a MeltAmount of the same amount, or UnlockRoutine would wait forever.
    _record->FreezeAmount(amount);
    // On the stage, so that the banknote lands whatever becomes of the pad's own routines.
    _stage->StartRoutine(PutRoutine(player.GetTransform().Position() + Vec3(0, 0.1F, 0), amount));
}

/// The banknote is only for show: the pad has its amount already.
Routine UnlockFoothold::PutRoutine(Vec3 from, std::int64_t amount) {
    Bill& bill = Bill::CreateLoose(from, 0);
    Transform& transform = bill.GetTransform();
    SpriteRenderer& picture = bill.GetSpriteRenderer();
    picture.SetSortingLayer(SortingLayer::Particle);

    // Scattered up to 0.2 around the middle of the pad, so that banknotes don't all land on one
    // point.
    const Vec2 landing = GetTransform().Position2D() + Random().InsideUnitCircle() * 0.2F;
    Tweens::Fade(picture, 1, 0.15F).From(0.0F);
    Tweens::Scale(transform, 1.2F, 0.2F);
    Tweens::Jump(transform, Vec3(landing, 0), Random().Range(0.7F, 0.8F), 1, 0.5F).SetEase(Ease::Flash);
    co_await NextFrame();
    co_await WaitForSeconds(0.2F);

    Tweens::Fade(picture, 0.8F, 0.18F);
    Tweens::Scale(transform, 0.8F, 0.2F);
    co_await WaitForSeconds(0.3F);

    Tweens::Scale(transform, 1.1F, 0.3F).SetEase(Ease::OutBack);
    Tweens::MoveY(transform, GetTransform().Position().y + 0.1F, 0.28F);
    Tweens::Fade(picture, 0, 0.3F);
    ResourceService::Destroy(bill, 0.2F);
    OnBillLanded(amount);
}

void UnlockFoothold::OnBillLanded(std::int64_t amount) {
    ParticleManager::Instance()
        ->ShowParticle("MoneySpread", GetTransform().Position())
        ->ParticleRendererModule()
        .SetMaterial(ResourceService::LoadAsset<ParticleMaterial>("Materials/MoneySpread_" + _stage->StageId()));
    AudioManager::PitchTriggerPlaySfx("BillFly", "Dollar_0", nullptr, AudioType::SfxDefault, 0.8F);
    // The pulse ends at the paying size, so it is played only while paying; after the player has
    // left it would leave the pad enlarged. It lasts until the next instalment is due, and the
    // delay may already be below zero.
    if (_payRoutine.IsRunning()) {
        Tweens::Kill(GetTransform());
        Tweens::Scale(GetTransform(), PayingScale, std::max(_payDelay, 0.0F)).From(PulseScale).SetEase(Ease::OutBack);
    }
    // Comes before the next two calls, which both read the record.
    _record->MeltAmount(amount);
    ShowProgress();
    UnlockIfAllLanded();
}

void UnlockFoothold::UnlockIfAllLanded() {
    if (!_isUnlocking && _record->IsAlreadyFullPaidForVisual()) _record->UnlockFoothold();
}

void UnlockFoothold::OnRecordUnlocked() {
    // Only the first signal counts; a later one would start the closing animation over.
    if (std::exchange(_isUnlocking, true)) return;
    // Ends paying and appearing. The banknotes run on the stage, so they survive this and can
    // still melt what UnlockRoutine waits for.
    StopAllRoutines();
    StartRoutine(UnlockRoutine());
}

Routine UnlockFoothold::UnlockRoutine() {
    co_await WaitUntil([this] { return _record->FreezedAmount() <= 0; });
    Tweens::Scale(*canvas, 0, PopDuration).SetEase(Ease::OutBack);
    Tweens::Fade(*canvasGroup, 0, FadeDuration);
    AudioManager::PlaySfx("PayFootholdComplete", nullptr, AudioType::SfxUI);
    LogUnlock();
    // Lets the pad finish shrinking before its root is switched off.
    co_await WaitForSeconds(PopDuration);
    OnUnlockFinish();
}

void UnlockFoothold::OnUnlockFinish() {
    // From now on OnConditionChanged can't bring the pad back.
    _isFootholdUnlock = true;
    root->SetActive(false);

    // The two events below are sent in the default stage only, even if a pad elsewhere has the
    // same id.
    if (_stage->StageId() != Consts::DefaultStageId) return;
    if (idTag.Name == Consts::FirstFeaturesUnlockFootholdId)
        GlobalEventSystem::SendMessage(EventUnlockFirstFeaturesFoothold{});
    if (idTag.Name == Consts::SecondFeaturesUnlockFootholdId)
        GlobalEventSystem::SendMessage(EventUnlockSecondFeaturesFoothold{});
}

void UnlockFoothold::LogUnlock() const {
    const double seconds = UserData::GetFromMain<UserTimeData>().PlaytimeSec();
    const auto& level = _stage->Record().GetFromStage<UserStageLevelData>();
    // The units are Korean for seconds and minutes: 90 seconds are logged as "90초 (1.5분)".
    Log::Info("{} Unlocked({}): {:.0f}초 ({:.1f}분) Lv.{} Exp {}", Object().Name(),
              FootholdLabel::Describe(FootholdLabel::RowOf(_stage->StageId(), idTag.Name)), seconds, seconds / 60,
              level.Level(), level.Exp());
}

} // namespace velmora
