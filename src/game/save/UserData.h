#pragma once

#include "game/save/SaveDisk.h"
#include "game/save/UserDataSummary.h"
#include "game/save/UserMainData.h"

#include <filesystem>

namespace velmora {

/// The player's save: the current tree of records, and its way to and from the file.
namespace UserData {

/// A new player's tree until `LoadData` has run. No tree or record is freed before the run ends, so a scene that still
/// holds the records from before an import or a prestige does no harm.
UserMainData& Main();

template <class T>
T& GetFromMain() {
    return Main().GetFromMain<T>();
}

/// The current stage's `UserStageLevelData` or `UserCurrencyData`.
template <class T>
T& GetFromStage() {
    return Main().CurrentStage().GetFromStage<T>();
}

/// Cash belongs to a stage, by default the current one. Every other currency is player-wide.
CurrencyProvider GetCurrencyProvider(CurrencyType type, std::string_view stageId = {});

/// Keeps the save in the folder; without this call it stays in memory. Throws, with a message for the player, when
/// another game is using the folder, so call it before anything else is written there. Nothing is saved until a load
/// has succeeded. The disk work is done in the background.
void UseDataDirectory(const std::filesystem::path& folder);
void UseDisk(std::unique_ptr<SaveDisk> disk, SaveWrites writes = SaveWrites::InBackground);

/// For runs faster than real time: `SaveIfDirty` writes at most once in so many seconds of the frame clock.
void SetMinWriteInterval(double seconds);

/// Loads the save, or the backup when only that exists, or else keeps the current tree; then writes both files and
/// waits for them. A text that had to be mended, or that a later version wrote, is first kept as it was read, beside
/// the save. An unreadable file throws and changes nothing.
void LoadData();

/// After `LoadData` has failed, or its tree cannot be played: loads the backup as it was before that load, and keeps
/// the save as it was read under another name. False, with nothing changed, when there is no good backup.
bool TryLoadBackup();

/// False for a new player's tree, which no file holds yet.
bool IsReadFromText();

/// Once the server's time is known: takes each time stamp of the current tree that lies outside the calendar or after
/// now as now, with a warning, and keeps the text that was read when it changes one.
void MendTimeStamps();

/// Starts a new player, and keeps the unreadable files under other names.
void StartAnew();

/// Replaces the player by a new one and writes it, for developers. Nothing is kept.
void ResetData();

/// Logs the document of a save text, for developers.
void LogData(std::string_view bytes);

/// Takes the save text of the tree now, and leaves the files to the writer. A newer text takes the place of one that
/// is still waiting. A failure is logged once the writer reports it, and leaves the previous save whole.
void SaveData();
void SaveIfDirty();

/// Returns once every save text taken so far is on the disk or has failed, as `LastWriteError` then tells. For
/// quitting, and for what must not go on before the save is kept.
void WaitForWrites();

/// Why the last write that has ended failed; empty when it succeeded.
const std::string& LastWriteError();

/// The save text on the disk, once every text taken so far is written or has failed. A copy kept elsewhere is never
/// ahead of the save when it is taken from here. Empty while there is no save file.
std::optional<std::string> ReadWrittenSave();

/// The save text of a tree. Empty, with an error logged, while there is no save file.
std::optional<std::string> ExportUserDataToByteArray(const UserMainData& mainData);

/// Makes the bytes the player's save; the caller then reloads the stage. Throws and changes nothing when they are bad
/// or cannot be written.
void OverwriteUserDataFromByteArray(std::string_view bytes);

/// An initialised tree that is not the current one, with what a damaged save holds mended where a mend fits
/// (`UserDataConverter`, `UserMainData::MendValues`, and the time stamps once the server's time is known). Throws for
/// bad bytes, and where no mend fits.
std::unique_ptr<UserMainData> GetUserDataFromBytes(std::string_view bytes);

UserDataSummary GetUserDataSummary();
UserDataSummary GetUserDataSummary(std::string_view bytes);

std::string Encrypt(const UserMainData& mainData);

/// The tree is not initialised yet.
std::unique_ptr<UserMainData> Decrypt(std::string_view saveText);

} // namespace UserData
} // namespace velmora
