/*
 * Rebuilds the sources whose inputs differ from what the last run noted, and removes outputs that
 * no source claims any more. The ledger in the output folder carries each source's record from run
 * to run. BuildContent hands those records to the sources it finds, worker threads bring the
 * sources up to date independently, and a single thread then merges the results, settles claims on
 * the same output, deletes and saves. The order matters: deletion needs the claims of all sources,
 * and the ledger is replaced last.
 */
#include "tools/content/ContentBuilder.h"

#include "tools/content/ContentError.h"
#include "tools/content/Files.h"
#include "tools/content/Stages.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

namespace brisklane::tools {
namespace {

namespace fs = std::filesystem;

/// What a source was last built from, and into.
struct Record {
    std::string builderVersion;
    std::map<std::string, std::string> fingerprints;
    std::set<std::string> outputs;
};

using Ledger = std::map<std::string, Record>;

constexpr std::string_view LedgerName = ".ledger";

// Each line holds four columns: source, kind, path and value, with tabs between them. A missing
// file gives an empty ledger, so every source then counts as new.
Ledger LoadLedger(const fs::path& file) {
    Ledger ledger;
    std::istringstream lines(fs::exists(file) ? ReadBytes(file) : "");
    for (std::string source, kind, path, value; std::getline(lines, source, '\t') && std::getline(lines, kind, '\t') &&
                                                std::getline(lines, path, '\t') && std::getline(lines, value);) {
        auto& record = ledger[source];
        if (kind == "builder")
            record.builderVersion = value;
        else if (kind == "input")
            record.fingerprints[path] = value;
        else
            record.outputs.insert(path);
    }
    return ledger;
}

// Columns that a kind does not use are left blank but keep their tabs, since LoadLedger splits
// each line at three of them. The maps and sets are sorted, so equal ledgers give equal bytes.
void SaveLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [source, record] : ledger) {
        text += fmt::format("{}\tbuilder\t\t{}\n", source, record.builderVersion);
        for (const auto& [path, fingerprint] : record.fingerprints)
            text += fmt::format("{}\tinput\t{}\t{}\n", source, path, fingerprint);
        for (const auto& path : record.outputs)
            text += fmt::format("{}\toutput\t{}\t\n", source, path);
    }
    WriteBytes(file, text);
}

// One source during a run. While the workers run, each element belongs to the one that drew its
// index, so it needs no lock.
struct Source {
    std::string path;
    const Stage* stage = nullptr;
    Record record;
    bool wasBuilt = false;
    std::string error;
};

std::vector<Source> FindSources(const fs::path& folder) {
    std::vector<Source> sources;
    const auto stages = AllStages();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto path = entry.path().lexically_relative(folder).generic_string();
        // The first stage that matches wins, so the order of the stages counts where one suffix is
        // the end of another.
        const auto stage = std::ranges::find_if(stages, [&](const Stage& each) { return path.ends_with(each.suffix); });
        if (stage != stages.end() && entry.is_regular_file())
            sources.push_back({path, &*stage});
    }
    // Folders are listed in no fixed order. Sorting keeps the report, and which of two rivals owns
    // an output, the same from run to run.
    std::ranges::sort(sources, {}, &Source::path);
    return sources;
}

// An empty record, from a new or a failed source, is not current. An input that was looked for but
// missing keeps the fingerprint of a missing file, so the source is built again once that file
// appears.
bool IsCurrent(const Record& record, const BuildSettings& settings) {
    const auto isUnchanged = [&](const auto& input) {
        return Fingerprint(settings.sourceFolder / input.first) == input.second;
    };
    const auto exists = [&](const std::string& output) { return fs::exists(settings.outputFolder / output); };
    return !record.fingerprints.empty() && record.builderVersion == settings.builderVersion &&
           std::ranges::all_of(record.fingerprints, isUnchanged) && std::ranges::all_of(record.outputs, exists);
}

void Update(Source& source, const BuildSettings& settings) {
    // The job lives outside the try block because the handler still needs the outputs it has
    // noted.
    Job job(settings.sourceFolder, settings.outputFolder, source.path, source.stage->suffix);
    try {
        if (IsCurrent(source.record, settings))
            return;
        source.stage->build(job);
        // This has to follow the build, since until then the stage has not looked up all its
        // fields.
        job.RejectUnreadFields();
        source.record = {settings.builderVersion, {}, job.Outputs()};
        for (const auto& input : job.Inputs())
            source.record.fingerprints[input] = Fingerprint(settings.sourceFolder / input);
        source.wasBuilt = true;
    } catch (const std::exception& error) {
        // Without fingerprints the source is tried again in the next run; its files stay on record to be deleted.
        source.record.fingerprints.clear();
        // Added to the earlier outputs, not put in their place, so both the old files and those
        // written before the failure stay on record.
        source.record.outputs.insert(job.Outputs().begin(), job.Outputs().end());
        source.error = error.what();
    }
}

void UpdateAll(std::vector<Source>& sources, const BuildSettings& settings) {
    // Handing out indices through one counter gives each source to exactly one worker. The threads
    // are declared after the counter and so join before it is destroyed.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (auto count = std::max(std::thread::hardware_concurrency(), 1u); count > 0; --count)
        workers.emplace_back([&] {
            for (auto index = next++; index < sources.size(); index = next++)
                Update(sources[index], settings);
        });
}

void CopyFonts(const BuildSettings& settings) {
    for (const auto& font : settings.fonts) {
        const auto copy = settings.outputFolder / "Fonts" / font.filename();
        if (!fs::exists(copy) || Fingerprint(copy) != Fingerprint(font))
            WriteBytes(copy, ReadBytes(font));
    }
}

} // namespace

// It hashes the content, not the time of change, so saving a file again unchanged rebuilds
// nothing.
std::string Fingerprint(const fs::path& file) {
    return fs::exists(file) ? fmt::format("{:x}", std::hash<std::string>()(ReadBytes(file))) : "";
}

BuildReport BuildContent(const BuildSettings& settings) {
    const auto ledgerFile = settings.outputFolder / LedgerName;
    const auto previous = LoadLedger(ledgerFile);
    auto sources = FindSources(settings.sourceFolder);
    for (auto& source : sources)
        if (const auto found = previous.find(source.path); found != previous.end())
            source.record = found->second;
    UpdateAll(sources, settings);
    CopyFonts(settings);

    BuildReport report;
    Ledger ledger;
    // Maps each output to the first source that claims it.
    std::map<std::string, std::string> sourceOfOutput;
    for (auto& source : sources) {
        for (const auto& output : source.record.outputs)
            if (const auto [owner, isNew] = sourceOfOutput.emplace(output, source.path); !isNew) {
                source.error = fmt::format("{} is also built from {}", output, owner->second);
                source.record.fingerprints.clear();
                // The owner came earlier in this loop, so its ledger entry exists already. Both
                // rivals lose their fingerprints and are tried again in the next run, though the
                // error is reported for the later one.
                ledger[owner->second].fingerprints.clear();
            }
        if (!source.error.empty())
            report.errors.push_back(fmt::format("{}: {}", source.path, source.error));
        else if (source.wasBuilt)
            report.built.push_back(source.path);
        ledger[source.path] = source.record;
    }
    // An output that moved from one source to another has an owner by now and stays. Outputs of
    // vanished sources, and those a source no longer writes, have none and go.
    for (const auto& [source, record] : previous)
        for (const auto& output : record.outputs)
            if (!sourceOfOutput.contains(output))
                fs::remove(settings.outputFolder / output);
    SaveLedger(ledgerFile, ledger);
    return report;
}

} // namespace brisklane::tools
