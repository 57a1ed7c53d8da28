#include "game/save/UserDataConverter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/foundation/ServerTime.h"
#include "game/save/SaveMends.h"
#include "game/save/SavedTree.h"
#include "game/save/UserMainData.h"
#include "game/tables/StageLevelTable.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace velmora::UserDataConverter {
namespace {

namespace describe = boost::describe;
using boost::mp11::mp_for_each;
using Json = nlohmann::ordered_json;

/// Far more than a save needs. Copying a parsed value recurses, so an endless nesting would overflow the stack.
constexpr int MaxDepth = 32;

/// That of a player half-way through the game, so that the text seldom has to grow.
constexpr std::size_t TypicalSaveSize = 32 << 10;

using namespace SavedTree;

template <class T>
concept TimeValue = std::same_as<T, DateTime> || std::same_as<T, TimeSpan>;

/// The keys down to the value being read, for the warnings of the mends and the foreign content.
thread_local std::vector<std::string> readPath;

std::string PathHere() {
    return fmt::format("{}", fmt::join(readPath, "/"));
}

/// Where the reader puts what this version does not understand; null where it is dropped, as for a summary.
thread_local ForeignContent* foreignRead = nullptr;

/// The foreign content of the tree being written, and the key path down to the value being written. The path is kept
/// only for a tree that has such content.
struct ForeignWrite {
    const ForeignContent* content = nullptr;
    std::string path;
};
thread_local ForeignWrite foreignWrite;

/// A step down the path, for as long as it lives.
class ReadStep {
public:
    explicit ReadStep(std::string key) { readPath.push_back(std::move(key)); }
    ~ReadStep() { readPath.pop_back(); }
    ReadStep(const ReadStep&) = delete;
    ReadStep& operator=(const ReadStep&) = delete;
};

class WriteStep {
public:
    explicit WriteStep(std::string_view key) {
        std::string& path = foreignWrite.path;
        if (!foreignWrite.content) return;
        _length = path.size();
        if (!path.empty()) path += '/';
        path += key;
    }
    ~WriteStep() {
        if (foreignWrite.content) foreignWrite.path.resize(_length);
    }
    WriteStep(const WriteStep&) = delete;
    WriteStep& operator=(const WriteStep&) = delete;

private:
    std::size_t _length = 0;
};

/// The members of the object being written that this version does not know, after its own.
void WriteForeignMembers(bool isFirst, std::string& out) {
    if (!foreignWrite.content) return;
    const auto& members = foreignWrite.content->membersByPath;
    const auto found = members.find(foreignWrite.path);
    if (found == members.end() || found->second.empty()) return;
    if (!isFirst) out += ',';
    out += found->second;
}

/// An unknown choice read here, while the field still holds the default that it was played as.
const ForeignContent::Choice* ForeignChoice(int value) {
    if (!foreignWrite.content) return nullptr;
    const auto& choices = foreignWrite.content->choicesByPath;
    const auto found = choices.find(foreignWrite.path);
    return found != choices.end() && found->second.playedAs == value ? &found->second : nullptr;
}

/// Keeps a member that this version does not know under the path of its object.
void KeepForeignMember(const std::string& key, const Json& value) {
    if (!foreignRead) return;
    std::string& members = foreignRead->membersByPath[PathHere()];
    if (!members.empty()) members += ',';
    members += Json(key).dump();
    members += ':';
    members += value.dump();
}

void Require(bool condition, const char* expected) {
    if (!condition) throw SaveFormatError(fmt::format("expected {}", expected));
}

// The writer puts the text together itself: a document built in memory first took most of the time of a save.

/// Within the quotes as it stands: no escapes, and nothing that has to be checked as UTF-8.
bool IsPlainText(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; });
}

void WriteText(std::string_view text, std::string& out) {
    if (!IsPlainText(text)) {
        // The library escapes it, and replaces what is not UTF-8.
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

/// Puts the comma that comes before every member but the first, and the key.
void BeginMember(std::string_view key, bool& isFirst, std::string& out) {
    if (!std::exchange(isFirst, false)) out += ',';
    WriteText(key, out);
    out += ':';
}

template <class T>
void Write(const T& value, std::string& out) {
    if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no such number, and a save that held one would never load again.
        Require(std::isfinite(value), "a finite number");
        out += Json(value).dump();
    } else if constexpr (std::is_integral_v<T>) {
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto* choice = ForeignChoice(static_cast<int>(value)))
            out += choice->text;
        else
            fmt::format_to(std::back_inserter(out), "{}", static_cast<int>(value));
    } else if constexpr (std::same_as<T, std::string>) {
        if (value.empty())
            out += "null";
        else
            WriteText(value, out);
    } else if constexpr (TimeValue<T>) {
        WriteText(value.ToString(), out);
    } else if constexpr (std::same_as<T, TimeStamp>) {
        Write(value.Ticks, out);
    } else if constexpr (Owner<T>) {
        Write(*value, out);
    } else if constexpr (Record<T>) {
        Write(value.Entity(), out);
    } else if constexpr (List<T>) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            const WriteStep step(foreignWrite.content ? std::to_string(i) : std::string());
            Write(value[i], out);
        }
        out += ']';
    } else if constexpr (Map<T>) {
        out += '{';
        bool isFirst = true;
        for (const auto& [key, element] : value) {
            const std::string name = FormatValue(key);
            BeginMember(name, isFirst, out);
            const WriteStep step(name);
            Write(element, out);
        }
        WriteForeignMembers(isFirst, out);
        out += '}';
    } else {
        out += '{';
        bool isFirst = true;
        mp_for_each<Fields<T>>([&](auto field) {
            BeginMember(field.name, isFirst, out);
            const WriteStep step(field.name);
            Write(value.*field.pointer, out);
        });
        if constexpr (std::same_as<T, RealTimeData>) {
            BeginMember("Duration", isFirst, out);
            Write(value.Duration(), out);
        }
        WriteForeignMembers(isFirst, out);
        out += '}';
    }
}

template <class T>
void Read(const Json& json, T& value);

/// An error gains the key, so that it ends up naming the whole path.
template <class T>
void ReadUnder(std::string_view key, const Json& json, T& value) {
    const ReadStep step{std::string(key)};
    try {
        Read(json, value);
    } catch (const SaveFormatError& error) {
        throw SaveFormatError(fmt::format("{}: {}", key, error.what()));
    }
}

template <class T>
void ReadField(const Json& object, const char* key, T& value) {
    Require(object.is_object(), "an object");
    if (const auto found = object.find(key); found != object.end()) ReadUnder(key, *found, value);
}

/// A whole number written as a float is taken as it is; a fraction is rounded, with a warning.
template <class T>
T IntegerOfFloat(double number) {
    const double whole = std::round(number);
    T nearest = std::numeric_limits<T>::max();
    if (whole < static_cast<double>(std::numeric_limits<T>::min()))
        nearest = std::numeric_limits<T>::min();
    else if (whole < static_cast<double>(std::numeric_limits<T>::max()))
        nearest = static_cast<T>(whole);
    if (whole == number && static_cast<double>(nearest) == whole) return nearest;
    SaveMends::Warn("The save held {} in {}, where a whole number within the field's range is kept: mended to {}",
                    number, PathHere(), nearest);
    return nearest;
}

/// One that lies outside the field's range, as a later version with a wider field may write, becomes the nearest end.
/// An integer beyond 64 bits reaches here as a float.
template <class T>
T ReadInteger(const Json& json) {
    Require(json.is_number(), "an integer");
    if (json.is_number_float()) return IntegerOfFloat<T>(json.get<double>());
    const bool isUnsigned = json.is_number_unsigned();
    if (isUnsigned ? std::in_range<T>(json.get<std::uint64_t>()) : std::in_range<T>(json.get<std::int64_t>()))
        return json.get<T>();
    const T nearest =
        isUnsigned || json.get<std::int64_t>() > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    SaveMends::Warn("The save held {} in {}, beyond the range of the field: mended to {}", json.dump(), PathHere(),
                    nearest);
    return nearest;
}

/// By its name or its number; none for a choice that this version does not know.
template <class T>
std::optional<T> TryParseEnum(std::string_view text) {
    std::optional<T> value;
    mp_for_each<describe::describe_enumerators<T>>([&](auto member) {
        if (text == member.name || text == std::to_string(static_cast<int>(member.value))) value = member.value;
    });
    return value;
}

/// An entry under a choice that this version does not know has no place in the map, and is left out.
template <Map T>
void ReadMap(const Json& json, T& map) {
    Require(json.is_object(), "an object");
    for (const auto& [key, element] : json.get_ref<const Json::object_t&>()) {
        typename T::mapped_type value{};
        ReadUnder(key, element, value);
        if constexpr (std::is_enum_v<typename T::key_type>) {
            if (const auto choice = TryParseEnum<typename T::key_type>(key))
                map.insert_or_assign(*choice, std::move(value));
            else
                KeepForeignMember(key, element);
        } else {
            map.insert_or_assign(key, std::move(value));
        }
    }
}

/// A number too large for the field becomes the largest that it holds.
template <class T>
T ReadFloatingPoint(const Json& json) {
    Require(json.is_number(), "a number");
    const double number = json.get<double>();
    if (std::abs(number) <= std::numeric_limits<T>::max()) return static_cast<T>(number);
    const T nearest = std::copysign(std::numeric_limits<T>::max(), static_cast<T>(number));
    SaveMends::Warn("The save held {} in {}, beyond the range of the field: mended to {}", number, PathHere(), nearest);
    return nearest;
}

/// A text that is no date is taken as now, as a bad time stamp is, so that no time is granted for it.
DateTime ReadDate(const std::string& text) {
    if (const auto date = DateTime::Parse(text)) return *date;
    constexpr std::size_t ShownLength = 40;
    SaveMends::Warn("The save held \"{}\" in {}, which is no date: taken as now", text.substr(0, ShownLength),
                    PathHere());
    return ServerTime::Now();
}

template <class T>
bool IsKnownKey(std::string_view key) {
    bool isKnown = std::same_as<T, RealTimeData> && key == "Duration";
    mp_for_each<Fields<T>>([&](auto field) { isKnown = isKnown || key == field.name; });
    return isKnown;
}

template <class T>
void KeepForeignMembers(const Json& object) {
    if (!foreignRead) return;
    Require(object.is_object(), "an object");
    for (const auto& [key, element] : object.get_ref<const Json::object_t&>())
        if (!IsKnownKey<T>(key)) KeepForeignMember(key, element);
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = ReadFloatingPoint<T>(json);
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        // The value that the field holds before the read is its default.
        const int number = ReadInteger<int>(json);
        if (const auto choice = TryParseEnum<T>(std::to_string(number))) {
            value = *choice;
        } else if (foreignRead) {
            Log::Info("The save holds {} in {}, which is no {} that this version knows: played as {}", number,
                      PathHere(), TypeName<T>(), static_cast<int>(value));
            foreignRead->choicesByPath[PathHere()] = {json.dump(), static_cast<int>(value)};
        }
    } else if constexpr (std::same_as<T, std::string>) {
        Require(json.is_string() || json.is_null(), "a text");
        value = json.is_null() ? "" : json.get<std::string>();
    } else if constexpr (std::same_as<T, DateTime>) {
        Require(json.is_string(), "a date");
        value = ReadDate(json.get_ref<const std::string&>());
    } else if constexpr (std::same_as<T, TimeSpan>) {
        const auto parsed = json.is_string() ? T::Parse(json.get_ref<const std::string&>()) : std::nullopt;
        Require(parsed.has_value(), "a duration");
        value = *parsed;
    } else if constexpr (std::same_as<T, TimeStamp>) {
        // Outside the calendar or not, it is taken as now once the server's time is known.
        value.Ticks = ReadInteger<std::int64_t>(json);
    } else if constexpr (Owner<T>) {
        value = std::make_unique<typename T::element_type>();
        Read(json, *value);
    } else if constexpr (Record<T>) {
        std::remove_cvref_t<decltype(value.Entity())> entity;
        Read(json, entity);
        value.SetEntity(std::move(entity));
    } else if constexpr (List<T>) {
        Require(json.is_array(), "an array");
        for (const Json& element : json) {
            const ReadStep step(std::to_string(value.size()));
            Read(element, value.emplace_back());
        }
    } else if constexpr (Map<T>) {
        ReadMap(json, value);
    } else {
        mp_for_each<Fields<T>>([&](auto field) { ReadField(json, field.name, value.*field.pointer); });
        KeepForeignMembers<T>(json);
    }
}

template <class T, class Visitor>
void VisitTimeStamps(T& value, const std::string& path, Visitor& visit) {
    if constexpr (std::same_as<T, TimeStamp>) {
        visit(path, value);
    } else if constexpr (Owner<T>) {
        if (value) VisitTimeStamps(*value, path, visit);
    } else if constexpr (Record<T>) {
        auto entity = value.Entity();
        VisitTimeStamps(entity, path, visit);
        value.SetEntity(std::move(entity));
    } else if constexpr (List<T>) {
        for (std::size_t i = 0; i < value.size(); ++i) VisitTimeStamps(value[i], fmt::format("{}/{}", path, i), visit);
    } else if constexpr (Map<T>) {
        for (auto entry = value.begin(); entry != value.end(); ++entry)
            VisitTimeStamps(entry.value(), fmt::format("{}/{}", path, FormatValue(entry->first)), visit);
    } else if constexpr (Described<T>) {
        mp_for_each<Fields<T>>([&](auto field) {
            VisitTimeStamps(value.*field.pointer, path.empty() ? field.name : path + '/' + field.name, visit);
        });
    }
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            Require(depth <= MaxDepth, "less nesting");
            return true;
        });
    } catch (const Json::exception& error) {
        throw SaveFormatError(error.what());
    }
}

const Json& Member(const Json& object, const std::string& key) {
    if (!object.contains(key)) throw SaveFormatError(fmt::format("expected \"{}\"", key));
    return object[key];
}

template <class T>
void ReadRequired(const Json& object, const char* key, T& value) {
    ReadUnder(key, Member(object, key), value);
}

void FillPlayerSummary(const Json& root, UserDataSummary& summary) {
    const Json& profile = Member(root, "userProfileData");
    ReadRequired(profile, "Pid", summary.Pid);
    ReadRequired(profile, "AppVersion", summary.Version);
    ReadRequired(profile, "Revision", summary.Revision);

    const Json& growth = Member(root, "userGrowthData");
    ReadRequired(growth, "AbilityLevel", summary.AbilityLevel);
    ReadRequired(growth, "EquippingSkinId", summary.EquippingSkinId);

    const Json& time = Member(root, "userTimeData");
    ReadRequired(time, "LastConnectedTimeTicks", summary.LastSavedTime);
    ReadRequired(time, "PlaytimeSec", summary.PlaytimeSec);

    CurrencyDataEntity purse;
    ReadRequired(root, "userCurrencyData", purse);
    summary.GemAmount = purse.Currencies[CurrencyType::Gem];
}

void FillStageSummary(const Json& root, UserDataSummary& summary) {
    ReadRequired(root, "highestStageId", summary.HighestStageId);
    const Json& level = Member(Member(Member(root, "stageDataById"), summary.HighestStageId), "userStageLevelData");
    int prestigeCount = 0;
    ReadRequired(level, "PrestigeCount", prestigeCount);
    ReadRequired(level, "Exp", summary.HighestStageExp);
    // A later version's hotel has no levels here, and is passed over like its record.
    if (IsKnownId(IdTable::Stage, summary.HighestStageId))
        summary.HighestStageLevel =
            StageLevelTable::Instance().GetLevelByExp(summary.HighestStageId, prestigeCount, summary.HighestStageExp);
}

} // namespace

std::string WriteJson(const UserMainData& mainData) {
    std::string json;
    json.reserve(TypicalSaveSize);
    const ForeignContent& foreign = mainData.Foreign();
    foreignWrite = {foreign.IsEmpty() ? nullptr : &foreign, ""};
    try {
        Write(mainData, json);
    } catch (...) {
        foreignWrite = {};
        throw;
    }
    foreignWrite = {};
    return json;
}

std::unique_ptr<UserMainData> ReadJson(std::string_view json) {
    ForeignContent foreign;
    foreignRead = &foreign;
    std::unique_ptr<UserMainData> tree;
    try {
        Read(Parse(json), tree);
    } catch (...) {
        foreignRead = nullptr;
        throw;
    }
    foreignRead = nullptr;
    if (!foreign.IsEmpty())
        Log::Info("The save holds what this version does not understand in {} places, and it is written back as read",
                  foreign.membersByPath.size() + foreign.choicesByPath.size());
    tree->Foreign() = std::move(foreign);
    return tree;
}

void ForEachTimeStamp(UserMainData& mainData, const std::function<void(const std::string&, TimeStamp&)>& visit) {
    VisitTimeStamps(mainData, "", visit);
}

UserDataSummary ReadSummary(std::string_view json) {
    const Json root = Parse(json);
    UserDataSummary summary;
    FillStageSummary(root, summary);
    try {
        FillPlayerSummary(root, summary);
    } catch (const SaveFormatError& error) {
        Log::Error("UserDataSummary 읽기 오류: {}", error.what());
        throw;
    }
    Log::Info("UserDataSummary 읽기 완료");
    return summary;
}

std::vector<Reward> ReadRewards(std::string_view json) {
    std::vector<Reward> rewards;
    Read(Parse(json), rewards);
    return rewards;
}

} // namespace velmora::UserDataConverter
