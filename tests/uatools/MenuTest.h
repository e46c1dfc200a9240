/*
 * Lets a test work a menu through the words it shows. A row is found by its title and a part by
 * its object's name inside that row; both searches throw when nothing fits, so a wrong title ends
 * the test. Before a click, the target is scrolled into view and a frame is stepped, because a tap
 * goes to a place on the screen.
 */
#pragma once

#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/UiTest.h"
#include "uatools/devmenu/DevMenuTypes.h"

namespace brisklane::tests {

/// Works a developer menu of either generation as a tester does, finding its rows by their titles.
class MenuTest : public UiTest {
protected:
    MenuTest() {
        RegisterRenderTypes();
        RegisterUiTypes();
        uatools::devmenu::RegisterDevMenuTypes();
    }

    static SceneObject& Row(std::string_view title) {
        // The title lies two levels below its row, so the row is the parent's parent. With equal
        // titles the first one found wins.
        for (const Text* text : Scene::Current().FindComponents<Text>())
            if (text->Owner().Name() == "Title" && text->GetText() == title)
                return text->GetTransform().Parent()->Parent()->Owner();
        throw KeyNotFoundError(fmt::format("No row \"{}\" shows.", title));
    }

    /// The first active object of that name in a row.
    static SceneObject& Part(std::string_view title, std::string_view name) {
        const SceneObject& row = Row(title);
        for (const Transform* part : row.GetComponentsInChildren<Transform>())
            if (&part->Owner() != &row && part->Owner().Name() == name)
                return part->Owner();
        throw KeyNotFoundError(fmt::format("The row \"{}\" shows no \"{}\".", title, name));
    }

    static std::string TextOf(const SceneObject& object) { return object.GetComponentInChildren<Text>()->GetText(); }
    static Color Hex(std::string_view text) { return Color::TryParse(text).value(); }

    const SceneObject& Reveal(const SceneObject& object) {
        if (auto* view = object.GetComponentInParent<ScrollView>())
            view->ScrollTo(object.GetTransform());
        Step();
        return object;
    }

    void Click(const SceneObject& object) { Tap(Reveal(object)); }
    void ClickAt(const SceneObject& object, Vector2 shares) { TapAt(PointIn(Reveal(object), shares)); }
    void Slide(const SceneObject& slider, float share) {
        ClickAt(slider.GetTransform().Find("Track")->Owner(), {share, 0.5f});
    }

    void Choose(const SceneObject& dropdown, int index) {
        // The list has to be open before its rows can be tapped.
        Click(dropdown);
        Tap(*Handle(dropdown.RequireComponent<Dropdown>().Row(index)));
    }

    /// Replaces the text and ends the edit.
    void TypeInto(const SceneObject& field, const std::string& text) {
        Click(field);
        // Puts the caret after the last character, since Backspace removes what stands before it.
        Press(Key::End);
        while (!field.RequireComponent<InputField>().GetText().empty())
            Press(Key::Backspace);
        Press(text);
        Press(Key::Enter);
    }

    // All the touches are put in before the one step, so they reach the same frame. Finger numbers
    // start at 0 and ids at 1: `TouchWith(3, 1, ...)` sends id 4 at (30, 0).
    void TouchWith(int firstFinger, int count, TouchPhase phase) {
        for (int finger = firstFinger; finger < firstFinger + count; ++finger)
            Input::InjectTouch(finger + 1, phase, {10 * finger, 0});
        Step();
    }

    void TapWithFingers(int count) {
        TouchWith(0, count, TouchPhase::Began);
        TouchWith(0, count, TouchPhase::Ended);
        Step();
    }

    /// Saves a picture to look at when BRISKLANE_SHOTS names a folder.
    void Screenshot(const std::string& name) {
        const char* shots = std::getenv("BRISKLANE_SHOTS");
        if (!shots)
            return;
        // Attached at the first picture and used again for later ones; drawing stays off so that
        // ordinary steps are quick.
        if (!Display::Current())
            runtime->Attach<Display>(DisplayOptions{.offscreen = true}).SetDrawingEnabled(false);
        Step();
        Display::Current()->SaveScreenshot(std::filesystem::path(shots) / (name + ".png"));
    }
};

} // namespace brisklane::tests
