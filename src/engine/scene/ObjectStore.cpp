#include "engine/scene/ObjectStore.h"

#include <array>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace keld::ObjectStore {
namespace {

/// Sizes are rounded up to this; it also keeps every object as aligned as the heap would.
constexpr std::size_t kStep = alignof(std::max_align_t);
/// Larger objects are rare and go to the heap.
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kBlockBytes = 64 * 1024;

/// A freed place, holding the next one of its size.
struct FreePlace {
    FreePlace* next;
};

/// The places of one size: those given back, and the rest of the newest block.
struct SizeClass {
    FreePlace* free = nullptr;
    std::byte* unused = nullptr;
    std::byte* end = nullptr;
};

struct Store {
    std::array<SizeClass, kLargest / kStep> classes;
    std::vector<std::unique_ptr<std::byte[]>> blocks;
};

/// Never freed: objects may be destroyed during the program's exit.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

}  // namespace

void* Take(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    Store& store = TheStore();
    SizeClass& sizeClass = store.classes[ClassOf(size)];
    if (FreePlace* place = sizeClass.free) {
        sizeClass.free = place->next;
        return place;
    }
    const std::size_t placeBytes = (ClassOf(size) + 1) * kStep;
    if (sizeClass.unused + placeBytes > sizeClass.end || !sizeClass.unused) {
        // operator new[] of std::byte gives memory aligned for any fundamental type.
        std::byte* block = store.blocks.emplace_back(new std::byte[kBlockBytes]).get();
        sizeClass.unused = block;
        sizeClass.end = block + kBlockBytes / placeBytes * placeBytes;
    }
    return std::exchange(sizeClass.unused, sizeClass.unused + placeBytes);
}

void Give(void* memory, std::size_t size) {
    if (!memory) return;
    if (size == 0 || size > kLargest) return ::operator delete(memory);
    SizeClass& sizeClass = TheStore().classes[ClassOf(size)];
    sizeClass.free = new (memory) FreePlace{sizeClass.free};
}

}  // namespace keld::ObjectStore
