/*
 * Puts an item's sprite back to its local origin, white tint, default layer and order 0 whenever
 * it is respawned.
 */
#include "game/hotel/units/StockItem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(StockItem);

void StockItem::OnRespawn() {
    itemSprite->GetTransform().SetLocalPosition(Vec3(0));
    itemSprite->SetColor(Color::White());
    itemSprite->SetSortingLayer(SortingLayer::Default);
    itemSprite->SetSortingOrder(0);
}

} // namespace velmora
