#pragma once

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>
#include <vector>

namespace keld {

/// A sorted map from a key to a list of values. A key goes with its last value, and emptied lists are reused.
template <class T, class K>
class MultiMap {
public:
    using List = std::vector<K>;

    void Add(const T& t, K k) {
        auto [entry, isNew] = dictionary.try_emplace(t);
        if (isNew) {
            entry->second = FetchList();
        }
        entry->second.push_back(std::move(k));
    }

    /// Removes the first `k` under `t`.
    bool Remove(const T& t, const K& k) {
        if (!Contains(t, k)) {
            return false;
        }
        List& list = dictionary.at(t);
        list.erase(std::ranges::find(list, k));
        return !list.empty() || Remove(t);
    }

    bool Remove(const T& t) {
        auto entry = dictionary.extract(t);
        if (entry) {
            RecycleList(std::move(entry.mapped()));
        }
        return !entry.empty();
    }

    /// The key's own list, or null.
    List* operator[](const T& t) { return ContainsKey(t) ? &dictionary.at(t) : nullptr; }
    List GetAll(const T& t) const { return ContainsKey(t) ? dictionary.at(t) : List{}; }
    K GetOne(const T& t) const { return ContainsKey(t) && !dictionary.at(t).empty() ? dictionary.at(t).front() : K{}; }

    bool Contains(const T& t, const K& k) const {
        return ContainsKey(t) && std::ranges::count(dictionary.at(t), k) > 0;
    }
    bool ContainsKey(const T& t) const { return dictionary.contains(t); }

    /// The entry with the smallest key. Throws when the map is empty.
    const std::pair<const T, List>& First() const {
        if (dictionary.empty()) {
            throw std::out_of_range("the map is empty");
        }
        return *dictionary.begin();
    }
    const T& FirstKey() const { return First().first; }

    int Count() const { return static_cast<int>(dictionary.size()); }
    void Clear() { dictionary.clear(); }
    std::map<T, List>& GetDictionary() { return dictionary; }

private:
    static constexpr size_t kMaxSpareLists = 101;

    List FetchList() {
        if (queue.empty()) {
            return {};
        }
        List list = std::move(queue.front());
        queue.pop();
        return list;
    }

    void RecycleList(List list) {
        if (queue.size() < kMaxSpareLists) {
            list.clear();
            queue.push(std::move(list));
        }
    }

    std::map<T, List> dictionary;
    std::queue<List> queue;
};

}  // namespace keld
