/*
 * Runs the whole application for a test. What the test sets up lands in temporary folders or on
 * the scripted server, and Launch builds the application from `options`, which point at both.
 * Stepping, touching and waiting then go through `pilot`, which is empty until Launch has run.
 */
#include "tests/play/support/PlayTest.h"

#include "base/Files.h"
#include "engine/json/JsonValue.h"
#include "game/audio/Sound.h"

#include <fmt/format.h>

namespace brisklane::tests {

using namespace game;

namespace {

// TempFolder creates just its own root, so the folders above `file` may have yet to be made.
void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    ReplaceFile(file, text);
}

} // namespace

void PlayTest::StorePreferences(std::string_view preferences) const {
    Write(options.dataFolder / "preferences.json", preferences);
}

void PlayTest::WriteContent(const std::string& file, std::string_view text) const {
    Write(options.extraContentRoots.front() / file, text);
}

void PlayTest::UseLevels(std::string_view modules) const {
    const std::string file = "Data/Wear/Data_Wear.json";
    // Starts from the authored file, so that the keys beside `modules` keep their values.
    JsonValue data = JsonValue::Parse(ReadFile(Runtime::ShareFolder() / "authored" / file).value());
    data["modules"] = JsonValue::Parse(modules);
    WriteContent(file, data.ToString());
}

void PlayTest::SetRemoteConfig(std::string_view values) {
    // `values` goes in as raw JSON, and doubled braces stand for single ones: `{"a": 1}` gives
    // `{"config": {"version": "1", "data": {"a": 1}}}`.
    server.Script("/ab/",
                  tools::ServedReply{.body = fmt::format(R"({{"config": {{"version": "1", "data": {}}}}})", values)});
}

void PlayTest::Launch() {
    Stop();
    application.emplace(options).LoadScene();
    pilot.emplace(*application, pilotOptions);
}

void PlayTest::Stop() {
    // The pilot was built on the application, so it goes first.
    pilot.reset();
    application.reset();
}

void PlayTest::StartToMenu() {
    Launch();
    pilot->ReachMenu();
}

void PlayTest::StartToIroning() {
    StartToMenu();
    PlayUntilState(GameStateType::Ironing);
}

float PlayTest::AwaitState(GameStateType state) {
    // Thirty seconds at 60 frames each. A state that already holds returns 0 without a step; one
    // reached after 90 frames returns 1.5.
    constexpr int MaxFrames = 30 * 60;
    int frames = 0;
    for (; State() != state; ++frames) {
        if (frames == MaxFrames)
            throw Error(fmt::format("The state is {}, and never became {}.", EnumName(State()), EnumName(state)));
        Step();
    }
    return static_cast<float>(frames) / 60;
}

void PlayTest::PlayUntilState(GameStateType state) {
    pilot->PlayUntil([&] { return State() == state; }, "reach " + EnumName(state));
}

void PlayTest::Touch(Vector2 boardPoint) {
    // The board lies at world height 0, so its y is the world's z: (2, 3) becomes (2, 0, 3).
    pilot->GetFinger().MoveTo(
        GameController::Instance().MainCamera().WorldToScreenPoint({boardPoint.x, 0, boardPoint.y}));
    Step();
}

void PlayTest::Lift() {
    pilot->GetFinger().Lift();
    Step();
}

std::vector<SceneObject*> PlayTest::SoundsOf(std::string_view key) {
    std::vector<SceneObject*> objects;
    for (const Sound* sound : Scene::Current().FindComponents<Sound>())
        if (sound->SoundKey() == key)
            objects.push_back(&sound->Owner());
    return objects;
}

} // namespace brisklane::tests
