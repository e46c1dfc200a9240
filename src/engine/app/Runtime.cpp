#include "engine/app/Runtime.h"

#include "base/Clock.h"
#include "base/ProcessState.h"
#include "engine/app/Preferences.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace brisklane::engine {
namespace {

/// Pictures, textures and meshes come and go with each level. By default malloc raises its threshold for a block of its
/// own after the first such block is freed, and from then on puts them among the small ones, where their pages stay
/// resident when freed.
///
/// Setting that threshold also fixes the one above which the free top of the heap goes back to the system, at 128 KiB.
/// A software rasteriser takes and frees about 2 MiB of small blocks for each batch of a frame that it draws, so with
/// that threshold the heap shrank and grew again in every frame, and the frame paid for the system calls and for
/// faulting the same pages in anew. Below this threshold the top stays; `Resources::UnloadUnusedAssets` gives it back.
void KeepLargeBlocksApart() {
    constexpr int LargeBlock = 256 << 10;
    constexpr int KeptTop = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, KeptTop);
}

std::atomic<bool> quitSignalled{false};

struct LayerSettings final : Asset {
    std::vector<std::string> names;

    static void Describe(TypeBuilder<LayerSettings>& type) { type.Field("names", &LayerSettings::names, Required()); }
};

void HeedSignals() {
    if (quitSignalled.exchange(false))
        Application::Quit();
}

void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { quitSignalled = true; };
    // A second signal kills a run that does not end by itself.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

} // namespace

/// Locks the folder itself, which works on a read-only one too and ends with the process however that ends.
class Runtime::FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code ignored; // The game plays without a folder, and the first save says what is wrong.
        std::filesystem::create_directories(folder, ignored);
        descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(descriptor);
            throw IoError("Brisklane is already running with the data folder " + folder.string() + ".");
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0)
            ::close(descriptor);
    }

private:
    int descriptor;
};

Runtime::Runtime(const RuntimeOptions& options) : folderLock(std::make_unique<FolderLock>(options.dataFolder)) {
    MainThread::Adopt();
    KeepLargeBlocksApart();
    if (options.virtualClock)
        Clock::UseVirtual(DateTime::FromCivil(2025, 6, 2, 12));
    if (options.quitOnSignals)
        QuitOnSignals();
    try {
        // First of the globals, so that it is the last to go and saves what the others change as they end.
        Preferences::Current().Open(options.dataFolder / "preferences.json");
        static_cast<void>(Time::RealtimeSinceStart());
        Random::Seed(options.seed ? *options.seed : std::random_device()());

        auto roots = options.extraContentRoots;
        roots.insert(roots.end(), {ShareFolder() / "authored", ShareFolder() / "built"});
        const auto streaming =
            std::ranges::find_if(roots, [](const auto& root) { return exists(root / "StreamingAssets"); });
        Application::SetFolders(options.dataFolder,
                                (streaming == roots.end() ? roots[0] : *streaming) / "StreamingAssets");
        Resources::SetRoots(std::move(roots));
        Layers::SetNames(Resources::Require<LayerSettings>("Settings/Layers")->names);
    } catch (...) {
        ShutDown();
        throw;
    }
}

Runtime::~Runtime() {
    Scene::Current().NotifyQuit();
    Application::OnQuit().RaiseGuarded();
    Preferences::Current().Save();
    ShutDown();
}

void Runtime::LoadScene(std::string_view path) {
    if (!std::exchange(hasLoadedScene, true))
        Application::OnBeforeFirstScene().RaiseGuarded();
    Resources::LoadScene(path);
}

void Runtime::Idle() {
    HeedSignals();
    lastFrameTime.reset();
}

void Runtime::Step() {
    HeedSignals();

    double elapsed = 1.0 / Application::TargetFrameRate();
    if (Clock::IsVirtual()) {
        BackgroundWork::WaitForAll();
        Clock::Advance(elapsed);
    } else {
        const double now = Clock::Seconds();
        elapsed = now - lastFrameTime.value_or(now - elapsed);
        lastFrameTime = now;
    }
    FrameLoop::Run(static_cast<float>(elapsed));
}

std::filesystem::path Runtime::ShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "brisklane";
}

void Runtime::ShutDown() {
    Scene::Current().Clear();
    Application::OnShutdown().RaiseGuarded();
    Resources::UnloadAll();
    Scene::Current().Clear();
    ResetProcessState();
    while (!attachments.empty())
        attachments.pop_back();
    // An attachment's destructor may have used a global.
    ResetProcessState();
}

} // namespace brisklane::engine
