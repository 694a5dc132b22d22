/*
 * Gives each object a slot and a generation, by which handles tell whether it still lives.
 * Construction takes a free slot; `Retire` raises its generation, which outdates every id handed
 * out, and frees it for reuse.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

namespace keld {
namespace {

/// Outlives every reset, so that a handle from before one can never name an object made after it.
struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<Object*> objects;
    std::vector<uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.objects.size()));
        table.generations.push_back(1);
        table.objects.push_back(nullptr);
        // Growing the vector may move its data, so the pointer that `IsAlive` reads is renewed.
        ObjectId::sGenerations = table.generations.data();
    }
    mId.slot = table.free.back();
    mId.generation = table.generations[mId.slot];
    table.free.pop_back();
    table.objects[mId.slot] = this;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // The destructor retires again after an explicit `Retire`; without this check the slot would
    // be freed twice.
    if (!IsAlive()) return;
    ++Slots().generations[mId.slot];
    Slots().free.push_back(mId.slot);
}

Object* Object::FromId(ObjectId id) { return id.IsAlive() ? Slots().objects[id.slot] : nullptr; }

void ThrowNullReference() { throw std::logic_error("used a reference to a missing or destroyed object"); }

}  // namespace keld
