#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/OrderedMap.h"

namespace keld {

/// A node that the pool lends out.
struct ObjectPoolData {
    Ref<Node> mObject;
    bool mIsUse = true;
    /// Real seconds at which it was given back.
    float mUseTime = 0;

    /// Hides the node and gives it back.
    void Destory();
};

using PoolEntry = std::shared_ptr<ObjectPoolData>;

/// Keeps the nodes of bullets, effects and floating numbers for their next use.
class ObjectPool {
public:
    /// An active node of the template: a free one, or a new one under `parent`. Null when it cannot be built.
    PoolEntry Take(const Template& look, Node* parent);
    /// Now and then destroys the nodes that have lain unused for minutes.
    void Update(float dt);
    /// Does so now.
    void Sweep();

private:
    /// The entries of one template, and where the search for a free one starts: next to the last one lent, as
    /// nodes come back in about the order they went out, and a crowd keeps hundreds of them out at once.
    struct Shelf {
        std::vector<PoolEntry> entries;
        size_t next = 0;
    };

    OrderedMap<std::string, Shelf> mEntries;
    float mObjectPoolCheckTime = 0;
};

}  // namespace keld
