#pragma once

#include "engine/scene/Asset.h"
#include "game/hotel/facilities/StockFacility.h"

namespace velmora {

class Animator;
class SpriteRenderer;
class Template;

/// A cubicle with a door, which uses paper.
class FacilityToilet final : public StockFacility {
public:
    using StockFacility::SetOutOfStock;
    void SetOutOfStock(bool isOutOfStock) override;

private:
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;
    Transform& StockInputTransform() const override { return *stockInputPlaceHolder; }

    /// Ends when the door has come to rest.
    Routine SwingDoorRoutine(bool isOpen);

    /// It gets "IsDoorOpen".
    Ref<Animator> animator;
    Ref<SpriteRenderer> toiletPaperHolder;
    Ref<Transform> unitOnToiletHolder;
    Ref<Transform> stockInputPlaceHolder;

    BOOST_DESCRIBE_CLASS(FacilityToilet, (StockFacility), (), (),
                         (animator, toiletPaperHolder, unitOnToiletHolder, stockInputPlaceHolder))
};

/// A machine that hands each guest one of its items.
class FacilityVendingMachine : public StockFacility {
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;

    Ref<Transform> itemSourcePoint;
    std::vector<Asset<Template>> singleItemPrefabs;

    BOOST_DESCRIBE_CLASS(FacilityVendingMachine, (StockFacility), (), (), (itemSourcePoint, singleItemPrefabs))
};

/// A vending machine whose tank shows whether there is ice left.
class FacilityShavedIceMachine final : public FacilityVendingMachine {
public:
    using StockFacility::SetOutOfStock;
    void SetOutOfStock(bool isOutOfStock) override;

private:
    Ref<SpriteRenderer> iceTankSprite;

    BOOST_DESCRIBE_CLASS(FacilityShavedIceMachine, (FacilityVendingMachine), (), (), (iceTankSprite))
};

/// A booth that a guest leaves with a photo.
class FacilityPhotoBooth final : public StockFacility {
    Routine AnimateOnUseRoutine(Ref<GuestUnit> guest) override;

    Ref<Transform> itemSourcePoint;
    Ref<Transform> unitInBoothPoint;
    Asset<Template> itemPrefab;

    BOOST_DESCRIBE_CLASS(FacilityPhotoBooth, (StockFacility), (), (), (itemSourcePoint, unitInBoothPoint, itemPrefab))
};

} // namespace velmora
