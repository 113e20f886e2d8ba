#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {
struct TokenPool {
    std::vector<std::unique_ptr<LifeToken[]>> chunks;
    LifeToken* free = nullptr;
};
TokenPool& Pool() {
    // Never destroyed: references held by static objects are dropped after every other static
    // is gone, and must still find their pool.
    static TokenPool* pool = new TokenPool;
    return *pool;
}
}  // namespace

LifeToken* LifeToken::Make() {
    TokenPool& pool = Pool();
    if (!pool.free) {
        constexpr size_t kChunk = 1024;
        pool.chunks.push_back(std::make_unique<LifeToken[]>(kChunk));
        LifeToken* chunk = pool.chunks.back().get();
        for (size_t i = 0; i < kChunk; ++i) {
            chunk[i].nextFree = pool.free;
            pool.free = &chunk[i];
        }
    }
    LifeToken* t = pool.free;
    pool.free = t->nextFree;
    t->alive = true;
    t->holders = 1;
    t->nextFree = nullptr;
    return t;
}

void LifeToken::Drop(LifeToken* token) {
    if (--token->holders != 0)
        return;
    TokenPool& pool = Pool();
    token->nextFree = pool.free;
    pool.free = token;
}

}  // namespace platform
