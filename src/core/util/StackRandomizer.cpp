/*
 * Draws a random number from those not among the recent picks, which a queue holds with the oldest
 * in front.
 */
#include "core/util/StackRandomizer.h"

#include "core/util/CollectionExtensions.h"

namespace brisklane::core {

// The cap of `count - 1` keeps at least one candidate: with 3 numbers and a stack size of 5, only
// 2 picks are remembered.
StackRandomizer::StackRandomizer(int startValue, int count, int stackSize)
    : startValue(startValue), count(count), stackSize(std::min(stackSize, count - 1)) {
    if (count < 1)
        throw OutOfRangeError("There must be a number to pick.", "count");
}

int StackRandomizer::GetRandomIndex() {
    std::vector<int> candidates;
    for (int value = startValue; value < startValue + count; ++value)
        if (!ArrayExtension::Contains(stack, value))
            candidates.push_back(value);
    const int pick = stack.emplace_back(ArrayExtension::RandomObject(candidates));
    if (std::ssize(stack) > stackSize)
        stack.pop_front();
    return pick;
}

} // namespace brisklane::core
