/*
 * Checks translated labels, font sizing and scrolling on components placed under a canvas. The
 * fixture installs a single table row and sets the default locale before a test places its label,
 * because a label looks its key up in that table.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/text/Fonts.h"
#include "game/foundation/SceneExtends.h"
#include "game/foundation/Translation.h"
#include "game/foundation/TranslationText.h"
#include "game/tables/LanguagesTable.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using Translation::ISOCode;

class LabelTest : public WorldTest {
protected:
    LabelTest() {
        LanguagesTable::Install({{.Key = "Rooms", .KOR = "객실 {0}", .Default = "{0} rooms"}});
        Translation::SetLocale(ISOCode::Default);
    }

    SceneObject& PlaceOnCanvas(const std::string& child) {
        return Place("{ Canvas: , children: [" + child + "] }").Child(0);
    }
};

TEST_F(LabelTest, ALabelKeepsItsFormatAcrossLanguagesEvenWhileHidden) {
    const auto label = PlaceOnCanvas("{ Text: , TranslationText: Rooms }").GetComponent<TranslationText>();
    EXPECT_EQ(label->Label()->String(), "{0} rooms");

    label->SetFormat("Rooms", 3);
    Step();
    EXPECT_EQ(label->Label()->String(), "3 rooms");

    // No step follows the change of locale, so the text must be renewed by the change itself,
    // though the object is inactive.
    label->Object().SetActive(false);
    Translation::SetLocale(ISOCode::KOR);
    EXPECT_EQ(label->Label()->String(), "객실 3");
    EXPECT_EQ(Fonts::Instance().Fallback(), FallbackFace::Korean);

    // Setting plain text drops the argument 3 kept by SetFormat, so the placeholder shows again.
    label->SetText("Rooms");
    EXPECT_EQ(label->Label()->String(), "객실 {0}");
}

TEST_F(LabelTest, AMisspeltKeyIsAFaultOfTheContent) {
    // The key is looked up while the scene is being placed, so the typing error surfaces there.
    EXPECT_THAT([&] { PlaceOnCanvas("{ TranslationText: { languageCode: Roms } }"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("no key \"Roms\"")));
}

TEST_F(LabelTest, ALongLabelShrinksByCharactersAndNotBytes) {
    const auto text = PlaceOnCanvas("{ Text: , SmoothFontSize: { textMesh: . } }").GetComponent<Text>();
    // Five Korean characters take 15 bytes in UTF-8. Counted in bytes they would be longer than
    // the 12 letters and get a smaller size, not a larger one.
    const std::pair<std::string, float> cases[] = {
        {"객실객실객", 0.18F}, {std::string(12, 'a'), 0.145F}, {std::string(40, 'a'), 0.08F}};
    for (const auto& [string, size] : cases) {
        text->SetText(string);
        Step();
        EXPECT_NEAR(text->FontSize(), size, 1e-6);
    }
}

TEST_F(LabelTest, ScrollingEndsOnTheTarget) {
    SceneObject& object = PlaceOnCanvas(R"({ Rect: { size: [100, 100] }, ScrollView: { content: Content }, children: [
        { name: Content, Rect: { anchor: Top, size: [100, 1000] }, children: [{ name: Target, Rect: { anchor: Top, size: [100, 250] } }] }] })");
    const auto view = object.GetComponent<ScrollView>();
    view->StartRoutine(
        CommonExtends::ScrollToRoutine(view, RectTransform::Of(*CommonExtends::FindRecursive(object, "Target")), 1));

    RunFor(0.5);
    // Half way through the one second, the position is midway between 1 and 0.75.
    EXPECT_NEAR(view->NormalizedPosition(), 0.875, 0.01);
    // A total of 1.1 seconds lies past the end, so the view must have come to rest.
    RunFor(0.6);
    EXPECT_NEAR(view->NormalizedPosition(), 0.75, 1e-4);
}

} // namespace
} // namespace velmora
