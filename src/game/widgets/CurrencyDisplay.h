#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/save/RewardResult.h"

#include <optional>

namespace velmora {

class Image;
class Template;
class Text;
struct Sprite;

/// A counter that shows what the player has, less what is still in flight, and that rewards fly into.
class CurrencyDisplay : public Component {
public:
    /// Also shows the currency's icon and amount at once. The stage matters only to cash.
    void SetCurrency(CurrencyType type, std::string stageId);

    /// The saved amount less the frozen one.
    virtual std::int64_t GetCurrentAmount() const;
    /// What the save holds, landed or not.
    std::int64_t SavedAmount() const;
    /// The amount as the player reads it now.
    std::string ShownText() const;

    /// Shows the current amount at once. The next frame goes on easing from where it was.
    void UpdateDisplay();

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    /// Each icon hands its share to the callback as it lands. A counter that is hidden, now or on the way, hands over
    /// the rest at once.
    void ShowParticles(const RewardResult& rewardResult, Vec3 from,
                       std::function<void(std::int64_t)> onParticleArrived);

protected:
    void OnEnable() override { _shownAmount.reset(); }
    void OnDisable() override;

    virtual void ShowAmount(std::int64_t amount);

    Ref<Text> amountText;

private:
    struct Burst {
        void Deliver(std::int64_t share);

        std::int64_t undelivered;
        std::function<void(std::int64_t)> onParticleArrived;
    };

    void OnUpdate() override;
    Routine ShowParticlesRoutine(std::shared_ptr<Burst> burst, Vec3 from);
    void LaunchParticle(std::shared_ptr<Burst> burst, std::int64_t share, Vec3 from);
    void BumpIcon();

    Ref<Image> iconImage;
    Asset<Template> particlePrefab;

    CurrencyType _currencyType{};
    std::string _stageId;
    std::string _containerKey;
    double _displayAmount = 0;
    std::optional<std::int64_t> _shownAmount;
    std::vector<std::shared_ptr<Burst>> _bursts;

    BOOST_DESCRIBE_CLASS(CurrencyDisplay, (Component), (), (amountText), (iconImage, particlePrefab))
};

} // namespace velmora
