#pragma once

// Blocks of one size, cut from slabs and lent again in place. Objects that a crowd makes and ends by the thousand
// (its bullets' halves) come from a pool of their own: each on cache lines of its own, the live ones packed into a
// few slabs instead of scattered over the heap between short-lived values, and a block given back is the first one
// lent again, while it is still in the cache. Taking and giving back cost the same whatever the number lent.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace keld {

/// Lends blocks of one size, each starting on a cache line, from slabs that it keeps for as long as it lives. The
/// block given back last is lent first. Main thread only.
class BlockPool {
public:
    static constexpr size_t kLine = 64;
    static constexpr size_t kBlocksASlab = 64;

    /// Blocks of at least `size` bytes, rounded up to whole cache lines.
    explicit BlockPool(size_t size);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    void* Take();
    /// `block` came from this pool's `Take` and is not used any more.
    void GiveBack(void* block);

    size_t BlockSize() const { return mBlockSize; }
    /// How many blocks are out now.
    size_t Lent() const { return mLent; }
    /// How many blocks the slabs hold, lent or not.
    size_t Capacity() const { return mSlabs.size() * kBlocksASlab; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SlabDelete {
        void operator()(std::byte* slab) const { ::operator delete (slab, std::align_val_t{kLine}); }
    };

    void AddSlab();

    size_t mBlockSize;
    FreeBlock* mFree = nullptr;
    size_t mLent = 0;
    std::vector<std::unique_ptr<std::byte, SlabDelete>> mSlabs;
};

/// An allocator that takes single objects of `T` from a pool of their size, which lasts as long as the program (its
/// blocks may be given back by whatever ends last), and anything else from the heap. With `std::allocate_shared`
/// the shared object and its counts lie in one block, which is lent again only once no `std::weak_ptr` is left to it.
template <class T>
class PooledAllocator {
public:
    using value_type = T;

    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(size_t count) {
        if (count != 1) return static_cast<T*>(::operator new (count * sizeof(T), std::align_val_t{alignof(T)}));
        return static_cast<T*>(Pool().Take());
    }
    void deallocate(T* block, size_t count) {
        if (count != 1) return ::operator delete (block, std::align_val_t{alignof(T)});
        Pool().GiveBack(block);
    }

    /// The pool of this size, never destroyed: it holds memory alone, and no state that a run could see.
    static BlockPool& Pool() {
        static_assert(alignof(T) <= BlockPool::kLine);
        static BlockPool* const pool = new BlockPool(sizeof(T));
        return *pool;
    }

    template <class U>
    bool operator==(const PooledAllocator<U>&) const {
        return true;
    }
};

/// `std::make_shared` from a pool of the object's size.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PooledAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace keld
