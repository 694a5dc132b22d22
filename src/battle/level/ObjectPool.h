#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/OrderedMap.h"

namespace keld {

class ObjectPool;

/// A node that the pool lends out.
struct ObjectPoolData {
    explicit ObjectPoolData(Node* object) : mObject(object) {}

    Ref<Node> mObject;
    bool mIsUse = true;
    /// Real seconds at which it was given back.
    float mUseTime = 0;

    /// Hides the node and gives it back.
    void Destory();

private:
    friend class ObjectPool;
    /// The free marks of the shelf that lent it, and its place there; null for a node that no pool keeps.
    std::vector<uint64_t>* mFreeMarks = nullptr;
    size_t mIndex = 0;
};

using PoolEntry = std::shared_ptr<ObjectPoolData>;

/// Keeps the nodes of bullets, effects and floating numbers for their next use.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    /// Entries that outlive the pool are given back to nobody.
    ~ObjectPool();

    /// An active node of the template: a free one, or a new one under `parent`. Null when it cannot be built.
    PoolEntry Take(const Template& look, Node* parent);
    /// Now and then destroys the nodes that have lain unused for minutes.
    void Update(float dt);
    /// Does so now.
    void Sweep();
    /// How many nodes of the template are out now.
    size_t Lent(const Template& look) const;

private:
    /// The entries of one template, and where the search for a free one starts: next to the last one lent, as
    /// nodes come back in about the order they went out, and a crowd keeps hundreds of them out at once. A set bit
    /// of `freeMarks` marks an entry that has been given back, so that the next free one is found by the word.
    struct Shelf {
        std::vector<PoolEntry> entries;
        std::vector<uint64_t> freeMarks;
        size_t next = 0;
        /// Entries unmarked when they were found with their node destroyed, lent to nobody until the sweep marks
        /// them again.
        size_t dead = 0;
    };

    /// The shelf of the template's path, made empty when there is none.
    Shelf& ShelfOf(const Template& look);
    /// The first entry marked free at or after `from`, going round; the entry count when there is none.
    static size_t NextFree(const Shelf& shelf, size_t from);
    static void Renumber(Shelf& shelf);

    OrderedMap<std::string, Shelf> mEntries;
    /// The path of the shelf lent from last, which the next bullet of a volley or crowd most often asks for again.
    std::string mLastPath;
    Shelf* mLastShelf = nullptr;
    float mObjectPoolCheckTime = 0;
};

}  // namespace keld
