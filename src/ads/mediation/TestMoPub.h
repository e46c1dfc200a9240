#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace brisklane::ads {

/// A panel for trying the mediation bridge by hand, which also logs its every event. Its template is
/// "Prefabs/Ads/TestMoPub"; the game does not use it.
class TestMoPub final : public Component {
public:
    static void Describe(TypeBuilder<TestMoPub>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Copied for each operation.
    Handle<Button> buttonTemplate;
    Handle<Text> status;
};

} // namespace brisklane::ads
