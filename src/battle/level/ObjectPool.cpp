/*
 * Lends out scene nodes by template path and takes them back for reuse. Each path has a shelf of
 * entries with a bit per entry that is set while the entry is free; taking clears the bit, and
 * giving back sets it through a pointer that the entry holds to its shelf's marks. An entry's
 * index must therefore match its place on the shelf, which is why a sweep, after removing
 * long-unused entries, numbers the rest anew.
 */
#include "battle/level/ObjectPool.h"

#include <bit>

#include "engine/core/Time.h"

namespace keld {
namespace {

constexpr float kCheckInterval = 10;
constexpr float kLongestRest = 300;
constexpr size_t kWordBits = 64;

float Now() { return static_cast<float>(Time::UnscaledNow()); }

// Index 70 is bit 6 of word 1. The word must already exist.
void Mark(std::vector<uint64_t>& marks, size_t index, bool free) {
    const uint64_t bit = uint64_t{1} << (index % kWordBits);
    uint64_t& word = marks[index / kWordBits];
    word = free ? word | bit : word & ~bit;
}

/// The first set bit at or after `from` and before `end`; `end` when there is none.
size_t FirstMarked(const std::vector<uint64_t>& marks, size_t from, size_t end) {
    // The shift drops the bits before `from`: with bits 1 and 5 set and `from` 3, two zeros remain
    // below the next set bit, which gives 5. The minimum is needed because `end` may lie inside a
    // word with marks beyond it.
    for (size_t index = from; index < end;) {
        const uint64_t word = marks[index / kWordBits] >> (index % kWordBits);
        if (word != 0) return std::min(index + static_cast<size_t>(std::countr_zero(word)), end);
        index = (index / kWordBits + 1) * kWordBits;
    }
    return end;
}

}  // namespace

// The holder must not call this again later, as the entry may by then be lent to another. Without
// marks the node is only hidden.
void ObjectPoolData::Destory() {
    mIsUse = false;
    mUseTime = Now();
    if (mFreeMarks) Mark(*mFreeMarks, mIndex, true);
    if (mObject) mObject->SetActive(false);
}

ObjectPool::~ObjectPool() {
    for (auto& [path, shelf] : mEntries) {
        // Holders may still share these entries, and their pointers would otherwise lead into
        // shelves that are gone.
        for (const PoolEntry& entry : shelf.entries) entry->mFreeMarks = nullptr;
    }
}

size_t ObjectPool::NextFree(const Shelf& shelf, size_t from) {
    const size_t count = shelf.entries.size();
    const size_t after = FirstMarked(shelf.freeMarks, from, count);
    if (after < count) return after;
    const size_t before = FirstMarked(shelf.freeMarks, 0, from);
    return before < from ? before : count;
}

ObjectPool::Shelf& ObjectPool::ShelfOf(const Template& look) {
    // Shelves are never removed, and a map's values never move, so the one found last stays where it is.
    if (!mLastShelf || mLastPath != look.Path()) {
        mLastShelf = &mEntries[look.Path()];
        mLastPath = look.Path();
    }
    return *mLastShelf;
}

PoolEntry ObjectPool::Take(const Template& look, Node* parent) {
    Shelf& shelf = ShelfOf(look);
    const size_t count = shelf.entries.size();
    // Each round clears a mark, so the search ends even if every free entry has lost its node.
    for (size_t i = NextFree(shelf, shelf.next); i < count; i = NextFree(shelf, shelf.next)) {
        // A free entry whose node has been destroyed stays on the shelf unused until the sweep.
        Mark(shelf.freeMarks, i, false);
        PoolEntry entry = shelf.entries[i];
        if (!entry->mObject) {
            ++shelf.dead;
            continue;
        }
        shelf.next = (i + 1) % count;
        entry->mIsUse = true;
        entry->mObject->SetActive(true);
        return entry;
    }
    // The parent counts only for a new node; a reused one stays where it was.
    Node* node = look.Instantiate(parent);
    if (!node) return nullptr;
    node->SetActive(true);
    const PoolEntry& entry = shelf.entries.emplace_back(std::make_shared<ObjectPoolData>(node));
    // The 65th entry adds the second word. Its bit starts clear, which means lent. Entries point
    // to the vector, not its buffer, so growth does no harm.
    if (shelf.freeMarks.size() * kWordBits < shelf.entries.size()) shelf.freeMarks.push_back(0);
    entry->mFreeMarks = &shelf.freeMarks;
    entry->mIndex = shelf.entries.size() - 1;
    return entry;
}

size_t ObjectPool::Lent(const Template& look) const {
    const Shelf* shelf = mEntries.Find(look.Path());
    if (!shelf) return 0;
    size_t free = 0;
    for (uint64_t word : shelf->freeMarks) free += static_cast<size_t>(std::popcount(word));
    // Ten entries with four marked free and one dead leave five lent.
    return shelf->entries.size() - free - shelf->dead;
}

void ObjectPool::Update(float dt) {
    mObjectPoolCheckTime += dt;
    if (mObjectPoolCheckTime < kCheckInterval) return;
    mObjectPoolCheckTime = 0;
    Sweep();
}

void ObjectPool::Sweep() {
    for (auto& [path, shelf] : mEntries) {
        shelf.next = 0;
        std::erase_if(shelf.entries, [](const PoolEntry& entry) {
            if (entry->mIsUse || Now() - entry->mUseTime <= kLongestRest) return false;
            if (entry->mObject) entry->mObject->Destroy();
            // Someone may still hold the removed entry, whose old index could now belong to
            // another.
            entry->mFreeMarks = nullptr;
            return true;
        });
        Renumber(shelf);
    }
}

void ObjectPool::Renumber(Shelf& shelf) {
    shelf.dead = 0;
    // Rounds up, so 130 entries get 3 words. Dead entries are not in use, so they are marked free
    // again below.
    shelf.freeMarks.assign((shelf.entries.size() + kWordBits - 1) / kWordBits, 0);
    for (size_t i = 0; i < shelf.entries.size(); ++i) {
        ObjectPoolData& entry = *shelf.entries[i];
        entry.mIndex = i;
        Mark(shelf.freeMarks, i, !entry.mIsUse);
    }
}

}  // namespace keld
