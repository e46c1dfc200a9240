#pragma once

#include "engine/app/Application.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace brisklane::engine {

struct RuntimeOptions {
    std::filesystem::path dataFolder;
    /// Searched before the content that is installed beside the program.
    std::vector<std::filesystem::path> extraContentRoots;
    /// Each frame then lasts exactly 1 / the target frame rate, and first waits for all `BackgroundWork`.
    bool virtualClock = false;
    /// Drawn from the system when absent.
    std::optional<std::uint64_t> seed;
    /// SIGINT and SIGTERM then end the run in order, as `Application::Quit` does.
    bool quitOnSignals = false;
};

/// One run of the engine, from start-up to a process that is as good as new. There can be one at a time, and the
/// thread that makes it is the main thread.
class Runtime {
public:
    /// Raises `IoError` when another instance is using the data folder.
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    /// Notifies the quit, destroys the scene, saves the preferences and resets the process.
    ~Runtime();

    /// Makes something that must outlast the scene, the assets and every global, such as the window. Attachments are
    /// destroyed last of all, newest first.
    template <class T, class... Args>
    T& Attach(Args&&... args) {
        auto attachment = std::make_shared<T>(std::forward<Args>(args)...);
        attachments.push_back(attachment);
        return *attachment;
    }

    /// Raises `Application::OnBeforeFirstScene` the first time.
    void LoadScene(std::string_view path);
    /// Runs one frame. On the real clock the caller does the pacing.
    void Step();
    /// Stands in for a frame while the application sleeps: it heeds the signals, and the time does not count.
    void Idle();

    /// The `share/brisklane` folder that belongs to this program.
    [[nodiscard]] static std::filesystem::path ShareFolder();

private:
    class FolderLock;

    void ShutDown();

    std::unique_ptr<FolderLock> folderLock;
    std::vector<std::shared_ptr<void>> attachments;
    std::optional<double> lastFrameTime;
    bool hasLoadedScene = false;
};

} // namespace brisklane::engine
