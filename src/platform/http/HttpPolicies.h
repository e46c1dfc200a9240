#pragma once

#include "platform/http/HttpClient.h"
#include "platform/http/TaskExtensions.h"

#include <limits>

namespace brisklane::platform {
namespace detail {
void LogRetry(int delay);
}

/// An operation around another. Policies nest:
///
///     const auto repeater = AddUniformRepeater(client->Get("/manifest"));
///     repeater->SetDelay(250).SetMaxAttempts(4);
///     const auto response = co_await AddInternetReachabilityWaiter(repeater)->SendAsync(token);
template <class T>
class IHttpPolicy : public IHttpOperation<T> {
public:
    explicit IHttpPolicy(std::shared_ptr<IHttpOperation<T>> operation) : operation(std::move(operation)) {}

protected:
    std::shared_ptr<IHttpOperation<T>> operation;
};

/// Sends again while the answer is an error status. A network failure is not retried. One send at a time.
template <class T>
class BaseRepeater : public IHttpPolicy<T> {
public:
    using IHttpPolicy<T>::IHttpPolicy;

    Task<T> SendAsync(CancellationToken cancellationToken = {}) override {
        const auto keptAlive = this->shared_from_this();
        Reset();
        for (;;) {
            T response = co_await this->operation->SendAsync(cancellationToken);
            const int delay = response.responseCode < HttpResponseCode::BadRequest ? Stop : GetNextDelayTime();
            if (delay < 0)
                co_return response;
            detail::LogRetry(delay);
            co_await Delay(delay, cancellationToken);
        }
    }

protected:
    static constexpr int Stop = -1;

    /// Milliseconds until the next send, or `Stop`.
    virtual int GetNextDelayTime() = 0;
    virtual void Reset() = 0;
};

template <class T>
class UniformRepeater final : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    UniformRepeater& SetDelay(int milliseconds) {
        delay = milliseconds;
        return *this;
    }
    /// Counts the first send too; 0 or less means no limit.
    UniformRepeater& SetMaxAttempts(int sends) {
        maxAttempts = sends;
        return *this;
    }
    UniformRepeater& MakeInfinity() { return SetMaxAttempts(0); }

private:
    int GetNextDelayTime() override { return maxAttempts > 0 && ++attempt >= maxAttempts ? this->Stop : delay; }
    void Reset() override { attempt = 0; }

    int attempt = 0;
    int delay = 1000;
    int maxAttempts = 2;
};

/// Waits the base delay, then twice that, then three times.
template <class T>
class IncrementalRepeater final : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    IncrementalRepeater& SetBaseDelay(int milliseconds) {
        baseDelay = milliseconds;
        return *this;
    }
    /// 0 or less means no cap.
    IncrementalRepeater& SetMaxDelay(int milliseconds) {
        maxDelay = milliseconds;
        return *this;
    }
    /// Counts the first send too; 0 or less means no limit.
    IncrementalRepeater& SetMaxAttempts(int sends) {
        maxAttempts = sends;
        return *this;
    }
    IncrementalRepeater& MakeInfinity() { return SetMaxAttempts(0); }

private:
    int GetNextDelayTime() override {
        if (++attempt >= maxAttempts && maxAttempts > 0)
            return this->Stop;
        const int cap = maxDelay > 0 ? maxDelay : std::numeric_limits<int>::max();
        return static_cast<int>(std::min<std::int64_t>(attempt * baseDelay, cap));
    }
    void Reset() override { attempt = 0; }

    std::int64_t attempt = 0;
    int baseDelay = 1000;
    int maxDelay = 0;
    int maxAttempts = 3;
};

/// Holds a send back until the device is online.
template <class T>
class InternetReachabilityWaiter final : public IHttpPolicy<T> {
public:
    using IHttpPolicy<T>::IHttpPolicy;

    Task<T> SendAsync(CancellationToken cancellationToken = {}) override {
        const auto waiting = this->operation;
        co_await TaskExtensions::WaitForInternetReachableAsync(cancellationToken);
        co_return co_await waiting->SendAsync(cancellationToken);
    }
};

template <class Operation>
[[nodiscard]] auto AddUniformRepeater(std::shared_ptr<Operation> operation) {
    return std::make_shared<UniformRepeater<typename Operation::Response>>(std::move(operation));
}

template <class Operation>
[[nodiscard]] auto AddIncrementalRepeater(std::shared_ptr<Operation> operation) {
    return std::make_shared<IncrementalRepeater<typename Operation::Response>>(std::move(operation));
}

template <class Operation>
[[nodiscard]] auto AddInternetReachabilityWaiter(std::shared_ptr<Operation> operation) {
    return std::make_shared<InternetReachabilityWaiter<typename Operation::Response>>(std::move(operation));
}

} // namespace brisklane::platform
