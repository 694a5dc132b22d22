#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace keld {

/// A hash map that is walked in insertion order. A new key takes the place of the most recently removed one.
///
/// Values never move, so a pointer to one lasts until its key is removed. Walking is by position, so entries may be
/// added and removed meanwhile.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<const K, V>;
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

    /// A key with its hash worked out ahead, for keys known when the program is built.
    struct HashedKey {
        Key key;
        size_t hash;

        constexpr explicit HashedKey(Key name) : key(name), hash(HashOf(name)) {}
    };

    /// The hash by which a key is filed; the same on every run, and for text worked out at compile time if asked.
    static constexpr size_t HashOf(Key key) {
        if constexpr (std::is_same_v<Key, std::string_view>) {
            // FNV-1a over the bytes: short keys, the bags' names, take a few instructions each.
            uint64_t hash = kFnvBasis;
            for (const char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
            return static_cast<size_t>(hash);
        } else {
            return std::hash<Key>()(key);
        }
    }

    /// A position in the map.
    template <class Map, class Item>
    struct Cursor {
        Map* map;
        size_t slot;

        Item& operator*() const { return *map->mSlots[slot].entry; }
        Item* operator->() const { return &**this; }
        Cursor& operator++() {
            slot = map->NextUsed(slot + 1);
            return *this;
        }
        bool operator==(const Cursor& other) const { return slot == other.slot; }
    };

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        ReserveEmpty(entries.size());
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) {
        ReserveEmpty(static_cast<size_t>(other.Size()));
        for (const Entry& entry : other) Insert(HashedKey(entry.first), entry.second);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }

    int Size() const { return static_cast<int>(mSlots.size() - mFreeSlots.size()); }
    bool Empty() const { return Size() == 0; }
    bool Contains(Key key) const { return Contains(HashedKey(key)); }
    bool Contains(HashedKey key) const { return SlotOf(key) != kNone; }

    /// The value of `key`, or null.
    V* Find(Key key) { return Find(HashedKey(key)); }
    const V* Find(Key key) const { return Find(HashedKey(key)); }
    V* Find(HashedKey key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    const V* Find(HashedKey key) const {
        const size_t slot = SlotOf(key);
        return slot == kNone ? nullptr : &mSlots[slot].entry->second;
    }
    /// A copy of the value of `key`, or `fallback`. Never inserts.
    V Get(Key key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    /// The value of `key`, inserted as a default when absent. To read, use `Get` or `Find`.
    V& operator[](Key key) {
        const HashedKey hashed(key);
        V* value = Find(hashed);
        return value ? *value : Insert(hashed, V());
    }
    /// Inserts or overwrites.
    V& Set(Key key, V value) { return Set(HashedKey(key), std::move(value)); }
    V& Set(HashedKey key, V value) {
        V* old = Find(key);
        return old ? *old = std::move(value) : Insert(key, std::move(value));
    }
    /// Inserts; false, and no change, when the key is taken.
    bool Add(Key key, V value) { return Add(HashedKey(key), std::move(value)); }
    bool Add(HashedKey key, V value) {
        if (Contains(key)) return false;
        Insert(key, std::move(value));
        return true;
    }

    bool Remove(Key key) { return Remove(HashedKey(key)); }
    bool Remove(HashedKey key) {
        const size_t slot = SlotOf(key);
        if (slot == kNone) return false;
        size_t* link = &mBuckets[BucketOf(key.hash)];
        while (*link != slot) link = &mSlots[*link].next;
        *link = mSlots[slot].next;
        mFreeSlots.push_back(slot);
        mSlots[slot].entry.reset();
        return true;
    }
    void Clear() { OrderedMap old = std::move(*this); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Entry& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const Entry& entry : *this) values.push_back(entry.second);
        return values;
    }
    /// The first and last entries in walking order; null in an empty map.
    const Entry* First() const { return Empty() ? nullptr : &*begin(); }
    const Entry* Last() const {
        for (size_t slot = mSlots.size(); slot-- > 0;) {
            if (mSlots[slot].entry) return mSlots[slot].entry.get();
        }
        return nullptr;
    }

    Cursor<OrderedMap, Entry> begin() { return {this, NextUsed(0)}; }
    Cursor<OrderedMap, Entry> end() { return {this, kNone}; }
    Cursor<const OrderedMap, const Entry> begin() const { return {this, NextUsed(0)}; }
    Cursor<const OrderedMap, const Entry> end() const { return {this, kNone}; }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr uint64_t kFnvBasis = 0xcbf29ce484222325;
    static constexpr uint64_t kFnvPrime = 0x100000001b3;
    static constexpr size_t kFirstBuckets = 7;

    struct Slot {
        std::unique_ptr<Entry> entry;
        size_t next = kNone;
    };

    size_t BucketOf(size_t hash) const { return hash % mBuckets.size(); }

    size_t SlotOf(HashedKey key) const {
        size_t slot = mBuckets.empty() ? kNone : mBuckets[BucketOf(key.hash)];
        while (slot != kNone && !(mSlots[slot].entry->first == key.key)) slot = mSlots[slot].next;
        return slot;
    }

    size_t NextUsed(size_t slot) const {
        while (slot < mSlots.size() && !mSlots[slot].entry) ++slot;
        return slot < mSlots.size() ? slot : kNone;
    }

    void Link(size_t slot) {
        mSlots[slot].next = std::exchange(mBuckets[BucketOf(HashOf(mSlots[slot].entry->first))], slot);
    }

    /// Room for `count` entries in a map that has none, so that filling it grows nothing on the way.
    void ReserveEmpty(size_t count) {
        if (count == 0) return;
        mSlots.reserve(count);
        mBuckets.assign(count + kFirstBuckets, kNone);
    }

    size_t TakeSlot() {
        if (!mFreeSlots.empty()) {
            const size_t slot = mFreeSlots.back();
            mFreeSlots.pop_back();
            return slot;
        }
        if (mSlots.size() == mBuckets.size()) {
            mBuckets.assign(mBuckets.size() * 2 + kFirstBuckets, kNone);
            for (size_t slot = 0; slot < mSlots.size(); ++slot) Link(slot);
        }
        mSlots.emplace_back();
        return mSlots.size() - 1;
    }

    V& Insert(HashedKey key, V value) {
        std::unique_ptr<Entry> entry(new Entry(K(key.key), std::move(value)));
        const size_t slot = TakeSlot();
        mSlots[slot].entry = std::move(entry);
        mSlots[slot].next = std::exchange(mBuckets[BucketOf(key.hash)], slot);
        return mSlots[slot].entry->second;
    }

    std::vector<Slot> mSlots;
    std::vector<size_t> mBuckets;
    std::vector<size_t> mFreeSlots;
};

}  // namespace keld
