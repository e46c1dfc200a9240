/*
 * Looks up the content that the game's enumerators and sound keys call for, and collects what is
 * missing or faulty as readable lines. The lookups report trouble by throwing. `Checker` turns
 * each exception into one line and goes on, so a single run shows all such faults. The checks go
 * from the names in the code to the data, so an entry that no name asks for is not noticed.
 */
#include "tools/check/ContentCheck.h"

#include "desktop/ModuleTypes.h"
#include "desktop/Options.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/data/DataHub.h"
#include "game/data/IronsData.h"
#include "game/data/ObstaclesData.h"
#include "game/data/Paths.h"
#include "game/data/ScalesData.h"
#include "game/data/SoundsData.h"
#include "game/data/ThemesData.h"
#include "game/data/WearData.h"

#include <fmt/format.h>

namespace brisklane::tools {
namespace {

using namespace game;

void RequireTemplate(std::string_view path) {
    static_cast<void>(Resources::RequireTemplate(path));
}

// For lookups that answer with an empty result instead of throwing, so that `Check` can treat both
// kinds alike.
void RequireEntry(bool exists) {
    if (!exists)
        throw KeyNotFoundError("no entry");
}

class Checker {
public:
    // In the order found, each text once.
    std::vector<std::string> faults;

    /// `where` names the place of an error that does not name its own.
    template <class F>
    void Check(const std::string& where, F check) {
        std::string fault;
        try {
            // The cast lets `check` return anything or nothing. Only an exception counts as a
            // fault, never the result.
            static_cast<void>(check());
            return;
        } catch (const KeyNotFoundError&) {
            // The message of this error is dropped, so `where` has to name the entry in full.
            fault = where + ": is missing";
        } catch (const Error& error) {
            const std::string_view message = error.what();
            // A message that already names its JSON file is kept as it is. The same broken file
            // then gives the same text from wherever it is loaded, and the search below keeps it
            // to one line.
            fault = message.find(".json: ") != message.npos ? message : fmt::format("{}: {}", where, message);
        }
        if (std::ranges::find(faults, fault) == faults.end())
            faults.push_back(std::move(fault));
    }

    /// For every enumerator but `None`.
    template <class E, class F>
    void CheckEach(const std::string& table, F check) {
        // `None` stands for no choice and needs no content.
        for (const E value : EnumValues<E>())
            if (value != E::None)
                Check(table + "." + EnumName(value), [&] { return check(value); });
    }

    /// Checks the entries of a table of the hub, unless the table itself is faulty.
    template <class Table, class F>
    void CheckTable(Table& (DataHub::*load)(), F checkEntries) {
        // Loading happens inside the check, so a table that fails to load gives one fault and its
        // entries are skipped. The entries run checks of their own, so one bad entry does not stop
        // the next.
        Check(TypeOf<Table>().Name(), [&] {
            const Table& table = (DataHub::Instance().*load)();
            // The file name leads the place of each entry, so a missing one reads like
            // "Table.json: irons.Name: is missing".
            checkEntries(table, table.Name() + ".json: ");
        });
    }
};

void CheckTemplates(Checker& checker) {
    // A named copy, because the list below holds views. A view into the temporary options would
    // dangle once this statement ends.
    const std::string scene = desktop::Options().scene;
    const std::initializer_list<std::string_view> paths{scene,
                                                        Paths::Sounds::SoundTemplatePath,
                                                        Paths::Ua::Cross,
                                                        Paths::Wear::GuiCategoryWearIconTemplate,
                                                        Paths::Gui::FloatingMessagePercents,
                                                        Paths::Gui::FloatingMessageAnnouncer,
                                                        Paths::Vfx::Confetti,
                                                        Paths::Vfx::Stars,
                                                        Paths::Vfx::ParticleStartResult};
    for (const std::string_view path : paths)
        checker.Check("Paths", [&] { RequireTemplate(path); });
    // Finding the path is part of the check, so an enumerator without a path is reported in the
    // same way as a path without a template.
    checker.CheckEach<IronType>("Paths.Iron", [](auto type) { RequireTemplate(Paths::Iron::GetIronPath(type)); });
    checker.CheckEach<WearType>("Paths.Wear", [](auto type) { RequireTemplate(Paths::Wear::Get(type)); });
    checker.CheckEach<GuiElementType>("Paths.Screens",
                                      [](auto type) { RequireTemplate(Paths::Screens::GetScreenPath(type)); });
}

void CheckTables(Checker& checker) {
    checker.CheckTable(&DataHub::WearData, [&](const WearData& wear, const std::string& file) {
        // The icon is not used: what matters is that the lookup for each type does not throw.
        checker.CheckEach<WearType>(file + "wearCategoryIcons", [&](auto type) { return wear.GetCategoryIcon(type); });
        checker.CheckEach<WearType>(file + "targetMaskFillRates",
                                    [&](auto type) { return wear.GetTargetMaskFillRate(type); });
    });
    checker.CheckTable(&DataHub::IronsData, [&](const IronsData& irons, const std::string& file) {
        checker.CheckEach<IronType>(file + "irons", [&](auto type) { return irons.GetIronInfo(type); });
    });
    checker.CheckTable(&DataHub::ThemesData, [&](const ThemesData& themes, const std::string& file) {
        checker.CheckEach<ThemeType>(file + "themeDefs", [&](auto type) { return themes.GetThemeDef(type); });
    });
    checker.CheckTable(&DataHub::ScalesData, [&](const ScalesData& scales, const std::string& file) {
        // This lookup shows a missing entry in its result, so it needs `RequireEntry` to become a
        // fault.
        checker.CheckEach<ScaleType>(file + "scalesData", [&](auto type) { RequireEntry(scales.GetScaleData(type)); });
    });
    checker.CheckTable(&DataHub::ObstaclesData, [&](const ObstaclesData& obstacles, const std::string& file) {
        checker.CheckEach<ObstacleType>(file + "obstaclesLayouts", [&](auto type) {
            const auto path = obstacles.GetObstaclePathForType(type);
            // Must come before the path is dereferenced. After it, the template that the entry
            // names is required too.
            RequireEntry(path.has_value());
            RequireTemplate(*path);
        });
    });
    checker.CheckTable(&DataHub::SoundsData, [&](const SoundsData& sounds, const std::string& file) {
        // The keys come from the code's catalogue and not from the table, so a key that the table
        // lacks is found.
        for (const std::string& key : SoundsData::GetAudioKeys(AudioKeys::Catalogue())) {
            checker.Check(fmt::format("{}soundsKeys.{}", file, key), [&] {
                const SoundPath* entry = sounds.GetSoundPathByKey(key);
                // A null entry throws here, before its path is read. The clip itself is then
                // loaded, which also finds an entry whose file is absent.
                RequireEntry(entry);
                return Resources::Require<AudioClip>(std::string(Paths::SoundsRoot) + entry->path);
            });
        }
    });
    // For this table and the next, loading is the whole check. Returning the address avoids a copy
    // of the table.
    checker.Check("WearThemeData", [] { return &DataHub::Instance().WearThemeData(); });
    checker.Check("RateUsData", [] { return &DataHub::Instance().RateUs(); });
}

} // namespace

// An empty result means that no check failed. Errors of other types than `Check` catches pass
// through to the caller.
std::vector<std::string> CheckContent() {
    // Comes before the first template is loaded, so that the types which templates refer to are
    // known by then.
    desktop::RegisterModuleTypes();
    Checker checker;
    CheckTemplates(checker);
    CheckTables(checker);
    return checker.faults;
}

} // namespace brisklane::tools
