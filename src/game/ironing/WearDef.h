#pragma once

#include "engine/scene/SceneObject.h"
#include "game/data/Enumerations.h"

namespace brisklane::game {

class IroningProgressChecker;
class WrinkleCounter;

/// One garment of a level, and how much of it has been ironed.
class WearDef final : public Trackable {
public:
    /// Raised with a text to float over the iron, and the path of the template that shows it.
    static Event<const std::string&, std::string_view>& OnMessage();

    /// The object must carry a `Cloth` that has been created.
    WearDef(game::WearType wearType, SceneObject& wearObject);
    ~WearDef() override;

    [[nodiscard]] game::WearType WearType() const { return wearType; }
    [[nodiscard]] SceneObject& WearObject() const { return *wearObject; }
    /// From 0 to 1, at which the garment is done.
    [[nodiscard]] float Progress() const { return progress; }
    void SetProgress(float value) { progress = value; }
    /// As of the last `UpdateProgress`.
    [[nodiscard]] const WrinkleCounter& Wrinkles() const;

    /// Measures the mask, and rewards a rise with a buzz and the messages.
    void UpdateProgress();
    void CompleteImmediately() { progress = 1; }
    /// Destroys the garment's object.
    void Dispose();

private:
    game::WearType wearType;
    Handle<SceneObject> wearObject;
    std::unique_ptr<IroningProgressChecker> progressChecker;
    float progress = 0;
    size_t nextProgressMessageIndex = 0;
    bool wasResultMessageShown = false;
};

} // namespace brisklane::game
