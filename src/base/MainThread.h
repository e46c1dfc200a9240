#pragma once

#include "base/Delegate.h"

#include <chrono>
#include <cstdint>

namespace brisklane::base {

/// The queue through which any thread hands work to the main thread. The frame loop pumps it once a frame.
namespace MainThread {

[[nodiscard]] bool IsCurrent();
/// Makes the calling thread the main thread.
void Adopt();

void Post(Action<> call);
/// Runs the call in the first pump after `seconds` of `Clock` time; the game's time scale plays no role.
void PostAfter(double seconds, Action<> call);

/// Runs what is due, in order, logging errors. What is posted meanwhile waits for the next pump.
void Pump();
void DropAll();

} // namespace MainThread

/// Held while another thread owes an answer: a worker's result, a web reply, a Java callback. A run on the virtual
/// clock waits for all such work before each frame, so that answers arrive in the same frame every time.
class BackgroundWork {
public:
    /// Nobody waits for work older than `patience` in real time, so a silent server cannot stall a run.
    explicit BackgroundWork(std::chrono::milliseconds patience = std::chrono::seconds(5));
    BackgroundWork(BackgroundWork&& other) noexcept;
    BackgroundWork& operator=(BackgroundWork&& other) noexcept;
    ~BackgroundWork();

    static void WaitForAll();

private:
    std::uint64_t id;
};

} // namespace brisklane::base
