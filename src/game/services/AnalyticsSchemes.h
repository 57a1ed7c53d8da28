/*
 * Holds the analytics events as plain data, one struct per event. The static EventName carries the
 * event's name, and the describe macro after each struct lists its fields, so that generic code
 * can walk them by name at compile time without knowing the event. A field's spelling is therefore
 * part of the data, and renaming one renames the parameter.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

/// The events that analytics is told of. Each field is a parameter of that name.
namespace velmora::Analytics {

struct Ability {
    static constexpr char EventName[] = "ability";
    std::string level;
};
// The empty parentheses stand for no base classes. A field left out of the last list still
// compiles, but code that walks the description passes over it.
BOOST_DESCRIBE_STRUCT(Ability, (), (level))

struct Ad {
    static constexpr char EventName[] = "ad";
    std::string ad_from;
};
BOOST_DESCRIBE_STRUCT(Ad, (), (ad_from))

struct Currency {
    static constexpr char EventName[] = "currency";
    std::string stage_id;
    std::string currency_type;
    // Numbers need the explicit zero, since a plain double member could otherwise start with an
    // indeterminate value. Strings start empty by themselves.
    double current = 0;
    double delta = 0;
};
BOOST_DESCRIBE_STRUCT(Currency, (), (stage_id, currency_type, current, delta))

struct Quest {
    static constexpr char EventName[] = "quest";
    std::string quest_type;
    std::string timing;
};
BOOST_DESCRIBE_STRUCT(Quest, (), (quest_type, timing))

struct Revenue {
    static constexpr char EventName[] = "revenue";
    std::string shop_id;
    std::string purchase_id;
    std::string currency_code;
    double localized_price = 0;
    std::string timing;
};
BOOST_DESCRIBE_STRUCT(Revenue, (), (shop_id, purchase_id, currency_code, localized_price, timing))

struct Scene {
    static constexpr char EventName[] = "scene";
    std::string current_scene_id;
    std::string target_scene_id;
};
BOOST_DESCRIBE_STRUCT(Scene, (), (current_scene_id, target_scene_id))

struct Stage {
    static constexpr char EventName[] = "stage";
    std::string stage_id;
    int stage_level = 0;
    double playtime = 0;
};
BOOST_DESCRIBE_STRUCT(Stage, (), (stage_id, stage_level, playtime))

struct Tutorial {
    static constexpr char EventName[] = "tutorial";
    std::string tuto_id;
    std::string timing;
};
BOOST_DESCRIBE_STRUCT(Tutorial, (), (tuto_id, timing))

struct UnlockFoothold {
    static constexpr char EventName[] = "unlock_foothold";
    std::string foothold_id;
    std::string stage_id;
    std::int64_t total_unlock_count = 0;
};
BOOST_DESCRIBE_STRUCT(UnlockFoothold, (), (foothold_id, stage_id, total_unlock_count))

} // namespace velmora::Analytics
