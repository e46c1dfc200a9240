// The top of the heap, where the software rasteriser's blocks for each batch of a frame come from and go back to.

#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

#include <malloc.h>

namespace brisklane::tests {
namespace {

using HeapTest = EngineTest;

/// Blocks of the rasteriser's size, taken in order: once they fill the heap's holes, the last come from its top.
class Blocks {
public:
    explicit Blocks(size_t bytes) {
        for (size_t taken = 0; taken < bytes; taken += Block)
            held.push_back(std::malloc(Block)); // NOLINT(cppcoreguidelines-no-malloc)
    }
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;
    ~Blocks() { FreeLast(held.size() * Block); }

    /// As a batch of a frame does when the rasteriser has drawn it.
    void FreeLast(size_t bytes) {
        for (size_t freed = 0; freed < bytes && !held.empty(); freed += Block) {
            std::free(held.back()); // NOLINT(cppcoreguidelines-no-malloc)
            held.pop_back();
        }
    }

private:
    static constexpr size_t Block = 64 << 10;
    std::vector<void*> held;
};

TEST_F(HeapTest, KeepsWhatAFrameFreesAtItsTopUntilASweepGivesItBack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizer's allocator has a heap of its own.";
#endif
    constexpr size_t MiB = size_t{1} << 20;
    Blocks blocks(8 * MiB);
    blocks.FreeLast(3 * MiB / 2);
    EXPECT_GE(mallinfo2().keepcost, MiB);

    bool swept = false;
    Resources::UnloadUnusedAssets([&] { swept = true; });
    ASSERT_TRUE(StepUntil([&] { return swept; }, 1));
    EXPECT_LT(mallinfo2().keepcost, MiB);
}

} // namespace
} // namespace brisklane::tests
