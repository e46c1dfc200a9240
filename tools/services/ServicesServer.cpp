/*
 * Puts the services behind an HTTP server on the loopback interface and lets its owner script,
 * silence and watch them. A listener thread accepts connections and a pool of workers calls Serve,
 * which converts the request, gets the reply from a script or from the services, and hands it to
 * the library. One mutex guards the scripts, the remembered requests, the observer and the
 * services. Requests to a silenced path wait on a condition variable until the scripts change, so
 * the destructor has to release them before it stops the server.
 */
#include "tools/services/ServicesServer.h"

#include "base/Text.h"
#include "tools/services/OnlineServices.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <thread>

namespace brisklane::tools {
namespace {

constexpr const char* Loopback = "127.0.0.1";
// One mebibyte; the library turns down a larger body before Serve sees it.
constexpr size_t MaxRequestBytes = 1 << 20;
constexpr size_t MaxRememberedRequests = 10'000;

// A name that occurs twice keeps a single value, since each assignment replaces the one before.
ServedRequest Read(const httplib::Request& request) {
    ServedRequest read{.method = request.method, .target = request.target, .path = request.path, .body = request.body};
    for (const auto& [key, value] : request.params)
        read.query[key] = value;
    for (const auto& [name, value] : request.headers)
        read.headers[ToLower(name)] = value;
    return read;
}

/// The same pool as the library's own, but here, where the race detector sees it: the library is not instrumented,
/// so the lock under which its pool hands a connection from the listener to a worker goes unseen, and memory that
/// one thread allocated and the other freed read as a race.
class Workers final : public httplib::TaskQueue {
public:
    explicit Workers(unsigned count) {
        for (; count > 0; --count)
            threads.emplace_back([this] { Work(); });
    }

    void enqueue(std::function<void()> task) override {
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
        }
        // Notified after the lock is released, so that the woken worker does not run straight into
        // it.
        changed.notify_one();
    }

    /// Lets the workers finish what is queued, and joins them.
    void shutdown() override {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return stopping || !tasks.empty(); });
                // Checked instead of `stopping`, so the queue is drained first: with three tasks
                // left at shutdown, all three still run before the workers leave.
                if (tasks.empty())
                    return;
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            // Runs without the lock, or the workers would serve one connection at a time.
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace

// What the server's threads share. It lives on the heap, so the pointer bound into the request
// handlers stays valid wherever the owner is.
struct ServicesServer::State {
    struct Script {
        std::string pathPrefix;
        /// Empty for silence.
        Handler handler;
    };

    // The built media are looked for next to the shipped fixtures, even when other fixtures are
    // given.
    explicit State(const std::filesystem::path& fixtures)
        : services(fixtures, ShippedFixtures().parent_path() / "built/PromoSamples") {}

    ServedReply Answer(const ServedRequest& request) {
        std::unique_lock lock(mutex);
        // Remembered before any wait, so a request that gets no answer can still be seen in
        // Requests.
        requests.push_back(request);
        if (requests.size() > MaxRememberedRequests)
            requests.pop_front();

        const Script* script = nullptr;
        // The wait gives up the lock, and a script added meanwhile may move the vector's elements,
        // so the pointer is looked up anew at each wake-up. A silent script keeps the request, and
        // its worker, waiting.
        scriptsChanged.wait(lock, [&] {
            script = FindScript(request.path);
            return !script || script->handler;
        });
        // Still under the lock, because the services take one thread at a time.
        if (!script)
            return services.Answer(request);
        // Copied, as the script may be removed once the lock is gone. The handler runs unlocked,
        // so a slow one does not hold up other requests, and it may itself change the scripts.
        const Handler handler = script->handler;
        lock.unlock();
        return handler(request);
    }

    // The search runs backwards, so the latest script wins, even over an earlier one with a longer
    // prefix. The caller has to hold the mutex for as long as it uses the result.
    const Script* FindScript(std::string_view path) const {
        const auto found = std::find_if(scripts.rbegin(), scripts.rend(),
                                        [&](const Script& script) { return path.starts_with(script.pathPrefix); });
        return found == scripts.rend() ? nullptr : &*found;
    }

    void Serve(const httplib::Request& rawRequest, httplib::Response& response) {
        const ServedRequest request = Read(rawRequest);
        ServedReply reply;
        try {
            reply = Answer(request);
        } catch (const std::exception& error) {
            // An exception from a handler or from a broken fixture reaches the client as a 500
            // with its message.
            reply = {.status = 500, .body = error.what(), .contentType = "text/plain"};
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers)
            response.set_header(name, value);
        // The body is copied because the library calls this after Serve has returned. For 10 bytes
        // it announces 20, sends 10, and the false result ends the connection.
        const auto sendAndDrop = [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            return false;
        };
        if (reply.isCutShort)
            response.set_content_provider(2 * reply.body.size(), reply.contentType, sendAndDrop);
        else
            response.set_content(reply.body, reply.contentType);

        // The observer runs under the lock, one call at a time and before the library sends the
        // reply. It must not call back into the server's scripting methods or Requests, which take
        // the same mutex.
        const std::scoped_lock lock(mutex);
        if (observer)
            observer(request, reply);
    }

    std::mutex mutex;
    std::condition_variable scriptsChanged;
    OnlineServices services;
    std::vector<Script> scripts;
    std::deque<ServedRequest> requests;
    std::function<void(const ServedRequest&, const ServedReply&)> observer;

    httplib::Server server;
    int port = 0;
    std::thread listener;
};

ServicesServer::ServicesServer(int port, const std::filesystem::path& fixtures)
    : state(std::make_unique<State>(fixtures)) {
    httplib::Server& server = state->server;
    const auto serve = std::bind_front(&State::Serve, state.get());
    // The library takes ownership of the pool and calls its shutdown when listening ends.
    server.new_task_queue = [] { return new Workers(CPPHTTPLIB_THREAD_POOL_COUNT); };
    server.Get(".*", serve).Post(".*", serve).Delete(".*", serve);
    server.set_payload_max_length(MaxRequestBytes);
    // An idle connection would hold up the destructor.
    server.set_keep_alive_max_count(1);
    // The library's default lets two servers share a port, and so steal each other's requests.
    server.set_socket_options([reuseAddress = int(port != 0)](int socket) {
        // For a fixed port the option is 1, so a restarted server can bind while old connections
        // linger. With port 0 the system picks a free port and the option stays off.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuseAddress, sizeof reuseAddress);
    });

    // Binding happens on this thread, so that a failure can be thrown to the caller and the chosen
    // port is known before the listener starts.
    state->port = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
    if (state->port < 0)
        throw IoError(fmt::format("Cannot listen on {}:{}.", Loopback, port));
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that has not begun to listen has no effect.
    while (!server.is_running())
        std::this_thread::yield();
}

ServicesServer::~ServicesServer() {
    // The order is vital: a worker stuck on a silenced path would never finish, the pool could not
    // be joined, and neither could the listener.
    ClearScripts();
    state->server.stop();
    state->listener.join();
}

std::filesystem::path ServicesServer::ShippedFixtures() {
    // Two levels up from the program: /opt/game/bin/tool gives /opt/game/share/brisklane/services.
    // This relies on Linux's /proc.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/brisklane/services";
}

std::string ServicesServer::Url() const {
    return fmt::format("http://{}:{}", Loopback, state->port);
}

void ServicesServer::Script(std::string pathPrefix, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->scripts.push_back({std::move(pathPrefix), std::move(handler)});
    // Requests that are already waiting in silence check again, and a new script that matches them
    // answers them.
    state->scriptsChanged.notify_all();
}

void ServicesServer::Script(std::string pathPrefix, ServedReply reply) {
    Script(std::move(pathPrefix), Handler([reply = std::move(reply)](const ServedRequest&) { return reply; }));
}

void ServicesServer::Silence(std::string pathPrefix) {
    Script(std::move(pathPrefix), Handler());
}

// Requests held in silence are then answered by the services themselves.
void ServicesServer::ClearScripts() {
    const std::scoped_lock lock(state->mutex);
    state->scripts.clear();
    state->scriptsChanged.notify_all();
}

// Gives copies in order of arrival, which stay valid while the server runs on. Only the latest
// 10,000 requests are kept to choose from, and an empty prefix matches them all.
std::vector<ServedRequest> ServicesServer::Requests(std::string_view pathPrefix) const {
    const std::scoped_lock lock(state->mutex);
    std::vector<ServedRequest> matching;
    std::ranges::copy_if(state->requests, std::back_inserter(matching),
                         [&](const ServedRequest& request) { return request.path.starts_with(pathPrefix); });
    return matching;
}

// Because the observer is called under the same lock, the former one is not running when this
// returns and is not called again.
void ServicesServer::SetObserver(std::function<void(const ServedRequest&, const ServedReply&)> observer) {
    const std::scoped_lock lock(state->mutex);
    state->observer = std::move(observer);
}

} // namespace brisklane::tools
