#pragma once

#include "base/Task.h"

#include <functional>

/// Routines for code that is not a component. They run on a scene object that outlasts scenes. Main thread only.
namespace brisklane::core::AsyncOperationExtension {

/// The handle of a routine started here; a default one stands for none.
struct Coroutine {
    Task<> task;
};

/// Calls `moveNext` now and then once a frame, until it gives false.
Coroutine StartCoroutine(std::function<bool()> moveNext, Action<> finishCallback = {});

/// For a request or anything else that has `IsDone`.
template <class Operation>
requires requires(const Operation& operation) {
    operation.IsDone();
}
Coroutine StartCoroutine(Operation operation, Action<> finishCallback = {}) {
    return StartCoroutine([operation] { return !operation.IsDone(); }, std::move(finishCallback));
}

template <class T>
Coroutine StartCoroutine(Task<T> task, Action<> finishCallback = {}) {
    return StartCoroutine([task] { return !task.IsCompleted(); }, std::move(finishCallback));
}

/// The callback is then not called.
void StopCoroutine(const Coroutine& coroutine);

} // namespace brisklane::core::AsyncOperationExtension
