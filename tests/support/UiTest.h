#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineTest.h"

namespace brisklane::tests {

/// Works the UI through the pointer and the keyboard, as a player does. Its users link `engine_ui`.
template <std::derived_from<EngineTest> Fixture>
class WithUi : public Fixture {
protected:
    /// The first active object of that name; "Name/Child" goes on from there. Raises an error when there is none.
    static SceneObject& Find(std::string_view path) {
        const size_t slash = path.find('/');
        const SceneObject* first = Scene::Current().Find(path.substr(0, slash));
        const Transform* found = first ? &first->GetTransform() : nullptr;
        if (found && slash != std::string_view::npos)
            found = found->Find(path.substr(slash + 1));
        return found ? found->Owner() : throw KeyNotFoundError("There is no active \"" + std::string(path) + "\".");
    }
    template <class T>
    static T& Find(std::string_view path) {
        return Find(path).RequireComponent<T>();
    }

    static bool CanTap(std::string_view name) {
        const SceneObject* object = Scene::Current().Find(name);
        return object && EventSystem::FindTapPoint(*object);
    }

    /// The pixel at those shares of the object's width and height.
    static Vector2 PointIn(const SceneObject& object, Vector2 shares = Vector2(0.5f)) {
        const Rect rect = ScreenRectOf(object.GetTransform());
        return rect.Min() + rect.Size() * shares;
    }

    void TapAt(Vector2 point) {
        Input::InjectPointerDown(point);
        Input::InjectPointerUp(point);
        this->Step(2);
    }
    /// Raises an error when a tap cannot reach the object.
    void Tap(const SceneObject& object) {
        const auto point = EventSystem::FindTapPoint(object);
        TapAt(point ? *point : throw InvalidOperationError("A tap cannot reach \"" + object.Name() + "\"."));
    }
    void Tap(std::string_view path) { Tap(Find(path)); }

    /// Rests before it lets go, so that nothing coasts on.
    void Drag(Vector2 from, Vector2 to) {
        constexpr int Moves = 4;
        Input::InjectPointerDown(from);
        this->Step();
        for (int move = 1; move <= Moves; ++move) {
            Input::InjectPointerMove(Lerp(from, to, static_cast<float>(move) / Moves));
            this->Step();
        }
        this->StepSeconds(0.5);
        Input::InjectPointerUp(to);
        this->Step();
    }

    void Press(Keystroke keystroke) {
        Input::InjectKeystroke(std::move(keystroke));
        this->Step();
    }
};

using UiTest = WithUi<EngineTest>;

} // namespace brisklane::tests
