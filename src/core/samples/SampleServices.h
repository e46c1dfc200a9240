#pragma once

#include "core/services/StartupContracts.h"
#include "engine/scene/SceneObject.h"

/// An example of start-up services, and of a queue that is filled by code rather than by an asset.
namespace brisklane::core::samples {

class IServiceA {
public:
    virtual ~IServiceA() = default;
    virtual void Test() = 0;
};

class IServiceB {
public:
    virtual ~IServiceB() = default;
    virtual void Test() = 0;
};

class IServiceC {
public:
    virtual ~IServiceC() = default;
    [[nodiscard]] virtual std::string ObjectName() const = 0;
};

class ServiceA final : public IServiceA, public IRegisterable {
public:
    ServiceA();
    void Test() override;

    int Order() const override { return 10; }
    int ServiceId() const override { return 1; }
    void Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) override;
};

/// Can take `ServiceA`'s place in a queue. It binds nothing.
class ServiceAMock final : public IServiceA, public IRegisterable {
public:
    void Test() override;

    int Order() const override { return 10; }
    int ServiceId() const override { return 1; }
    void Register(IServiceContainer&, Action<> onCompleteCallback, ErrorCallback) override { onCompleteCallback(); }
};

class ServiceB final : public IServiceB, public IRegisterable {
public:
    ServiceB();
    void Test() override;

    int Order() const override { return 1; }
    int ServiceId() const override { return 2; }
    void Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) override;
};

/// A service that is a component, and so comes from a template. It binds nothing.
class ServiceC final : public Component, public IServiceC, public IRegisterable {
public:
    std::string ObjectName() const override { return Owner().Name(); }

    int Order() const override { return -1; }
    int ServiceId() const override { return 111; }
    void Register(IServiceContainer& container, Action<> onCompleteCallback, ErrorCallback onErrorCallback) override;
};

/// Starts the three services when it is created, and then calls those that are bound.
class SampleStartup final : public Component {
public:
    static void Describe(TypeBuilder<SampleStartup>& type);

    Handle<SceneObject> serviceCPrefab;

private:
    void OnCreate() override;
};

} // namespace brisklane::core::samples
