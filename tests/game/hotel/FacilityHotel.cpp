/*
 * Builds a small hotel around one facility for tests to play through. Open starts a fresh world,
 * installs the tables, marks pads as paid and only then places a scene filled in from text
 * templates, with an optional second facility that stays locked. After that, tests send guests to
 * the facility, hand items to units and read what was earned. Open must come before the other
 * calls, since they look up objects in the placed scene.
 */
#include "FacilityHotel.h"

#include "engine/path/PathFollower.h"
#include "engine/path/PathGrid.h"
#include "game/effects/AnimalModel.h"
#include "game/effects/CostumeChanger.h"
#include "game/foundation/ResourceService.h"
#include "game/foundation/ServerTime.h"
#include "game/foundation/Translation.h"
#include "game/hotel/facilities/ItemHandling.h"
#include "game/hotel/money/BillStack.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/tables/FacilityRoomInfoTable.h"
#include "game/tables/RoomTable.h"

namespace velmora {
namespace {

// Filled in by fmt: doubled braces come out as single ones for YAML, single braces mark arguments.
// The {neighbour} argument stands right before the indent of the next entry; an empty text leaves
// the list intact, and Neighbour ends with a line break of its own.
constexpr char Scene[] = R"(
template: Prefabs/Hotel/Shell/Hotel
with: {{ stage: {stage} }}
children:
  - {{ template: Prefabs/Hotel/Shell/Corridor, with: {{ area: Area_0, cells: [[11, 2, 27, 3], [32, 5, 6, 2]] }} }}
  - {{ template: Prefabs/Hotel/Units/Player, cell: [8, 5] }}
  - template: Prefabs/Hotel/Rooms/Counter
    cell: [4, 6.6]
    with: {{ stage: {stage}, pad0: Foothold_4, pad1: Foothold_5, pad2: Foothold_9 }}
  - template: Prefabs/Hotel/Rooms/Warehouse
    cell: [12, 5]
    with:
      stage: {stage}
      racks: [{{ stock: {stock}, pad: }}, {{ stock: Soap, pad: }}{neighbourRack}]
      porters: [{{ id: Porter_0, pad: Foothold_13, upgrades: [] }}, {{ id: Porter_1, pad: Foothold_14, upgrades: [] }}]
  - template: Prefabs/Hotel/Rooms/{name}
    cell: [19, 5]
    with: {{ stage: {stage}, id: Facility_0, area: Area_Common, pad: Foothold_10, {more} }}
{neighbour}  - template: Prefabs/Hotel/Rooms/GuestRoom
    cell: [27, 5]
    with: {{ stage: {stage}, id: GuestRoom_0, area: Area_0 }}
  - template: Prefabs/Hotel/Rooms/RoomService
    cell: [32, 5]
    with: {{ stage: {stage}, items: [TunaCan, GreenTea, Dorayaki, AssortedFruit], pad: Foothold_25 }}
  - {{ template: Prefabs/Hotel/Pads/VipPad, cell: [8, 1], with: {{ room: GuestRoom_Vip }} }}
  - {{ name: Aside, cell: [9.5, 8] }}
  - {{ name: Arrival, cell: [24, 3] }}
)";

/// Far off the corridor: it never opens.
constexpr char Neighbour[] = R"(
  - template: Prefabs/Hotel/Rooms/{name}
    cell: [40, 5]
    with: {{ stage: {stage}, id: Facility_1, area: Area_Common, pad: {pad}, cleaner: Cleaner_1, cleanerPad: {pad} }}
)";

// Returns the template parameters that only some kinds take, inserted at {more} in Scene. The
// braces here are single because fmt doesn't parse the text of an argument again. An empty result
// leaves a comma at the end of the mapping, which YAML allows.
std::string MoreParameters(const std::string& name) {
    if (name == "Stall") return "sells: Takoyaki, workerPad: Foothold_15";
    if (name == "Restaurant") {
        return "dishes: [Rice, Soup, Mango], waiters: [{ id: Waiter_0, pad: Foothold_15, upgrades: [] }, "
               "{ id: Waiter_1, pad: Foothold_16, upgrades: [] }]";
    }
    const bool isSelfServing = name == "Bath" || name == "Grill" || name == "FishingSpot" || name == "Sunbed";
    return isSelfServing ? "upgrades: [Foothold_11, Foothold_12], cleaner: Cleaner_0, cleanerPad: Foothold_15" : "";
}

} // namespace

const std::vector<FacilityHotel::Kind>& FacilityHotel::AllKinds() {
    // Built once and kept for the whole run, so references to a kind stay valid across calls to
    // Open. Kinds listed by name alone take their stage and stock from the defaults of Kind.
    static const std::vector<Kind> kinds{{"Toilet"},
                                         {"VendingMachine", "Stage_001", "Beverage"},
                                         {"ShavedIce", "Stage_002", "IceBucket"},
                                         {"IceCream", "Stage_004", "IceCream"},
                                         {"PhotoBooth", "Stage_004", "PhotoFrame"},
                                         {"Bath", "Stage_001", "Towel"},
                                         {"Grill", "Stage_002", "Charcoal"},
                                         {"FishingSpot", "Stage_003", "FishingBucket"},
                                         {"Sunbed", "Stage_002", "Tube"},
                                         {"Stall"},
                                         {"Restaurant"}};
    return kinds;
}

const FacilityHotel::Kind& FacilityHotel::KindNamed(std::string_view name) {
    // The name must be one from AllKinds, because the result of the search is dereferenced
    // directly.
    return *std::ranges::find(AllKinds(), name, &Kind::name);
}

void FacilityHotel::Open(const Kind& kind, const std::vector<const char*>& paidPads, const Kind* lockedNeighbour) {
    RestartWorld();
    InstallTables();
    // A stall is entered in the tables under what it sells, matching the sells parameter in
    // MoreParameters.
    const std::string category = kind.name == "Stall" ? "Takoyaki" : kind.name;
    std::vector<FacilityRoomInfoRow> infos{{1, "Stage_001", category, 0, Charge}, {2, "Stage_001", "Warehouse"}};
    std::vector<RoomRow> rooms{{"0", "Stage_001", "GuestRoom_0", "GuestRoom", 1},
                               {"1", "Stage_001", "Facility_0", category, 1},
                               {"2", "Stage_001", "Warehouse_0", "Warehouse", 1}};
    std::string neighbour;
    std::string neighbourRack;
    // The neighbour needs its table rows, its place in the scene and a rack for its stock in the
    // warehouse, so all are added together. Without one, both texts stay empty.
    if (lockedNeighbour) {
        infos.push_back({3, "Stage_001", lockedNeighbour->name, 0, Charge});
        rooms.push_back({"3", "Stage_001", "Facility_1", lockedNeighbour->name, 1});
        neighbour = fmt::format(Neighbour, fmt::arg("name", lockedNeighbour->name), fmt::arg("stage", kind.stage),
                                fmt::arg("pad", NeighbourPad));
        neighbourRack = fmt::format(", {{ stock: {}, pad: }}", lockedNeighbour->stock);
    }
    FacilityRoomInfoTable::Install(infos);
    RoomTable::Install(rooms);
    // A fixed date makes server time the same in each run.
    ServerTime::Sync(DateTime(2030, 1, 1));
    // Payments are recorded before the scene is placed, so the pads are created with them already
    // known.
    for (const char* pad : paidPads) MarkPaid(pad);

    // The hotel's name and the pads' labels are shown in the pictures.
    Translation::SetLocale(Translation::ISOCode::Default);
    Place(fmt::format(Scene, fmt::arg("name", kind.name), fmt::arg("stage", kind.stage), fmt::arg("stock", kind.stock),
                      fmt::arg("more", MoreParameters(kind.name)), fmt::arg("neighbour", neighbour),
                      fmt::arg("neighbourRack", neighbourRack)));
    Step(10);
    // Scanned after placing and stepping, so that the grid reflects the objects of this scene.
    PathGrid::Active()->Scan();
    // Open may be called repeatedly in one test, so the count of guests starts over with each
    // hotel.
    _guestsGone = 0;
}

std::int64_t FacilityHotel::Earned() {
    return First<BillStack>().TotalAmount();
}

// Gives the items one after another in the order listed, so the last one is handed over last. The
// loop variable is a std::string because the path is joined to it with a plus sign.
void FacilityHotel::Hand(const AnimalUnit& unit, std::initializer_list<const char*> items) {
    for (const std::string item : items)
        ItemHandling::Give(Assets().Load<Template>("Prefabs/Hotel/Items/" + item), unit.GetTransform(),
                           *unit.GetCarrySlot());
}

// Creates a guest at the Arrival marker and sends it to the facility. It is moved there before
// OnInit and the visit, so its way starts from the marker. OnExit is set before the visit begins,
// so a departure can't be missed; it captures this, so the hotel must outlive the guest.
Ref<GuestUnit> FacilityHotel::SendGuest() {
    static const std::vector<std::string> skins{"Cat_Ginger", "Cat_Calico", "Cat_Tabby", "Cat_Siamese"};
    const auto guest = ResourceService::Instantiate<GuestUnit>("Prefabs/Common/AnimalUnit/GuestUnit", TheStage());
    // A random skin varies the guests' looks.
    guest->GetAnimalModel().GetCostumeChanger().ChangeSkin(Random().Pick(skins));
    guest->GetPathFollower().Teleport(TheStage().Object().Find("Arrival")->GetTransform().Position());
    guest->OnInit(TheStage());
    guest->OnExit = [this] { ++_guestsGone; };
    guest->VisitFacilityRoom(TheRoom());
    return guest;
}

} // namespace velmora
