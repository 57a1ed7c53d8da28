#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Image;
class RectTransform;
class Text;
struct AbilityUpgradeRow;

/// One rung of the ability ladder, or the foot on which the ladder stands.
class AbilityElement final : public Component {
public:
    /// One look of the rung's node.
    struct ElementLayer {
        Ref<SceneObject> CenterRoot;
        Ref<Image> Icon;

        BOOST_DESCRIBE_CLASS(ElementLayer, (), (CenterRoot, Icon), (), ())
    };

    void SetData(const AbilityUpgradeRow& row);
    void SetToFooter();

    void SetElementSize(float height) { _elementSize = height; }
    /// How far up the cell the line is filled, from 0 to 1.
    void SetFill(float fill);
    /// The part of the cell's height that the line runs through.
    void SetLineYAsAnchor(float minY, float maxY);

    Routine FillToFullRoutine(float duration);

private:
    void ShowParts(bool isRung, bool isMajor);

    Ref<Text> leftSideText;
    Ref<SceneObject> leftSideRoot;
    Ref<SceneObject> rightSideRoot;
    Ref<Text> rightSideText;
    Ref<Image> rightSideIcon;
    Ref<Text> rightSideValueText;
    Ref<RectTransform> progress;
    std::vector<ElementLayer> majorLayers;
    std::vector<ElementLayer> layers;
    std::vector<Ref<RectTransform>> lines;
    /// Shown once the fill has reached the node.
    std::vector<Ref<SceneObject>> reachedMarks;
    Ref<SceneObject> footerRoot;

    float _elementSize = 0;

    BOOST_DESCRIBE_CLASS(AbilityElement, (Component), (), (),
                         (leftSideText, leftSideRoot, rightSideRoot, rightSideText, rightSideIcon, rightSideValueText,
                          progress, majorLayers, layers, lines, reachedMarks, footerRoot))
};

} // namespace velmora
