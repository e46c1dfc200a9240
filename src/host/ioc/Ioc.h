#pragma once

#include "core/container/ServiceContainer.h"
#include "core/container/TypeNameHelper.h"
#include "core/container/resources/EngineFluentDescriptor.h"
#include "core/events/EventAggregator.h"

/// The host's container and event bus are the core library's classes. A host makes instances of its own, with the
/// default options, so nothing registered here is seen by the core's registry and no descriptor is validated.
namespace brisklane::host {

using core::CreateEngineService;
using core::EngineFluentDescriptor;
using core::IDisposable;
using core::IServiceContainer;
using core::IServiceProvider;
using core::IServiceScope;
using core::IServiceScopeFactory;
using core::ServiceBinding;
using core::ServiceBindingOptions;
using core::ServiceContainer;
using core::ServiceContainerOptions;
using core::ServiceDescriptor;
using core::ServiceFluentDescriptor;
using core::ServiceLifetime;
using core::ServiceList;
namespace TypeNameHelper = core::TypeNameHelper;

using core::EventAggregator;
using core::IEvent;
using core::IEventAggregator;
using core::IEventAggregatorScope;
using core::IEventSubscriber;
using core::ISubscribersCollection;
using core::SubscriptionToken;

} // namespace brisklane::host
