#pragma once

#include "base/Namespace.h"

#include <deque>

namespace brisklane::core {

/// Picks among `count` consecutive numbers at random, avoiding the last `stackSize` picks but always leaving one.
class StackRandomizer {
public:
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    /// Raises `OutOfRangeError` unless there is a number to pick.
    StackRandomizer(int startValue, int count, int stackSize);

    int GetRandomIndex();

private:
    int startValue;
    int count;
    int stackSize;
    std::deque<int> stack;
};

} // namespace brisklane::core
