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
    SaveStore store;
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

/// Writes the save and the backup of a tree that has just been loaded.
void StartSaving() {
    Current().isStoreUnread = false;
    Current().lastBackupTime = Never;
    SaveData();
}

void BackUpIfDue(std::string_view text) {
    State& state = Current();
    if (Time::RealtimeSinceStartup() - state.lastBackupTime < BackupIntervalSeconds) return;
    state.store.Write(SaveSlot::Backup, text);
    state.lastBackupTime = Time::RealtimeSinceStartup();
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

void UseDisk(std::unique_ptr<SaveDisk> disk) {
    Current().store = SaveStore(std::move(disk));
    Current().isStoreUnread = true;
}

void SetMinWriteInterval(double seconds) {
    Current().minWriteInterval = seconds;
}

void LoadData() {
    std::optional<std::string> text = Current().store.Read(SaveSlot::Save);
    if (!text) text = Current().store.Read(SaveSlot::Backup);
    if (text) MakeCurrent(GetUserDataFromBytes(*text));
    StartSaving();
}

bool TryLoadBackup() {
    std::unique_ptr<UserMainData> tree;
    try {
        const std::optional<std::string> text = Current().store.Read(SaveSlot::Backup);
        if (!text) return false;
        tree = GetUserDataFromBytes(*text);
    } catch (const std::exception& error) {
        Log::Warning("The backup of the save cannot be read: {}", error.what());
        return false;
    }
    Current().store.SetAside(SaveSlot::Save);
    MakeCurrent(std::move(tree));
    StartSaving();
    return true;
}

void StartAnew() {
    Current().store.SetAside(SaveSlot::Save);
    Current().store.SetAside(SaveSlot::Backup);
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

    state.lastWriteTime = Time::RealtimeSinceStartup();
    try {
        GetFromMain<UserProfileData>().AddRevision();
        const std::string text = Encrypt(Main());
        state.store.Write(SaveSlot::Save, text);
        BackUpIfDue(text);
        state.lastWriteError.clear();
    } catch (const std::exception& error) {
        if (state.lastWriteError != error.what()) Log::Warning("The save cannot be written: {}", error.what());
        state.lastWriteError = error.what();
    }
}

void SaveIfDirty() {
    const bool isTooSoon = Time::RealtimeSinceStartup() - Current().lastWriteTime < Current().minWriteInterval;
    if (!Main().IsDirty() || isTooSoon) return;
    SaveData();
    Main().SetDirty(false);
}

const std::string& LastWriteError() {
    return Current().lastWriteError;
}

std::optional<std::string> ExportUserDataToByteArray(const UserMainData& mainData) {
    if (Current().store.Exists(SaveSlot::Save)) return Encrypt(mainData);
    Log::Error("Data to export is not exist");
    return std::nullopt;
}

void OverwriteUserDataFromByteArray(std::string_view bytes) {
    std::unique_ptr<UserMainData> tree = GetUserDataFromBytes(bytes);
    Current().store.Write(SaveSlot::Save, bytes);
    MakeCurrent(std::move(tree));
    StartSaving();
}

std::unique_ptr<UserMainData> GetUserDataFromBytes(std::string_view bytes) {
    std::unique_ptr<UserMainData> tree = Decrypt(bytes);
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
