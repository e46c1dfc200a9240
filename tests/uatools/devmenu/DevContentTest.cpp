/*
 * Tests the list of row descriptions behind the menu without building the menu. Rows are fetched
 * by index and their callbacks called directly, in place of a user, and a scene object is attached
 * by hand where a test needs one.
 */
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "uatools/devmenu/BaseDevContent.h"
#include "uatools/devmenu/DevMenuSettings.h"

namespace brisklane::uatools::devmenu {
namespace {

using testing::ElementsAre;
using DevContentTest = tests::EngineTest;

// A wrong index or kind of row throws, so a test also depends on the order in which the rows are
// added.
template <class T>
T& Row(const BaseDevContent& content, size_t index) {
    return dynamic_cast<T&>(*content.Widgets().at(index));
}

TEST_F(DevContentTest, TheReadyMadeRowsFollowTheSliderAndReachADerivedClass) {
    struct Content final : OptionalDevContent {
        Content() : OptionalDevContent({"Sea", "Sky"}, 1, {}) {}
        void OnUnlockAll() override { calls += "unlock "; }
        void OnChangeUIUX(bool) override {}
        void OnChangeBackground(const std::string& name) override { calls += name; }
        void OnChangeBackgroundColor(Color) override {}
        std::string calls;
    } content;
    std::vector<std::string> labels;
    for (const auto& widget : content.Widgets())
        labels.push_back(widget->label);
    EXPECT_THAT(labels, ElementsAre("Прозрачность меню", "Unlock all", "UI/UX", "Background", "BackgroundColor",
                                    "Game settings"));

    float opacity = 0;
    BaseDevContent::OnChangeMenuOpacity().Subscribe([&](float value) { opacity = value; });
    // Row 0 raises the static opacity event; the two rows called after it reach the derived
    // class's overrides.
    Row<SliderWidget>(content, 0).onChange(0.25f);
    Row<ButtonWidget>(content, 1).onClick();
    Row<SwitchWidget>(content, 3).onValueChange("Sea");
    EXPECT_EQ(opacity, 0.25f);
    EXPECT_EQ(content.calls, "unlock Sea");
}

TEST_F(DevContentTest, NumberInputsPassOnOnlyNumbers) {
    std::vector<float> numbers;
    BaseDevContent content;
    content.AddInputIntWidget("Lives", 5, [&](int value) { numbers.push_back(static_cast<float>(value)); })
        .AddInputFloatWidget("Speed", 0.1f, [&](float value) { numbers.push_back(value); });
    // The inputs start at 1, as the content begins with its opacity slider at 0.
    EXPECT_EQ(Row<InputWidget>(content, 1).defaultValue, "5");
    EXPECT_EQ(Row<InputWidget>(content, 2).defaultValue, "0.1");
    // The whole number row accepts just "12" and refuses "1.5" rather than cutting it to 1; the
    // other row accepts both. Refused text calls nothing.
    for (const size_t row : {1, 2})
        for (const char* text : {"12", "twelve", "1.5", ""})
            Row<InputWidget>(content, row).setValue(text);
    EXPECT_THAT(numbers, ElementsAre(12, 12, 1.5f));
}

TEST_F(DevContentTest, ARowsObjectIsFoundByNameAndFollowsTheOutlineWhileItLives) {
    BaseDevContent content;
    content.AddDropdownWidget("Theme", {"Day"}, {}, 0, "theme");
    EXPECT_FALSE(content.GetWidget<Text>("theme"));

    SceneObject& row = SceneObject::Create("Row");
    const Text& text = row.AddComponent<Text>();
    const Outline& outline = row.AddComponent<Outline>();
    // Attaching the object gives its outline the current distance at once; a later change of
    // colour waits for UpdateOutlineColor.
    content.Widgets().back()->SetInstantiatedWidget(&row);
    EXPECT_EQ(content.GetWidget<Text>("theme"), &text);
    EXPECT_EQ(outline.distance, DevMenuSettings::Instance().outlineDistance);
    DevMenuSettings::Instance().outlineColor = Color::Black();
    DevMenuSettings::UpdateOutlineColor();
    EXPECT_EQ(outline.color, Color::Black());

    // The content still has the row's description, so both the update and the lookup have to
    // notice that its object is gone.
    row.DestroyNow();
    DevMenuSettings::UpdateOutlineColor();
    EXPECT_FALSE(content.GetWidget<Text>("theme"));
}

} // namespace

} // namespace brisklane::uatools::devmenu
