// The texture caches' eviction: bounded by cost and by count, dropping the
// least recently used entries first and never the one just added.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/lru_cache.h"

namespace kv::sdl {
namespace {

TEST(SdlLruCache, DropsLeastRecentlyUsedEntriesToStayWithinItsBounds) {
    LruCache<std::string, int> cache(100, 3);
    cache.insert("a", 1, 40);
    cache.insert("b", 2, 40);
    ASSERT_NE(cache.find("a"), nullptr);  // "b" is now the oldest
    cache.insert("c", 3, 40);             // 120 > 100: "b" goes
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(cache.cost(), 80u);

    cache.insert("d", 4, 10);
    cache.insert("e", 5, 10);  // four entries > 3: the oldest, "c", goes
    EXPECT_EQ(cache.find("c"), nullptr);
    EXPECT_EQ(cache.size(), 3u);

    cache.insert("e", 6, 20);  // replacing counts the new cost only
    EXPECT_EQ(*cache.find("e"), 6);
    EXPECT_EQ(cache.cost(), 40u + 10 + 20);

    cache.insert("huge", 7, 500);  // over the bound alone: kept, all else dropped
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(*cache.find("huge"), 7);
}

}  // namespace
}  // namespace kv::sdl
