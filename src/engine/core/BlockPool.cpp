#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cassert>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

namespace keld {
namespace {

// Under the address sanitizer a block that lies free reads as freed memory, so that a use after its end is still
// found. Its first word, the link to the next free block, stays readable for the pool.
void MarkFree([[maybe_unused]] void* block, [[maybe_unused]] size_t size) {
#ifdef __SANITIZE_ADDRESS__
    ASAN_POISON_MEMORY_REGION(static_cast<std::byte*>(block) + sizeof(void*), size - sizeof(void*));
#endif
}

void MarkLent([[maybe_unused]] void* block, [[maybe_unused]] size_t size) {
#ifdef __SANITIZE_ADDRESS__
    ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
}

}  // namespace

BlockPool::BlockPool(size_t size) : mBlockSize((std::max(size, sizeof(FreeBlock)) + kLine - 1) / kLine * kLine) {}

BlockPool::~BlockPool() {
    for (const auto& slab : mSlabs) MarkLent(slab.get(), mBlockSize * kBlocksASlab);
}

void BlockPool::AddSlab() {
    std::byte* slab = static_cast<std::byte*>(::operator new (mBlockSize* kBlocksASlab, std::align_val_t{kLine}));
    mSlabs.emplace_back(slab);
    // Linked from the end, so that the slab is lent from its start.
    for (size_t i = kBlocksASlab; i-- > 0;) {
        auto* block = new (slab + i * mBlockSize) FreeBlock{mFree};
        MarkFree(block, mBlockSize);
        mFree = block;
    }
}

void* BlockPool::Take() {
    if (!mFree) AddSlab();
    FreeBlock* block = mFree;
    mFree = block->next;
    MarkLent(block, mBlockSize);
    ++mLent;
    return block;
}

void BlockPool::GiveBack(void* block) {
    assert(mLent > 0);
    mFree = new (block) FreeBlock{mFree};
    MarkFree(block, mBlockSize);
    --mLent;
}

}  // namespace keld
