#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdlib>

namespace brisklane::tests {
namespace {

#ifdef __SANITIZE_THREAD__
// The rasteriser is excused for destroying a lock of its own while it holds it; a program's own lock is not.
TEST(ThreadSanitizer, ReportsALockOfOursDestroyedWhileHeld) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            pthread_mutex_t lock;
            pthread_mutex_init(&lock, nullptr);
            pthread_mutex_lock(&lock);
            pthread_mutex_destroy(&lock);
            std::exit(0);
        },
        testing::ExitedWithCode(66), "destroy of a locked mutex");
}
#endif

} // namespace
} // namespace brisklane::tests
