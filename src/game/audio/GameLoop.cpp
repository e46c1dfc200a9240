/*
 * Keeps per-frame items in one list for each order, and a Timer that adds itself and leaves when
 * its time is up.
 */
#include "game/audio/GameLoop.h"

namespace brisklane::game {

void GameLoopUpdateHook::OnUpdate() {
    if (target)
        target->OnUpdateHook();
}

GameLoopServiceImpl::GameLoopServiceImpl(std::shared_ptr<ITimeService> timeService)
    : timeService(std::move(timeService)) {
    SceneObject& hook = SceneObject::Create("GameLoopUpdateHook");
    hook.KeepAcrossScenes();
    hook.AddComponent<GameLoopUpdateHook>();
}

GameLoopItemDescriptor GameLoopServiceImpl::Add(IGameLoopItem& item, GameLoopOrder order) {
    auto& list = items.at(static_cast<size_t>(order));
    // A list iterator stays valid while other items come and go, so it can serve for the removal.
    return {order, list.insert(list.end(), &item)};
}

void GameLoopServiceImpl::Remove(GameLoopItemDescriptor descriptor) {
    items.at(static_cast<size_t>(descriptor.order)).erase(descriptor.listNode);
}

void Timer::Run(GameLoopOrder order) {
    if (!descriptor)
        descriptor = gameLoop->Add(*this, order);
}

void Timer::Update(float deltaTime) {
    elapsed += deltaTime;
    if (elapsed < duration)
        return;
    // Leaves first, so that a handler may call Run again.
    Dispose();
    OnFinish.Raise(*this);
}

void Timer::Dispose() {
    // Emptying the descriptor makes a second call, such as the destructor's, do nothing.
    if (const auto place = std::exchange(descriptor, std::nullopt))
        gameLoop->Remove(*place);
}

} // namespace brisklane::game
