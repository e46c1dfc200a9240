#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <list>

// An ordered list of per-frame work, with a timer on it. The game uses none of it, and nothing drives the list: the
// hook calls whatever target it is given, and the service gives it none.

namespace brisklane::game {

class ITimeService {
public:
    virtual ~ITimeService() = default;
    [[nodiscard]] virtual float DeltaTime() const = 0;
};

class EngineTimeService final : public ITimeService {
public:
    [[nodiscard]] float DeltaTime() const override { return Time::DeltaTime(); }
};

enum class GameLoopOrder { Early, Main, Late };

class IGameLoopItem {
public:
    virtual ~IGameLoopItem() = default;
    virtual void Update(float deltaTime) = 0;
};

/// An item's place in the loop. It is good for one `Remove`.
struct GameLoopItemDescriptor {
    GameLoopOrder order;
    std::list<IGameLoopItem*>::iterator listNode;
};

class IGameLoopService {
public:
    virtual ~IGameLoopService() = default;

    /// The item must be removed before it is destroyed.
    virtual GameLoopItemDescriptor Add(IGameLoopItem& item, GameLoopOrder order) = 0;
    virtual void Remove(GameLoopItemDescriptor descriptor) = 0;
};

class IGameLoopUpdateHookTarget {
public:
    virtual ~IGameLoopUpdateHookTarget() = default;
    virtual void OnUpdateHook() = 0;
};

class GameLoopUpdateHook final : public Component {
public:
    Handle<IGameLoopUpdateHookTarget> target;

private:
    void OnUpdate() override;
};

class GameLoopServiceImpl final : public IGameLoopService {
public:
    static constexpr std::array Order{GameLoopOrder::Early, GameLoopOrder::Main, GameLoopOrder::Late};

    explicit GameLoopServiceImpl(std::shared_ptr<ITimeService> timeService);

    GameLoopItemDescriptor Add(IGameLoopItem& item, GameLoopOrder order) override;
    void Remove(GameLoopItemDescriptor descriptor) override;
    [[nodiscard]] const std::list<IGameLoopItem*>& Items(GameLoopOrder order) const {
        return items.at(static_cast<size_t>(order));
    }

private:
    std::shared_ptr<ITimeService> timeService;
    std::array<std::list<IGameLoopItem*>, Order.size()> items;
};

/// Leaves the loop and raises `OnFinish` once it has been updated for its duration. Its time is never reset.
class Timer final : public IGameLoopItem {
public:
    Timer(std::shared_ptr<IGameLoopService> gameLoop, float duration)
        : gameLoop(std::move(gameLoop)), duration(duration) {}
    ~Timer() override { Dispose(); }

    Event<Timer&> OnFinish;

    void Run(GameLoopOrder order);
    void Update(float deltaTime) override;
    void Dispose();

private:
    std::shared_ptr<IGameLoopService> gameLoop;
    std::optional<GameLoopItemDescriptor> descriptor;
    float duration;
    float elapsed = 0;
};

} // namespace brisklane::game
