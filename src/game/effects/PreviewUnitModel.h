/*
 * Holds references to the costume changer, animator and animal model of one cat and hands them
 * out. The accessors dereference them unchecked, so all three must be set before use.
 */
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class AnimalModel;
class Animator;
class CostumeChanger;

/// A cat for the interface's preview studio.
class PreviewUnitModel final : public Component {
public:
    CostumeChanger& GetCostumeChanger() const { return *costumeChanger; }
    Animator& GetAnimator() const { return *animator; }
    AnimalModel& GetAnimalModel() const { return *animalModel; }

private:
    Ref<CostumeChanger> costumeChanger;
    Ref<Animator> animator;
    Ref<AnimalModel> animalModel;

    BOOST_DESCRIBE_CLASS(PreviewUnitModel, (Component), (), (), (costumeChanger, animator, animalModel))
};

} // namespace velmora
