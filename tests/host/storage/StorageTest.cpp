/*
 * Saves models through a running host, file sources and key-value entries, and compares the exact
 * bytes or text with what is expected. A model lists its fields in Describe, a serializer turns
 * them into data, and a data source moves that data to and from its storage. Many tests then
 * replace the stored data with a damaged, older or differently encoded version and read it through
 * a fresh source, as a later run would. File tests share one path, whatever the model type, so
 * what an earlier step left there matters.
 */
#include "base/DateTime.h"
#include "base/Files.h"
#include "desktop/phone/Phone.h"
#include "engine/app/Preferences.h"
#include "engine/math/Math.h"
#include "host/storage/DataModelSingleton.h"
#include "host/storage/FileSystemDataSource.h"
#include "host/storage/KeyValueDataSource.h"
#include "host/storage/StorageServicePlugin.h"
#include "tests/support/BsonBytes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TimeZone.h"

namespace brisklane::tests {
namespace {

using namespace host;
using namespace std::string_literals;
using namespace std::string_view_literals;
using enum DataSourceBackupMode;
using testing::HasSubstr;

struct Player : DataModelSingleton<Player> {
    int coins = 0;
    // Not listed in Describe, so it never reaches the saved data.
    bool failsToSave = false;

    static void Describe(TypeBuilder<Player>& type) { type.Field("coins", &Player::coins); }
    void OnBeforeSave() override {
        if (failsToSave)
            throw Error("broken");
    }
};

struct Look : DataModel {
    Color tint{0.5f, 0.25f, 1, 1};
    // A fresh model has two slots, so a test that stores one can tell a loaded model from a
    // default one.
    std::vector<int> slots{1, 2};
    // Lets a model point to itself, which no serializer can write out.
    std::shared_ptr<Look> next;

    static void Describe(TypeBuilder<Look>& type) {
        type.Field("tint", &Look::tint).Field("slots", &Look::slots).Field("next", &Look::next);
    }
};

struct Progress : DataModel {
    std::string name = "Ann";
    bool done = true;
    std::vector<int> stars;
    DateTime lastWin;
    std::int64_t coins = 0;

    // The order of these calls is the order of the fields in the file, and the expected bytes
    // below depend on it.
    static void Describe(TypeBuilder<Progress>& type) {
        type.Field("name", &Progress::name)
            .Field("done", &Progress::done)
            .Field("stars", &Progress::stars)
            .Field("lastWin", &Progress::lastWin)
            .Field("coins", &Progress::coins);
    }
};

struct Tuning : DataModel {
    // The defaults differ from zero, so a field that fell back to its default cannot be mistaken
    // for one that was zeroed.
    float speed = 2;
    double scale = 1;
    std::vector<float> steps;
    int count = 3;

    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("speed", &Tuning::speed)
            .Field("scale", &Tuning::scale)
            .Field("steps", &Tuning::steps)
            .Field("count", &Tuning::count);
    }
};

struct GiftPlugin final : IAppHostPlugin {
    AppHostLayer Layer() const override { return AppHostLayer::Default; }
    void Setup(IAppHostBuilder&) override {}
    Task<> ConfigureAsync(IAppHost&) override { return {}; }
    // Adds 100 on every run. The restart test leaves this plugin out the second time, so the coins
    // it finds must come from a file.
    Task<> RunAsync(IAppHost&) override {
        Player::Instance()->coins += 100;
        return {};
    }
};

struct StorageTest : EngineTest {
    // Without an argument a null plugin goes to AddPlugin, which has to accept it. The phone is
    // attached on each call, as a restarted runtime has none yet.
    void RunHost(std::shared_ptr<IAppHostPlugin> plugin = nullptr) {
        runtime->Attach<desktop::Phone>();
        Await(AppHost::CreateDefault()->AddPlugin(std::move(plugin)).Build()->RunAsync());
    }
    // Each call gives a new source over the same file, with nothing loaded yet, so a second call
    // reads what the first one saved.
    template <class T>
    auto FileSource(DataSourceBackupMode mode,
                    std::shared_ptr<ISerializer> serializer = std::make_shared<BsonSerializer>()) {
        return std::make_shared<FileSystemDataSource<T>>(file, std::make_shared<CommonFileSystemStorage>(), serializer,
                                                         StorageScope::Local, mode);
    }

    std::filesystem::path file = DataFolder() / "Roaming/Player.dat";
    std::filesystem::path backup = DataFolder() / "Roaming/Player_bak.dat";
};

TEST_F(StorageTest, AHostSavesOnPauseAndARestartSurvivesADamagedFile) {
    RunHost(std::make_shared<GiftPlugin>());
    Application::SetPaused(true);
    // The document is 16 bytes long: 4 for its length, 1 for the type, 6 for "coins" and its zero,
    // 4 for the value 100 (0x64) and 1 for the closing zero. The literal is split because the c of
    // "coins" would otherwise be read as part of the hex escape, and the s suffix keeps the
    // embedded zeros.
    EXPECT_EQ(ReadFile(file), "\x10\0\0\0\x10"
                              "coins\0\x64\0\0\0\0"s);
    // The first save finds no earlier version to keep.
    EXPECT_FALSE(exists(backup));
    Application::SetPaused(false);
    Player::Instance()->coins = 150;
    // Stopping saves the 150 and moves the version with 100 to the backup.
    StopRuntime();

    // Nine bytes remain of a document that states 16, so the next start has to fall back on the
    // backup and its 100 coins.
    ReplaceFile(file, ReadFile(file)->substr(0, 9));
    StartRuntime();
    RunHost();
    EXPECT_EQ(Player::Instance()->coins, 100);
    EXPECT_TRUE(log.Contains("Failed to deserialize object from file '" + file.string() + "'. See below for details."));
}

TEST_F(StorageTest, ScopesLieInTheDevicesFolders) {
    // The singleton needs a running host to load from.
    EXPECT_THROW(Player::Instance(), InvalidOperationError);
    RunHost();
    StorageServiceGeneric generic;
    // The cast gives both entries one pointer type, without which the list's type could not be
    // deduced.
    for (IStorageService* service : {&AppHost::Instance()->StorageService(), static_cast<IStorageService*>(&generic)}) {
        EXPECT_EQ(service->GetScopeLocation(StorageScope::Local), DataFolder() / "Local");
        EXPECT_EQ(service->GetScopeLocation(StorageScope::Cache), Application::TemporaryCachePath());
        EXPECT_THAT([&] { return service->GetScopeLocation(StorageScope::Undefined); },
                    testing::ThrowsMessage<NotImplementedError>(testing::EndsWith("'$Undefined'")));
    }
}

TEST_F(StorageTest, AClosedModelNoLongerSpeaksForItsSource) {
    const auto source = FileSource<Look>(KeepPreviousCopy);
    source->Load();
    const auto old = source->Model();
    old->Close();
    source->Load();
    // The source has a newer model by now, so the old one may neither save through it nor, on the
    // next line, close it.
    EXPECT_FALSE(old->Save());
    old->Close();
    EXPECT_TRUE(source->IsLoaded());
    // With KeepPreviousCopy a second save would have left a backup, so its absence shows that the
    // old model wrote nothing more.
    EXPECT_FALSE(exists(backup));
    // The host below keeps Player in this same file and must not find a Look there.
    source->Delete();

    RunHost();
    const auto first = Player::Instance();
    first->coins = 5;
    first->Close();
    const auto second = Player::Instance();
    // Closing the first object again must not close the second, which now stands for the
    // singleton.
    first->Close();
    EXPECT_NE(first, second);
    EXPECT_EQ(Player::Instance(), second);
    EXPECT_EQ(second->coins, 5);
}

TEST_F(StorageTest, ASingletonStaysItselfDuringTheSaveThatClosesIt) {
    struct Stamped : DataModelSingleton<Stamped> {
        int saves = 0;
        static void Describe(TypeBuilder<Stamped>& type) { type.Field("saves", &Stamped::saves); }
        // Goes through Instance rather than this on purpose of the check: during the save that
        // Close starts, it must still give the model being saved. Another object would take the
        // increment, and 10 would be stored instead of 11.
        void OnBeforeSave() override { ++Instance()->saves; }
    };
    RunHost();
    Stamped::Instance()->saves = 10;
    Stamped::Instance()->Close();
    EXPECT_EQ(Stamped::Instance()->saves, 11);
}

TEST_F(StorageTest, AFileSourceKeepsThePreviousVersionAndDeletesAllThree) {
    const auto source = FileSource<Player>(KeepPreviousCopy);
    // Nothing is loaded yet, so there is nothing to save and no file appears.
    EXPECT_FALSE(source->Save() || source->IsExists());
    source->Load();
    // Each save moves the file before it to the backup: after the third, the file holds 3 and the
    // backup 2.
    for (const int coins : {1, 2, 3}) {
        source->Model()->coins = coins;
        EXPECT_TRUE(source->Save());
    }
    EXPECT_EQ(source->Peek(DataSourceFileKind::Backup)->coins, 2);
    EXPECT_FALSE(source->Exists(DataSourceFileKind::Temp));
    // MoveFile refuses to overwrite, and the backup already exists.
    EXPECT_THROW(source->Storage().MoveFile(file, backup), IoError);

    source->Delete(DataSourceFileKind::Actual);
    // The backup alone is enough for the source to exist.
    EXPECT_TRUE(source->IsExists());
    source->Delete();
    // Deleting the files leaves the loaded model in memory.
    EXPECT_TRUE(is_empty(file.parent_path()) && source->IsLoaded());
}

TEST_F(StorageTest, ADamagedFileGivesWayToItsBackupWhicheverPartIsDamaged) {
    const auto source = FileSource<Progress>(KeepPreviousCopy);
    source->Load();
    // Leaves {3, 5} in the file and {3, 4} in the backup, so the stars tell which of them was
    // read.
    for (const int stars : {4, 5}) {
        source->Model()->stars = {3, stars};
        ASSERT_TRUE(source->Save());
    }
    const std::string saved = *ReadFile(file);
    // Copies the saved bytes and changes the single byte that follows the given text.
    const auto damaged = [&](std::string_view after, char (*damage)(char)) {
        std::string bytes = saved;
        char& byte = bytes.at(saved.find(after) + after.size());
        byte = damage(byte);
        return bytes;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"a text that is not UTF-8", damaged("name\0\x04\0\0\0"sv, [](char) { return '\xff'; })},
        {"a text without its zero", damaged("Ann"sv, [](char) { return 'x'; })},
        {"a boolean of 2", damaged("done\0"sv, [](char) { return '\x02'; })},
        {"a list stated too long", damaged("stars\0"sv, [](char size) { return static_cast<char>(size + 1); })},
        {"a list stated too short", damaged("stars\0"sv, [](char size) { return static_cast<char>(size - 1); })},
    };
    for (const auto& [damage, bytes] : cases) {
        ReplaceFile(file, bytes);
        const auto reloaded = FileSource<Progress>(KeepPreviousCopy);
        reloaded->Load();
        EXPECT_EQ(reloaded->Model()->stars, (std::vector{3, 4})) << damage;
        EXPECT_EQ(reloaded->Model()->name, "Ann") << damage;
        // The save after it keeps the good backup, as the new file may yet turn out damaged too.
        const std::string good = *ReadFile(backup);
        reloaded->Model()->stars = {3, 4, 6};
        ASSERT_TRUE(reloaded->Save()) << damage;
        // The unchanged backup also serves the next case, which again expects {3, 4} from it.
        EXPECT_EQ(*ReadFile(backup), good) << damage;
        ReplaceFile(file, bytes);
    }
    EXPECT_TRUE(log.Contains("Failed to deserialize object from file '" + file.string() + "'. See below for details."));
}

TEST_F(StorageTest, BsonHoldsDatesAndWideIntegersInTheirOwnKindsAndOldFilesStillRead) {
    const DateTime win = DateTime::FromCivil(2024, 2, 29, 13, 5, 9, DateTimeKind::Utc);
    // The part that both forms of the file share; only the date and the coins after it differ.
    const std::string head = BsonElement(2, "name", BsonText("Ann")) + BsonElement(8, "done", "\x01") +
                             BsonElement(4, "stars", BsonDocument(BsonElement(16, "0", Int32(3))));
    const auto source = FileSource<Progress>(Disabled);
    source->Load();
    source->Model()->stars = {3};
    source->Model()->lastWin = win;
    source->Model()->coins = 5;
    ASSERT_TRUE(source->Save());
    const std::string written = *ReadFile(file);
    // The date is stored as milliseconds since 1970 and the coins as a 64-bit integer, even for a
    // value as small as 5.
    EXPECT_EQ(written, BsonDocument(head + BsonElement(9, "lastWin", Int64(1'709'211'909'000)) +
                                    BsonElement(18, "coins", Int64(5))));

    // The older form: the date as text and the coins as a 32-bit integer.
    const std::string old = BsonDocument(head + BsonElement(2, "lastWin", BsonText("2024-02-29T13:05:09.0000000Z")) +
                                         BsonElement(16, "coins", Int32(5)));
    for (const std::string& bytes : {old, written}) {
        ReplaceFile(file, bytes);
        const auto read = FileSource<Progress>(Disabled)->Peek(DataSourceFileKind::Actual);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->lastWin.ToUniversalTime(), win);
        EXPECT_EQ(read->coins, 5);
        EXPECT_EQ(read->stars, std::vector{3});
    }
}

TEST_F(StorageTest, AFileKeepsADatesInstantInEveryZone) {
    using enum DateTimeKind;
    const std::int64_t epoch = DateTime::UnixEpoch().Ticks();
    // A tick is 100 nanoseconds and the file counts whole milliseconds, so the last 9,999 ticks
    // are taken off to get a date that survives exactly.
    const DateTime lastMillisecond(DateTime::MaxTicks - 9'999, Utc);
    const std::pair<const char*, DateTime> cases[] = {
        // 01:30 in New York, before and after the clock goes back.
        {zones::NewYork, DateTime::FromCivil(2023, 11, 5, 5, 30, 0, Utc)},
        {zones::NewYork, DateTime::FromCivil(2023, 11, 5, 6, 30, 0, Utc)},
        {zones::Berlin, DateTime::FromCivil(2023, 10, 29, 0, 30, 0, Utc)},
        {zones::Berlin, DateTime::FromCivil(2023, 10, 29, 1, 30, 0, Utc)},
        {zones::NewYork, DateTime(0, Utc)},
        {zones::Kiritimati, DateTime(0, Utc)},
        {zones::Kiritimati, lastMillisecond},
        {zones::Tokyo, lastMillisecond},
    };
    for (const auto& [zone, date] : cases) {
        const ScopedTimeZone scope(zone);
        const std::string label = date.ToString() + " in " + zone;
        // Whole milliseconds from the epoch, negative for dates before 1970.
        const std::string element = BsonElement(9, "lastWin", Int64((date.Ticks() - epoch) / 10'000));
        const auto source = FileSource<Progress>(Disabled);
        source->Load();
        source->Model()->lastWin = date;
        ASSERT_TRUE(source->Save()) << label;
        const std::string written = *ReadFile(file);
        EXPECT_THAT(written, HasSubstr(element)) << label;

        // Read and written again, as every later run does.
        const auto again = FileSource<Progress>(Disabled);
        again->Load();
        EXPECT_EQ(again->Model()->lastWin.ToUniversalTime().Ticks(), date.Ticks()) << label;
        ASSERT_TRUE(again->Save()) << label;
        // Equal bytes show that the date does not drift with each load and save.
        EXPECT_EQ(*ReadFile(file), written) << label;
    }
}

TEST_F(StorageTest, AFailedSaveIsReportedAndSparesTheOnlyCopy) {
    const auto source = FileSource<Look>(Disabled);
    source->Load();
    ASSERT_TRUE(source->Save());
    const auto saved = ReadFile(file);
    source->Model()->next = source->Model();
    EXPECT_FALSE(source->Save());
    // Breaks the cycle, which would keep the model alive forever and would also make the later
    // save fail for the wrong reason.
    source->Model()->next = nullptr;
    // Backups are disabled, so this file is the only copy: the failure must come before it is
    // touched.
    EXPECT_EQ(ReadFile(file), saved);
    EXPECT_TRUE(log.Contains("Failed to serialize object to file"));

    // This device takes every write, and refuses the flush.
    remove(file);
    std::filesystem::create_symlink("/dev/null", file);
    EXPECT_FALSE(source->Save());
    EXPECT_TRUE(log.Contains("Failed to save file"));
}

TEST_F(StorageTest, AnEntryHoldsJsonOrBase64AndUnreadableDataGivesAFreshModel) {
    const auto source = DataSourceFactory().CreateDefaultKeyValueDataSource<Look>("look");
    source->Load();
    source->DataModel<Look>()->slots = {7};
    // True saves before closing; the false further down drops the model unsaved.
    source->Close(true);
    EXPECT_EQ(Preferences::Current().GetString("look"),
              R"({"tint":{"r":0.5,"g":0.25,"b":1.0,"a":1.0},"slots":[7],"next":null})");
    source->Load();
    EXPECT_EQ(source->DataModel<Look>()->slots, std::vector{7});

    source->Close(false);
    // The slots are readable and come first, but the tint lacks three of its parts. The whole
    // entry is given up, so the fresh model has its two default slots and not the 7.
    Preferences::Current().SetString("look", R"({"slots":[7],"tint":{"r":1}})");
    source->Load();
    EXPECT_EQ(source->DataModel<Look>()->slots.size(), 2u);
    EXPECT_TRUE(log.Contains("Failed to deserialize object from data by key 'look'. See below for details."));

    const auto memory = std::make_shared<InMemoryKeyValueStorage>();
    memory->Set("player", "EAAAABBjb2lucwBkAAAAAA==");
    EXPECT_EQ(KeyValueDataSource<Player>("player", memory, std::make_shared<BsonSerializer>()).Peek()->coins, 100);
    // A serializer that is neither JSON nor BSON gives no model and a log entry, not an exception.
    EXPECT_FALSE(KeyValueDataSource<Player>("player", memory, std::make_shared<ISerializer>()).Peek());
    EXPECT_TRUE(log.Contains("Unsupported serializer type: brisklane.host.ISerializer"));
    // A key of blanks counts as missing and is refused on construction.
    EXPECT_THROW(KeyValueDataSource<Player>("   ", memory, std::make_shared<BsonSerializer>()), ArgumentNullError);
}

TEST_F(StorageTest, AJsonFileMayBeginWithAByteOrderMark) {
    std::string wide = "\xff\xfe";
    // Builds UTF-16 with the low byte first, after its mark: each ASCII letter is followed by a
    // zero. The s suffix matters, as looping over the bare literal would add its closing zero to
    // the text.
    for (const char letter : R"({"coins":4})"s)
        wide += {letter, '\0'};
    for (const std::string& bytes : {"\xef\xbb\xbf{\"coins\":4}"s, wide}) {
        ReplaceFile(file, bytes);
        EXPECT_EQ(
            FileSource<Player>(Disabled, std::make_shared<JsonTextSerializer>())->Peek(DataSourceFileKind::Temp)->coins,
            4);
    }
}

TEST_F(StorageTest, ANumberThatJsonCannotHoldReadsBackAsItsDefault) {
    const auto source = FileSource<Tuning>(Disabled, std::make_shared<JsonTextSerializer>());
    source->Load();
    source->Model()->speed = std::numeric_limits<float>::infinity();
    source->Model()->scale = std::numeric_limits<double>::quiet_NaN();
    // Inside a list there is no default from the model, so the null reads back as 0, whereas speed
    // and scale return to 2 and 1.
    source->Model()->steps = {1, -std::numeric_limits<float>::infinity()};
    // An ordinary value after the nulls shows that reading goes on past them.
    source->Model()->count = 5;
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(*ReadFile(file), R"({"speed":null,"scale":null,"steps":[1.0,null],"count":5})");

    const auto read =
        FileSource<Tuning>(Disabled, std::make_shared<JsonTextSerializer>())->Peek(DataSourceFileKind::Actual);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->speed, 2);
    EXPECT_EQ(read->scale, 1);
    EXPECT_EQ(read->steps, (std::vector<float>{1, 0}));
    EXPECT_EQ(read->count, 5);
    EXPECT_FALSE(log.Contains("Failed to deserialize"));
}

TEST_F(StorageTest, TheHubKnowsItsSourcesAndSavesThemAllWhateverFails) {
    DataSourceHub hub;
    DataSourceFactory factory;
    for (const char* name : {"a", "b", "c"}) {
        hub.Add(factory.CreateDefaultKeyValueDataSource<Player>(name, name));
        hub[name]->Load();
    }
    const auto twin = factory.CreateDefaultKeyValueDataSource<Player>("a", "a");
    EXPECT_THROW(hub.Add(twin), ArgumentError);
    // Removal goes by the object, not the name: twin is called "a" too but is not the one held.
    EXPECT_FALSE(hub.Remove(*twin));
    EXPECT_FALSE(hub.GetDataSource<Look>());
    // By type alone a miss gives null; by name the source is found, but it holds a Player, so the
    // cast fails.
    EXPECT_THROW(static_cast<void>(hub.GetDataSource<Look>("a")), InvalidCastError);

    hub["b"]->DataModel<Player>()->failsToSave = true;
    EXPECT_THAT([&] { hub.SaveAll(); },
                testing::ThrowsMessage<AggregateError>(HasSubstr("in method 'SaveAll'. (broken)")));
    // Saving goes on after b fails, so c is stored as well.
    EXPECT_TRUE(hub["a"]->IsExists() && !hub["b"]->IsExists() && hub["c"]->IsExists());
}

} // namespace
} // namespace brisklane::tests
