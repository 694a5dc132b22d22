#pragma once

#include <memory>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Value.h"

namespace keld {

/// Lends, for one call, the bag that the last call of the same `Use` gave back, with its keys and without its values,
/// so that what a crowd does hundreds of times a frame fills a bag without allocating one. A call within the call
/// finds none to lend and gets a new bag. `Use` is an empty type that names the caller.
template <class Use>
class SpareBag {
public:
    SpareBag() : mBag(std::exchange(Spare().bag, {})) {}
    ~SpareBag() {
        // An emptied value reads as no value, so that a key that a later call does not fill is as good as absent.
        for (auto& [key, value] : mBag) value = Value();
        Spare().bag = std::move(mBag);
    }
    SpareBag(const SpareBag&) = delete;
    SpareBag& operator=(const SpareBag&) = delete;

    Bag& operator*() { return mBag; }

private:
    struct Kept {
        Bag bag;
    };
    static Kept& Spare() { return Global<Kept>(); }

    Bag mBag;
};

/// Lends a shared bag from one event of the same `Use` to the next: `Take` gives the one that `GiveBack` kept, or a
/// new one. The caller empties what must not carry over before giving it back; a bag that another owner still holds
/// is not kept, as whoever holds it may yet read or change it.
template <class Use>
class SpareSharedBag {
public:
    static std::shared_ptr<Bag> Take() {
        std::shared_ptr<Bag> bag = std::exchange(Kept().bag, nullptr);
        return bag ? bag : std::make_shared<Bag>();
    }
    static void GiveBack(std::shared_ptr<Bag> bag) {
        if (bag.use_count() == 1) Kept().bag = std::move(bag);
    }

private:
    struct Holder {
        std::shared_ptr<Bag> bag;
    };
    static Holder& Kept() { return Global<Holder>(); }
};

}  // namespace keld
