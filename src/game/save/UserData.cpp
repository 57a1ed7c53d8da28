#include "game/save/UserData.h"

#include "engine/core/Base64.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/CommonExtends.h"
#include "game/foundation/ServerTime.h"
#include "game/save/AESUtils.h"
#include "game/save/DataDirectoryDisk.h"
#include "game/save/SaveMends.h"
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
    /// The text of the current tree as it was read; none for a new player.
    std::optional<std::string> textAsRead;
    bool isTextKept = false;
    /// The backup as it was before the last load wrote it, which is the one to fall back on should that load's tree
    /// fail to play. Empty when there was none, and until a load.
    std::optional<std::optional<std::string>> backupBeforeLoad;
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
    Current().textAsRead.reset();
    Current().isTextKept = false;
}

/// Longer than any version this game writes, and short enough for one line of the log.
constexpr std::size_t LongestVersionText = 20;

/// Only digits in groups that dots part, as this game writes its versions.
bool IsVersionText(std::string_view version) {
    return version.size() <= LongestVersionText && !version.starts_with('.') && !version.ends_with('.') &&
           std::ranges::all_of(version, [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

/// A version whose number cannot be read counts as later, so that what it wrote is kept.
bool IsLaterVersion(std::string_view version) {
    if (version.empty()) return false;
    if (!IsVersionText(version)) {
        Log::Warning("The save names no version that this one reads (\"{}...\"): taken as a later one",
                     version.substr(0, LongestVersionText));
        return true;
    }
    try {
        const bool isLater =
            CommonExtends::VersionStringToCode(version) > CommonExtends::VersionStringToCode(BuildSettings::Version);
        if (isLater) Log::Warning("The save was written by the later version {}", version);
        return isLater;
    } catch (const std::exception&) {
        Log::Warning("The save was written by the later version {}", version);
        return true;
    }
}

SaveStore& Store();

void KeepAsRead() {
    State& state = Current();
    if (!state.textAsRead || std::exchange(state.isTextKept, true)) return;
    Log::Warning("The save as it was read is kept in {}", Store().KeepAsRead(*state.textAsRead));
}

/// The save of the current tree, which cannot be played, as it was read; or else the file, which did not load.
void SetAsideSave() {
    if (Current().textAsRead)
        Store().SetAside(SaveSlot::Save, *Current().textAsRead);
    else
        Store().SetAside(SaveSlot::Save);
}

/// A stamp that lies a little ahead, as another device's clock or the last frames of a run may leave, is one that the
/// game runs.
const TimeSpan LeewayForOtherClocks = TimeSpan::FromHours(1);

/// Every stamp outside the calendar or well after `now`. For a tree that is not initialised yet, or that is the current
/// one.
void MendTimeStamps(UserMainData& tree, DateTime now) {
    UserDataConverter::ForEachTimeStamp(tree, [now](const std::string& path, TimeStamp& stamp) {
        if (stamp.Ticks >= 0 && stamp.Ticks <= (now + LeewayForOtherClocks).Ticks()) return;
        SaveMends::Warn("The save held the time {} in {}, {}: taken as now", stamp.Ticks, path,
                        stamp.Ticks < 0 || stamp.Ticks > DateTime::MaxTicks ? "outside the calendar" : "in the future");
        stamp.Ticks = now.Ticks();
    });
}

struct ReadTree {
    std::unique_ptr<UserMainData> tree;
    /// The text must be kept before it is written over: it was mended, or a later version wrote it.
    bool isToBeKept = false;
};

ReadTree Read(std::string_view saveText) {
    const SaveMends::Scope mends;
    ReadTree read{Decrypt(saveText)};
    UserMainData& tree = *read.tree;
    read.isToBeKept = IsLaterVersion(tree.GetFromMain<UserProfileData>().AppVersion());
    tree.MendValues();
    // A tree read before the clock is known has its stamps mended when it is (`UserData::MendTimeStamps`).
    if (ServerTime::IsSynced()) MendTimeStamps(tree, ServerTime::Now());
    tree.Init(nullptr);
    read.isToBeKept = read.isToBeKept || mends.Count() > 0;
    return read;
}

/// Makes the tree of a text current, and keeps the text beside the save when it must be kept.
void MakeCurrent(ReadTree read, std::string_view text) {
    MakeCurrent(std::move(read.tree));
    Current().textAsRead = text;
    if (read.isToBeKept) KeepAsRead();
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
    Current().backupBeforeLoad = Store().Read(SaveSlot::Backup);
    if (!text) text = *Current().backupBeforeLoad;
    if (text) MakeCurrent(Read(*text), *text);
    StartSaving();
}

bool TryLoadBackup() {
    std::optional<std::string> text;
    ReadTree read;
    try {
        text = Current().backupBeforeLoad ? *Current().backupBeforeLoad : Store().Read(SaveSlot::Backup);
        if (!text) return false;
        read = Read(*text);
    } catch (const std::exception& error) {
        Log::Warning("The backup of the save cannot be read: {}", error.what());
        return false;
    }
    SetAsideSave();
    MakeCurrent(std::move(read), *text);
    StartSaving();
    return true;
}

bool IsReadFromText() {
    return Current().textAsRead.has_value();
}

void MendTimeStamps() {
    const SaveMends::Scope mends;
    MendTimeStamps(Main(), ServerTime::Now());
    if (mends.Count() == 0) return;
    KeepAsRead();
    Main().SetDirty(true);
}

void StartAnew() {
    SetAsideSave();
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
    ReadTree read = Read(bytes);
    Store().Write(SaveSlot::Save, bytes);
    MakeCurrent(std::move(read), bytes);
    StartSaving();
}

std::unique_ptr<UserMainData> GetUserDataFromBytes(std::string_view bytes) {
    return Read(bytes).tree;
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
