/*
 * Looks up the player's texts by key, with one column for each language.
 */
#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct LanguagesRow {
    std::string Key;
    std::string KOR;
    /// English.
    std::string Default;
    std::string JPN;
    std::string TWN;
    std::string ESP;
    std::string FRA;
    std::string DEU;
};
BOOST_DESCRIBE_STRUCT(LanguagesRow, (), (Key, KOR, Default, JPN, TWN, ESP, FRA, DEU))

/// Every text that the player sees, in every language.
class LanguagesTable : public DataTable<LanguagesTable, LanguagesRow> {
public:
    const Data& GetDataByKey(std::string_view key) const { return At(key); }

    // For keys that may be missing: the caller tests the pointer, whereas `GetDataByKey` throws.
    const Data* TryGetDataByKey(std::string_view key) const { return Find(key); }
};

} // namespace velmora
