/*
 * Fills the shop's grids from the table and carries a tap through to its purchase. While the popup
 * is enabled, a new avatar item, a currency change or a new day rebuilds the grids, which also
 * renews the buttons' actions. A tap passes the double-tap guard, finds its row by id and branches
 * on the price type. Gems and free daily products settle at once, while the store and the ads
 * answer through callbacks that may outlive the popup. Completed purchases meet in FinishPurchase.
 */
#include "game/screens/shop/ShopPopup.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameManager.h"
#include "game/foundation/SceneExtends.h"
#include "game/progression/RewardSystem.h"
#include "game/save/UserData.h"
#include "game/screens/shop/ShopProductElement.h"
#include "game/services/AdManager.h"
#include "game/services/CloudManager.h"
#include "game/services/IAPManager.h"
#include "game/services/RemoteConfigManager.h"
#include "game/tables/RewardTable.h"
#include "game/tables/ShopTable.h"
#include "game/tables/StageInfoTable.h"
#include "game/widgets/CommonButton.h"
#include "game/widgets/CurrencyDisplayGroup.h"

namespace velmora {
namespace {

// The slide-up target starts this far below its resting place at 0.
constexpr float SlideDistance = 50;
constexpr float SlideSeconds = 0.25F;

UserProfileData& Profile() {
    return UserData::GetFromMain<UserProfileData>();
}

bool HasAdTickets() {
    return UserData::GetCurrencyProvider(CurrencyType::AdTicket).GetAmount() > 0;
}

// Searches the rows after the first, so a player whose highest stage is the first row gets false,
// and one on the second or a later row gets true. The table must hold at least one row for
// std::next to be valid.
bool HasReachedSecondHotel() {
    const StageInfoTable& stages = StageInfoTable::Instance();
    return std::ranges::any_of(std::next(stages.begin()), stages.end(),
                               [](const StageInfoRow& stage) { return stage.Id == UserData::Main().HighestStageId(); });
}

// The order of the tests matters. Visibility and the purchase limit come before the reviewer test
// and so bind reviewers too, while the conditions on single products come after it. A
// PurchaseLimit of 0 means no limit; with a limit of 1, one purchase takes the row off the list.
// Rows not sold as IAP need only be visible.
bool IsListed(const ShopRow& row) {
    if (!row.IsVisible) return false;
    if (row.PriceType != PriceType::IAP) return true;
    if (row.PurchaseLimit != 0 && Profile().GetPurchased(row.Id) >= row.PurchaseLimit) return false;

    // A store's reviewer must be able to see every product.
    if (RemoteConfigManager::Instance().IsReviewer()) return true;
    // Starter2 stays hidden until Starter1 has been bought at least once.
    if (row.Id == Consts::ShopId_Package_Starter2) return Profile().GetPurchased(Consts::ShopId_Package_Starter1) > 0;
    // The Christmas costume pack waits for the second stage row; other ids are listed without a
    // condition.
    return row.Id != Consts::ShopId_CostumePack_Christmas || HasReachedSecondHotel();
}

// Lower-cases the ad id, so "Shop_Daily" becomes "shop_daily". The cast to unsigned char is needed
// because std::tolower is undefined for negative values.
std::string AdPlacementOf(const ShopRow& product) {
    std::string placement = product.AdId;
    for (char& letter : placement) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return placement;
}

// The particles start from `from`, the world position the cell had when it was tapped.
void Grant(const ShopRow& product, Vec3 from) {
    RewardSystem::ReceiveWithParticles(RewardTable::Instance().GetDataById(product.RewardId).Reward, from);
}

/// The store and the ads answer late, when the shop may be gone.
void FinishPurchase(const Ref<ShopPopup>& shop) {
    // Only the refresh depends on the popup. The conflict check below runs even when the shop has
    // closed, since the purchase stands either way.
    if (shop && shop->Object().IsActive()) shop->RefreshContent();
    CloudManager::Instance()->CheckConflict(true);
}

} // namespace

VELMORA_COMPONENT(ShopPopup);

void ShopPopup::OnEnable() {
    FullScreenPopup::OnEnable();
    if (slideUpTarget) {
        slideUpTarget->SetAnchoredY(-SlideDistance);
        // OutBack carries the target slightly past 0 before it settles there.
        Tweens::AnchoredMoveY(*slideUpTarget, 0, SlideSeconds).SetEase(Ease::OutBack);
    }
    ShowCurrencies();

    // Each connection made here has its counterpart in OnDisable. A new one needs the same, or the
    // closed popup would go on being refreshed.
    UserData::GetFromMain<UserGrowthData>().OnAcquireAvatarItem.Connect(*this, &ShopPopup::RefreshContent);
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Connect(*this, &ShopPopup::OnChangeCurrency);
    GameManager::Instance()->OnDayChanged.Connect(*this, &ShopPopup::RefreshContent);
    RefreshContent();
    // Comes after the grids are filled, so that the start is that of the new content.
    scrollView->ScrollToStart();
}

void ShopPopup::OnDisable() {
    currencyDisplayGroup->Hide();
    FullScreenPopup::OnDisable();
    UserData::GetFromMain<UserGrowthData>().OnAcquireAvatarItem.Disconnect(*this);
    UserData::GetFromMain<UserCurrencyData>().OnChangeCurrency.Disconnect(*this);
    // The game manager may already be gone when the popup is disabled, as during teardown, so it
    // is tested first.
    if (const auto game = GameManager::Instance()) game->OnDayChanged.Disconnect(*this);
}

// Records whether tickets are on display, so that OnChangeCurrency can tell when the row of
// currencies has to be rebuilt.
void ShopPopup::ShowCurrencies() {
    using enum CurrencyType;
    _showsAdTickets = HasAdTickets();
    if (_showsAdTickets)
        currencyDisplayGroup->Show({Cash, Gem, FishToken, AdTicket});
    else
        currencyDisplayGroup->Show({Cash, Gem, FishToken});
}

void ShopPopup::OnChangeCurrency() {
    // Tickets are added on the first change that leaves the player with some, but are not taken
    // away again: going from 1 to 0 keeps the display until the popup is next enabled.
    if (!_showsAdTickets && HasAdTickets()) ShowCurrencies();
    RefreshContent();
}

void ShopPopup::RefreshContent() {
    for (const ShopGridLayout& grid : shopGridLayouts) RefreshGrid(grid);
}

void ShopPopup::RefreshGrid(const ShopGridLayout& grid) {
    std::vector<ProductElementData> products;
    for (const ShopRow& row : ShopTable::Instance())
        if (row.ShopCategory == grid.Category && IsListed(row)) products.push_back(ProductElementData::Of(row));

    // Hides the package group when none of its listed packages can be bought. An empty list counts
    // as well, because any_of is false for it.
    if (grid.Category == ShopCategory::Package)
        grid.ShopGridElementGroup->Object().SetActive(std::ranges::any_of(products, &ProductElementData::CanPurchase));

    // The action copies the id because `product` belongs to this refresh's data, which is gone by
    // the time of a tap. A product that cannot be bought gets an empty action, which clears the
    // one left by an earlier refresh.
    grid.ShopGridElementGroup->RefreshContent(products, [this](ShopProductElement& cell, const auto& product) {
        CommonButton::Action buy;
        if (product.CanPurchase) buy = [this, &cell, id = product.Id] { OnClickElementButton(cell, id); };
        cell.GetButton().SetOnClickAction(std::move(buy));
    });
}

// The pointer leads into shopGridLayouts, so it holds only as long as that vector is not changed.
const ShopPopup::ShopGridLayout* ShopPopup::GetShopGridLayoutByCategory(ShopCategory category) const {
    const auto grid = std::ranges::find(shopGridLayouts, category, &ShopGridLayout::Category);
    return grid == shopGridLayouts.end() ? nullptr : &*grid;
}

// Ends without scrolling when the category has no grid.
Routine ShopPopup::ScrollToCategory(ShopCategory category) {
    if (const ShopGridLayout* grid = GetShopGridLayoutByCategory(category))
        co_await CommonExtends::ScrollToRoutine(scrollView, RectTransform::Of(*grid->ShopGridElementGroup));
}

void ShopPopup::OnClickElementButton(ShopProductElement& element, const std::string& productId) {
    if (!_doubleTapGuard.TakesTap()) return;

    // Looked up before anything else because `productId` lives in the button's action, which the
    // ad branch and any refresh replace. The row belongs to the table and outlasts both.
    const ShopRow& product = ShopTable::Instance().GetDataById(productId);
    // Read now, since an ad may end after the cell has moved or gone.
    const Vec3 from = RectTransform::Of(element).WorldPosition();
    switch (product.PriceType) {
    case PriceType::Gem: return BuyWithGems(product, from);
    case PriceType::IAP: return BuyInStore(product);
    case PriceType::Ads:
        // An ad may take a while to start. The refresh that follows its outcome gives the button its action back.
        element.GetButton().SetOnClickAction({});
        return TakeDailyProduct(product, from);
    }
}

void ShopPopup::BuyWithGems(const ShopRow& product, Vec3 from) {
    const CurrencyProvider gems = UserData::GetCurrencyProvider(CurrencyType::Gem);
    // Too few gems end the purchase with nothing spent and nothing granted.
    if (gems.GetAmount() < product.Price) return;
    gems.Consume(product.Price);
    Grant(product, from);
    FinishPurchase(*this);
}

// Grants nothing itself. It passes the request to the store, and its callback only refreshes the
// shop and checks the cloud save.
void ShopPopup::BuyInStore(const ShopRow& product) {
    IAPManager::Instance()->RequestPurchase(product.StoreProductId.AndroidId,
                                            [shop = Ref(*this)] { FinishPurchase(shop); });
}

// Uses up the free receipts first and the ads after them. With one free receipt and two ads, the
// first tap grants at once and the next two each show an ad.
void ShopPopup::TakeDailyProduct(const ShopRow& product, Vec3 from) {
    if (Profile().HasDailyFreeRewardCount(product.Id)) {
        Grant(product, from);
        // Counted before FinishPurchase, whose refresh reads the count to choose the cell's price
        // and state.
        Profile().AddDailyRewardsReceived(product.Id);
        return FinishPurchase(*this);
    }
    if (!Profile().HasDailyAdsWatchCount(product.Id)) return;

    // Holds its own copy of the row and the position, so an earned reward is granted and counted
    // even when the shop has closed in the meantime.
    const auto onOutcome = [shop = Ref(*this), product, from](bool isEarned) {
        if (isEarned) {
            Grant(product, from);
            Profile().AddDailyAdsWatched(product.Id);
            FinishPurchase(shop);
        } else if (shop && shop->Object().IsActive()) {
            // Nothing was bought, so the cloud check is left out and the refresh only restores the
            // button.
            shop->RefreshContent();
        }
    };
    AdManager::Instance()->ShowRewardedAd(product.AdId, AdPlacementOf(product), onOutcome);
}

} // namespace velmora
