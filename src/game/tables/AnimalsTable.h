/*
 * Maps an animal's name, the key as the first described column, to its type and sprite path, and
 * throws for an unknown name.
 */
#pragma once

#include "game/tables/DataTable.h"

namespace velmora {

struct AnimalsRow {
    std::string AnimalName;
    velmora::AnimalType AnimalType{};
    std::string SpriteAssetPath;
};
BOOST_DESCRIBE_STRUCT(AnimalsRow, (), (AnimalName, AnimalType, SpriteAssetPath))

/// The kinds of animal.
class AnimalsTable : public DataTable<AnimalsTable, AnimalsRow> {
public:
    const Data& GetDataByAnimalName(std::string_view animalName) const { return At(animalName); }
};

} // namespace velmora
