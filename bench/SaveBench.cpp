/*
 * Times saving a large game to a temporary folder. The data directory is set before the save is
 * loaded, then four stages are filled, and the loop saves the same data again and again. After it
 * come the last writes, the error check and the removal of the folder, in that order.
 */
#include "engine/core/PerRun.h"
#include "game/save/UserData.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>

namespace velmora {
namespace {

/// More of everything than the largest hotel has.
void FillHotel(UserStageData& stage) {
    // Four stages filled this way hold 480 footholds, and 16 facilities with 3 slots each make 192
    // stock entries.
    for (int i = 0; i < 120; ++i)
        stage.GetUnlockFootholdDataById(fmt::format("Foothold_{}", i))
            .SetEntity({fmt::format("Foothold_{}", i), 125'000});
    for (int i = 0; i < 16; ++i) {
        const std::string facility = fmt::format("FacilityRoom_{}", i);
        stage.GetOrCreateGuestRoomData(fmt::format("GuestRoom_{}", i), "GuestRoom").SetLevel(3);
        stage.GetOrCreateFacilityRoomData(facility, "Toilet").SetLevel(1);
        for (int slot = 0; slot < 3; ++slot) stage.GetOrCreateStockFacilityStateData(facility, slot).Restock(3, 3);
        stage.GetOrCreateUnitData(fmt::format("Cleaner_{}", i), "Cleaner").SetLevel(3);
        stage.SetBillStackAmount(fmt::format("BillStack_{}", i), 12'500);
        stage.UnlockArea(fmt::format("Area_{}", i));
    }
}

/// Serialises, encrypts and writes a save with four finished hotels. With `disk` 0 it measures only the game's thread,
/// which leaves the files to the writer.
void Save(benchmark::State& state) {
    const bool waitsForDisk = state.range(0) != 0;
    std::string folder = std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX";
    // `mkdtemp` replaces the six X's inside the string itself, so `folder` holds the real path
    // from here on.
    if (!mkdtemp(folder.data())) return state.SkipWithError("Cannot create a data directory");
    UserData::UseDataDirectory(folder);
    UserData::LoadData();
    for (int hotel = 1; hotel <= 4; ++hotel)
        FillHotel(UserData::Main().GetStageDataById(fmt::format("Stage_{:03}", hotel)));

    for ([[maybe_unused]] auto turn : state) {
        UserData::SaveData();
        if (waitsForDisk) UserData::WaitForWrites();
    }
    // With `disk` 0, writes may still be under way here. They have to end before the error is read
    // and the folder is removed.
    UserData::WaitForWrites();

    if (!UserData::LastWriteError().empty()) state.SkipWithError(UserData::LastWriteError().c_str());
    state.counters["bytes"] = static_cast<double>(UserData::Encrypt(UserData::Main()).size());
    EndRun();
    std::filesystem::remove_all(folder);
}
// CPU time would leave out the wait for the writer, which is what `disk` 1 is there to show.
BENCHMARK(Save)->ArgName("disk")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace velmora
