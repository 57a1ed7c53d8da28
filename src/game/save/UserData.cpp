#include "game/save/UserData.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/save/AESUtils.h"
#include "game/save/DataDirectoryDisk.h"
#include "game/save/SaveStore.h"
#include "game/save/UserDataConverter.h"

namespace velmora::UserData {
namespace {

constexpr double BackupIntervalSeconds = 60;
constexpr double Never = -std::numeric_limits<double>::infinity();

struct State {
    /// The last is the current one.
    std::vector<std::unique_ptr<UserMainData>> trees;
    std::unique_ptr<SaveStore> store = std::make_unique<SaveStore>();
    bool isStoreUnread = false;
    double minWriteInterval = 0;
    double lastWriteTime = Never;
    double lastBackupTime = Never;
    std::string lastWriteError;
};

State& Current() {
    return PerRun<State>();
}

std::string JsonOf(std::string_view saveText) {
    return AESUtils::Decrypt(Base64::Decode(saveText));
}

std::unique_ptr<UserMainData> NewPlayer() {
    auto tree = std::make_unique<UserMainData>();
    tree->Init(nullptr);
    return tree;
}

void MakeCurrent(std::unique_ptr<UserMainData> tree) {
    Current().trees.push_back(std::move(tree));
}

SaveStore& Store() {
    return *Current().store;
}

/// Writes the save and the backup of a tree that has just been loaded.
void StartSaving() {
    Current().isStoreUnread = false;
    Current().lastBackupTime = Never;
    SaveData();
    WaitForWrites();
}

void ReportWriteError(const std::string& error) {
    State& state = Current();
    if (state.lastWriteError != error) Log::Warning("The save cannot be written: {}", error);
    state.lastWriteError = error;
}

/// Here, on the thread of the game, is where the writer's failures are told.
void TakeWriteOutcomes() {
    for (const SaveOutcome& outcome : Store().TakeOutcomes()) {
        if (outcome.error.empty()) {
            Current().lastWriteError.clear();
            continue;
        }
        ReportWriteError(outcome.error);
        // The backup is written after the save, so it failed too and is tried again with the next text.
        if (outcome.wasBackupDue) Current().lastBackupTime = Never;
    }
}

} // namespace

UserMainData& Main() {
    if (Current().trees.empty()) MakeCurrent(NewPlayer());
    return *Current().trees.back();
}

CurrencyProvider GetCurrencyProvider(CurrencyType type, std::string_view stageId) {
    if (type != CurrencyType::Cash) return GetFromMain<UserCurrencyData>().GetCurrencyProvider(type);
    UserStageData& stage = stageId.empty() ? Main().CurrentStage() : Main().GetStageDataById(stageId);
    return stage.GetFromStage<UserCurrencyData>().GetCurrencyProvider(type);
}

void UseDataDirectory(const std::filesystem::path& folder) {
    UseDisk(std::make_unique<DataDirectoryDisk>(folder));
}

void UseDisk(std::unique_ptr<SaveDisk> disk, SaveWrites writes) {
    // The old writer is done with its disk before the new one starts.
    Current().store.reset();
    Current().store = std::make_unique<SaveStore>(std::move(disk), writes);
    Current().isStoreUnread = true;
}

void SetMinWriteInterval(double seconds) {
    Current().minWriteInterval = seconds;
}

void LoadData() {
    std::optional<std::string> text = Store().Read(SaveSlot::Save);
    if (!text) text = Store().Read(SaveSlot::Backup);
    if (text) MakeCurrent(GetUserDataFromBytes(*text));
    StartSaving();
}

bool TryLoadBackup() {
    std::unique_ptr<UserMainData> tree;
    try {
        const std::optional<std::string> text = Store().Read(SaveSlot::Backup);
        if (!text) return false;
        tree = GetUserDataFromBytes(*text);
    } catch (const std::exception& error) {
        Log::Warning("The backup of the save cannot be read: {}", error.what());
        return false;
    }
    Store().SetAside(SaveSlot::Save);
    MakeCurrent(std::move(tree));
    StartSaving();
    return true;
}

void StartAnew() {
    Store().SetAside(SaveSlot::Save);
    Store().SetAside(SaveSlot::Backup);
    MakeCurrent(NewPlayer());
    StartSaving();
}

void ResetData() {
    MakeCurrent(NewPlayer());
    SaveData();
}

void LogData(std::string_view bytes) {
    Log::Info("UserData: {}", UserDataConverter::WriteJson(*GetUserDataFromBytes(bytes)));
}

void SaveData() {
    State& state = Current();
    // Whoever touches the save before it has loaded, or after it has failed to, must not write a new player over it.
    if (state.isStoreUnread) return;

    const double now = Time::RealtimeSinceStartup();
    state.lastWriteTime = now;
    try {
        GetFromMain<UserProfileData>().AddRevision();
        const bool isBackupDue = now - state.lastBackupTime >= BackupIntervalSeconds;
        state.store->WriteLater({Encrypt(Main()), isBackupDue});
        if (isBackupDue) state.lastBackupTime = now;
    } catch (const std::exception& error) {
        ReportWriteError(error.what());
    }
    // In place, the outcome is there already.
    TakeWriteOutcomes();
}

void SaveIfDirty() {
    TakeWriteOutcomes();
    const bool isTooSoon = Time::RealtimeSinceStartup() - Current().lastWriteTime < Current().minWriteInterval;
    if (!Main().IsDirty() || isTooSoon) return;
    SaveData();
    Main().SetDirty(false);
}

void WaitForWrites() {
    Store().Finish();
    TakeWriteOutcomes();
}

const std::string& LastWriteError() {
    TakeWriteOutcomes();
    return Current().lastWriteError;
}

std::optional<std::string> ReadWrittenSave() {
    WaitForWrites();
    return Store().Read(SaveSlot::Save);
}

std::optional<std::string> ExportUserDataToByteArray(const UserMainData& mainData) {
    if (Store().Exists(SaveSlot::Save)) return Encrypt(mainData);
    Log::Error("Data to export is not exist");
    return std::nullopt;
}

void OverwriteUserDataFromByteArray(std::string_view bytes) {
    std::unique_ptr<UserMainData> tree = GetUserDataFromBytes(bytes);
    Store().Write(SaveSlot::Save, bytes);
    MakeCurrent(std::move(tree));
    StartSaving();
}

std::unique_ptr<UserMainData> GetUserDataFromBytes(std::string_view bytes) {
    std::unique_ptr<UserMainData> tree = Decrypt(bytes);
    tree->MendValues();
    tree->Init(nullptr);
    return tree;
}

UserDataSummary GetUserDataSummary() {
    return UserDataConverter::ReadSummary(UserDataConverter::WriteJson(Main()));
}

UserDataSummary GetUserDataSummary(std::string_view bytes) {
    return UserDataConverter::ReadSummary(JsonOf(bytes));
}

std::string Encrypt(const UserMainData& mainData) {
    return Base64::Encode(AESUtils::Encrypt(UserDataConverter::WriteJson(mainData)));
}

std::unique_ptr<UserMainData> Decrypt(std::string_view saveText) {
    return UserDataConverter::ReadJson(JsonOf(saveText));
}

} // namespace velmora::UserData
