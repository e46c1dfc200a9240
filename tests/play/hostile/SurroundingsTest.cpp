/*
 * Plays the game with damaged files, read-only folders, a full disk and services that refuse, stay
 * silent or answer with rubbish, and checks that it reaches the menu and keeps what progress it
 * can. AllSurroundings builds a table of named scenarios, each a call to a method of the fixture,
 * and a single parameterised test plays one row at a time. The fixture stores a level and a remote
 * config before the first launch. Scenarios that damage files run the game once to fill the data
 * folder, while those about services set up the server before launching.
 */
#include "base/Files.h"
#include "engine/json/JsonValue.h"
#include "engine/net/WebRequest.h"
#include "game/data/PlayerDataService.h"
#include "tests/play/support/PlayTest.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tools/services/OnlineServices.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>

namespace brisklane::game {
namespace {

namespace fs = std::filesystem;

// Differs from the 0 of a new player, so that lost progress shows.
constexpr int StoredLevel = 3;

// The whole tree is listed before the caller's loop begins, so the loop may replace or remove
// files without upsetting the iterator. Folders are in the list too, hence the callers' checks for
// regular files. A missing folder makes this throw.
std::vector<fs::path> EverythingIn(const fs::path& folder) {
    return {fs::recursive_directory_iterator(folder), {}};
}

/// Every file that the process writes breaks off after a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. With the hard limit left alone, the destructor may raise
        // it again without special rights.
        const rlimit full{16, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    // The limit is lifted before the signal handler is put back; the other way round, a long write
    // in between could end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // Member initialisers run before the constructor's body, so SIGXFSZ is already ignored when
    // the limit drops. A write past 16 bytes then fails with an error instead of killing the
    // process.
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

// The seed is the length, so input of the same size gives the same bytes in every run.
std::string Garbage(std::string bytes) {
    RandomStream random(bytes.size());
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.Range(0, 256)); });
    return bytes;
}

// Keys, nesting and array lengths stay. Strings become "?", and numbers, booleans and null all
// become the smallest int: {"a": [1, "x"]} turns into {"a": [-2147483648, "?"]}.
void ReplaceLeaves(JsonValue& json) {
    if (json.IsObject())
        for (auto& [key, value] : json.AsObject())
            ReplaceLeaves(value);
    else if (json.IsArray())
        std::ranges::for_each(json.AsArray(), ReplaceLeaves);
    else
        json = json.IsString() ? JsonValue("?") : JsonValue(std::numeric_limits<int>::min());
}

/// JSON keeps its shape, but none of its values makes sense.
std::string Nonsense(std::string bytes) {
    auto json = JsonValue::TryParse(bytes);
    // Bytes that do not parse have no shape to keep, so a web page takes their place.
    if (!json)
        return "<html>Sign in to use this network.</html>";
    ReplaceLeaves(*json);
    return json->ToString();
}

struct Damage {
    std::string name;
    std::string (*apply)(std::string bytes);
};

// Cut keeps the first half, rounded down: 3 bytes of 7.
const std::array Damages{Damage{"Empty", [](std::string) { return std::string(); }},
                         Damage{"Cut", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
                         Damage{"Garbage", &Garbage}, Damage{"Nonsense", &Nonsense}};

struct Service {
    std::string name;
    std::string path;
};

const std::array Services{Service{"AbTests", "/ab/"}, Service{"Geo", "/geo/"}, Service{"Privacy", "/privacy/"},
                          Service{"Promotions", "/promo/api/"}, Service{"PromotionMedia", "/promo/media/"}};

/// A player at `StoredLevel`, whose first interstitial is a promotion, so that every service and file has a part.
class SurroundingsTest : public tests::PlayTest {
public:
    // The intact copy is put back after each file, so every start meets exactly one damaged file.
    void DamageEachFile(const Damage& damage) {
        FillDataFolder();
        const fs::path intact = folder.Path() / "intact";
        fs::copy(options.dataFolder, intact, fs::copy_options::recursive);
        for (const fs::path& file : EverythingIn(options.dataFolder)) {
            if (!is_regular_file(file))
                continue;
            SCOPED_TRACE(file);
            ReplaceFile(file, damage.apply(ReadFile(file).value()));
            StartToMenu();
            // This holds for preferences.json as well; when that file is emptied, the level has to
            // come from another one, such as its backup.
            EXPECT_EQ(Level(), StoredLevel);
            Stop();
            fs::remove_all(options.dataFolder);
            fs::copy(intact, options.dataFolder, fs::copy_options::recursive);
        }
    }

    // The backup is damaged along with the rest, so StoredLevel need not survive. The check
    // therefore starts from whatever level the game comes up with.
    void DamageAllFiles(const Damage& damage) {
        FillDataFolder();
        for (const fs::path& file : EverythingIn(options.dataFolder))
            if (is_regular_file(file))
                ReplaceFile(file, damage.apply(ReadFile(file).value()));
        StartToMenu();
        ExpectAWinToBeKept();
    }

    void DamageCachedMedia(const Damage& damage) {
        FillDataFolder();
        for (const fs::path& file : EverythingIn(options.dataFolder / "xpromo-cache/data"))
            if (is_regular_file(file))
                ReplaceFile(file, damage.apply(ReadFile(file).value()));
        StartToMenu();
        ExpectAWinToBeKept();
    }

    void MakeDataFolderReadOnly() {
        {
            const tests::ReadOnlyFolder readOnly(options.dataFolder);
            StartToMenu();
            pilot->WinLevels(1);
            EXPECT_EQ(Level(), StoredLevel + 1);
            // Stopped inside the scope, so that the save at the end meets the read-only folder
            // too. The win is then gone, and the next start finds the old level.
            Stop();
        }
        EXPECT_TRUE(log.Contains("not saved"));
        StartToMenu();
        EXPECT_EQ(Level(), StoredLevel);
    }

    void MakeDataFolderImpossible() {
        fs::remove_all(options.dataFolder);
        {
            // The data folder is already removed, and a read-only parent keeps the game from
            // making it again.
            const tests::ReadOnlyFolder readOnly(options.dataFolder.parent_path());
            StartToMenu();
            pilot->WinLevels(1);
            Stop();
        }
        EXPECT_TRUE(log.Contains(fmt::format("Cannot write {}: {}", (options.dataFolder / "preferences.json").string(),
                                             std::strerror(EACCES))));
        // The log has to name the cause, the denied access, and not the missing folder that
        // results from it.
        EXPECT_FALSE(log.Contains(std::strerror(ENOENT)));
    }

    void FillDisk() {
        {
            const FullDisk full;
            StartToMenu();
            Stop();
            EXPECT_TRUE(log.Contains("is lost")) << "The save at the end is the last chance, and its failure is told.";
            StartToMenu();
            // The failed saves of the run before must have left the old file readable.
            EXPECT_EQ(Level(), StoredLevel);
            // The game is still running when the scope ends, so the win is in memory when the
            // limit is lifted and can yet be saved.
            pilot->WinLevels(1);
        }
        EXPECT_TRUE(log.Contains("not saved"));
        StartToMenu();
        EXPECT_EQ(Level(), StoredLevel + 1) << "The progress is saved once there is room again.";
    }

    void RefuseConnections() {
        options.servicesUrl = tools::ServicesServer::RefusingUrl;
        StartToMenu();
        ExpectAWinToBeKept();
    }

    void Refuse(const Service& service) {
        server.Script(service.path, tools::ServedReply{.status = 503});
        StartToMenu();
        ExpectToHaveAsked(service);
    }

    void DamageAnswers(const Service& service, const Damage& damage) {
        // Each request gets the answer made from the shipped fixtures, with only its body damaged.
        // The script keeps a reference to `damage`, which stays valid because the elements of
        // Damages live as long as the program.
        server.Script(service.path, [&damage](const tools::ServedRequest& request) {
            const fs::path fixtures = tools::ServicesServer::ShippedFixtures();
            auto reply = tools::OnlineServices(fixtures, fixtures.parent_path() / "built/PromoSamples").Answer(request);
            reply.body = damage.apply(reply.body);
            return reply;
        });
        StartToMenu();
        ExpectToHaveAsked(service);
    }

    /// A slow service answers when the player is already ironing; a silent one never does.
    void HoldAnswers(const Service& service, bool answersLate) {
        server.Silence(service.path);
        Launch();
        // With a limited patience the clock stops waiting for the silenced request, so frames go
        // on while it is open.
        WebRequest::SetPatience(std::chrono::milliseconds(300));
        pilot->ReachMenu();
        if (answersLate) {
            PlayUntilState(GameStateType::Ironing);
            // This ends the silence in the middle of a level. The way back to the menu leads
            // through winning that level, hence one level more than stored.
            server.ClearScripts();
            pilot->ReachMenu();
            EXPECT_EQ(Level(), StoredLevel + 1);
        } else {
            EXPECT_EQ(Level(), StoredLevel);
        }
        EXPECT_THAT(server.Requests(service.path), testing::Not(testing::IsEmpty()));
    }

protected:
    SurroundingsTest() {
        StorePreferences(fmt::format(R"({{"module_index": {}}})", StoredLevel));
        SetRemoteConfig(R"({"xPromoFirstInterstitialShowNumber": 1})");
    }

private:
    static int Level() { return Hub().PlayerDataService().ModuleIndex(); }

    void FillDataFolder() {
        StartToMenu();
        Stop();
        // Shows that promotions were cached; without them the damage would pass those files by
        // unnoticed.
        EXPECT_TRUE(exists(options.dataFolder / "xpromo-cache/context.json"));
    }

    // A service that was never asked would make its scenario pass without testing anything.
    void ExpectToHaveAsked(const Service& service) {
        EXPECT_THAT(server.Requests(service.path), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(Level(), StoredLevel);
    }

    // The second StartToMenu begins a new run, so the level is read back from what was saved.
    void ExpectAWinToBeKept() {
        const int level = Level();
        pilot->WinLevels(1);
        StartToMenu();
        EXPECT_EQ(Level(), level + 1);
    }
};

struct Surroundings {
    std::string name;
    std::function<void(SurroundingsTest&)> play;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const Surroundings& surroundings, std::ostream* stream) {
    *stream << surroundings.name;
}

// The names must be unique, as they become test names. Four fixed rows, three for each of the 4
// damages and seven for each of the 5 services make 4 + 12 + 35 = 51.
std::vector<Surroundings> AllSurroundings() {
    using Test = SurroundingsTest;
    std::vector<Surroundings> table{{"ReadOnlyDataFolder", &Test::MakeDataFolderReadOnly},
                                    {"DataFolderInAReadOnlyOne", &Test::MakeDataFolderImpossible},
                                    {"FullDisk", &Test::FillDisk},
                                    {"NoServer", &Test::RefuseConnections}};
    // The lambdas run long after this loop and refer to the elements of Damages themselves. A loop
    // variable held by value would leave them with dangling references.
    for (const Damage& damage : Damages) {
        table.push_back({"EachFile" + damage.name, [&](Test& test) { test.DamageEachFile(damage); }});
        table.push_back({"AllFiles" + damage.name, [&](Test& test) { test.DamageAllFiles(damage); }});
        table.push_back({"CachedMedia" + damage.name, [&](Test& test) { test.DamageCachedMedia(damage); }});
    }
    for (const Service& service : Services) {
        table.push_back({service.name + "Refusing", [&](Test& test) { test.Refuse(service); }});
        table.push_back({service.name + "Silent", [&](Test& test) { test.HoldAnswers(service, false); }});
        table.push_back({service.name + "Slow", [&](Test& test) { test.HoldAnswers(service, true); }});
        for (const Damage& damage : Damages)
            table.push_back({service.name + damage.name, [&](Test& test) { test.DamageAnswers(service, damage); }});
    }
    return table;
}

class HostileSurroundingsTest : public SurroundingsTest, public testing::WithParamInterface<Surroundings> {};

TEST_P(HostileSurroundingsTest, TheGameReachesTheMenuAndKeepsTheReadableProgress) {
    GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(, HostileSurroundingsTest, testing::ValuesIn(AllSurroundings()),
                         [](const auto& surroundings) { return surroundings.param.name; });

} // namespace
} // namespace brisklane::game
