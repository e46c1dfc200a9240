#pragma once

#include "base/OrderedMap.h"
#include "core/services/StartupContracts.h"

namespace brisklane::core {

using EventParameters = OrderedMap<std::string, std::string>;

class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

class ITypedEventLogger {
public:
    virtual ~ITypedEventLogger() = default;

    /// Sends the event only to the analytics service of class `T`.
    template <std::derived_from<IEventLogger> T>
    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) {
        SendEventTo(TypeOf<T>(), eventName, parameters);
    }

protected:
    virtual void SendEventTo(const Type& serviceType, const std::string& eventName,
                             const EventParameters& parameters) = 0;
};

class IAnalyticsService : public IInitializable, public IEventLogger {
public:
    [[nodiscard]] virtual bool IsAsyncWorkAvailable() const = 0;
};

class IAnalyticsManager : public virtual IInitializationResultNotifier, public IEventLogger, public ITypedEventLogger {
public:
    using IEventLogger::SendEvent;
    using ITypedEventLogger::SendEvent;

    virtual void Initialize(const std::vector<std::shared_ptr<IAnalyticsService>>& analyticsServices) = 0;

    /// The started service of class `T`; without one it logs an error and gives null.
    template <std::derived_from<IAnalyticsService> T>
    [[nodiscard]] std::shared_ptr<T> GetService() const {
        return std::dynamic_pointer_cast<T>(FindService(TypeOf<T>()));
    }

protected:
    [[nodiscard]] virtual std::shared_ptr<IAnalyticsService> FindService(const Type& type) const = 0;
};

/// Bound by the game before the start-up queue runs.
class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;

    std::vector<std::shared_ptr<IAnalyticsService>> services;
};

} // namespace brisklane::core
