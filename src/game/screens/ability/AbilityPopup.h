#pragma once

#include "engine/canvas/ListView.h"
#include "game/foundation/PathAttribute.h"
#include "game/widgets/FullScreenPopup.h"

namespace velmora {

class ButtonTheme;
class CommonButton;
class CurrencyDisplayGroup;
class Text;
struct AbilityUpgradeRow;
struct SOButtonTheme;

/// The ladder of ability levels, highest on top, whose next rung is bought with fish tokens.
class AbilityPopup final : public FullScreenPopup, public ListViewDelegate {
public:
    static constexpr PathAttribute::Of<AbilityPopup> Path{PopupFolder};

    int GetNumberOfCells() const override { return static_cast<int>(_data.size()); }
    float GetCellViewSize(int dataIndex) const override;
    Component& GetCellView(int dataIndex) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshLevelPanel();
    void OnClickAbilityLevelUp();
    void OnAbilityLevelUp(int level);

    int DataIndexOf(int level) const { return GetNumberOfCells() - level; }
    /// From the list's bottom to the top of that level's cell.
    float ProgressHeightAt(int level) const;
    Routine ClimbRoutine(int level);
    Routine MoveToProgressLayerRoutine(int level);

    Ref<Text> levelText;
    Ref<SceneObject> tokenLayer;
    Ref<Text> tokenText;
    Ref<SceneObject> maxLayer;
    Ref<ListView> scroller;
    Asset<Template> cellViewPrefab;
    /// Lies at the bottom of the list's content, behind the levels that have been reached.
    Ref<RectTransform> progressLayer;
    Ref<CommonButton> levelUpButton;
    Ref<ButtonTheme> levelUpButtonTheme;
    Asset<SOButtonTheme> affordableTheme;
    Asset<SOButtonTheme> grayscaleTheme;
    Ref<CurrencyDisplayGroup> currencyDisplayGroup;

    RoutineHandle _moveRoutine;
    /// From the highest level down. The last is null: the foot of the ladder, which stands for level 1.
    std::vector<const AbilityUpgradeRow*> _data;

    BOOST_DESCRIBE_CLASS(AbilityPopup, (FullScreenPopup), (), (),
                         (levelText, tokenLayer, tokenText, maxLayer, scroller, cellViewPrefab, progressLayer,
                          levelUpButton, levelUpButtonTheme, affordableTheme, grayscaleTheme, currencyDisplayGroup))
};

} // namespace velmora
