#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Global.h"

namespace keld {

/// Root of whatever runs a configuration record.
class Execution {
public:
    virtual ~Execution() = default;
};

/// Tells which execution class runs which subclass of the configuration record `Config`. The layer that owns the
/// executions fills it at start-up. A subclass does not inherit its base's entry.
template <class Config>
class ConfigRegistry : public Singleton<ConfigRegistry<Config>> {
public:
    /// Enters a class under the caption shown to authors; a class that is there already stays as it is.
    template <class ConfigClass, class ExecutionClass>
    void Register(std::string caption, int order = kDefaultOrder) {
        if (Find(typeid(ConfigClass))) return;
        mLastClass = nullptr;
        const auto later = std::ranges::upper_bound(mEntries, order, {}, &Descriptor::Order);
        mEntries.insert(later, {std::move(caption), order, &typeid(ConfigClass), &Make<Config, ConfigClass>,
                                &MakeExecution<ExecutionClass>});
    }

    /// A new execution for the record; null when it has no entry or its execution is no `Expected`.
    template <class Expected>
    std::shared_ptr<Expected> CreateExecution(const Config* config) const {
        const Descriptor* entry = config ? Find(typeid(*config)) : nullptr;
        if (!entry) return nullptr;
        std::shared_ptr<Execution> made = entry->ExcutionType();
        // An entry always makes the same class, so where its `Expected` lies in it is found once and kept.
        typename Descriptor::Cast& cast = entry->cast;
        if (cast.expected != &typeid(Expected)) {
            const auto* found = dynamic_cast<Expected*>(made.get());
            cast = {&typeid(Expected), found != nullptr,
                    found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(made.get()) : 0};
        }
        if (!cast.is) return nullptr;
        auto* expected = reinterpret_cast<Expected*>(reinterpret_cast<char*>(made.get()) + cast.offset);
        return std::shared_ptr<Expected>(std::move(made), expected);
    }

    /// The order of the record's own class, or none when it has no entry.
    std::optional<int> OrderOf(const Config* config) const {
        const Descriptor* entry = config ? Find(typeid(*config)) : nullptr;
        return entry ? std::optional<int>(entry->Order) : std::nullopt;
    }
    /// The caption of the record's own class; empty when it has no entry.
    std::string CaptionOf(const Config* config) const {
        const Descriptor* entry = config ? Find(typeid(*config)) : nullptr;
        return entry ? entry->Type : std::string();
    }

    /// The captions by order, and within one order as they were entered.
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const Descriptor& entry : mEntries) captions.push_back(entry.Type);
        return captions;
    }

    /// Makes `config` a record of the class with this caption, keeping one that is of that class already.
    void Choose(const std::string& caption, std::shared_ptr<Config>& config) const {
        const auto entry = std::ranges::find(mEntries, caption, &Descriptor::Type);
        if (entry == mEntries.end()) return;
        const Config* current = config.get();
        if (!current || typeid(*current) != *entry->configClass) config = entry->makeConfig();
    }

private:
    static constexpr int kDefaultOrder = 2;

    struct Descriptor {
        /// Whether the execution is an `expected`, and how far into it that lies; `expected` is null until asked.
        struct Cast {
            const std::type_info* expected = nullptr;
            bool is = false;
            std::ptrdiff_t offset = 0;
        };

        std::string Type;
        int Order;
        const std::type_info* configClass;
        std::shared_ptr<Config> (*makeConfig)();
        std::shared_ptr<Execution> (*ExcutionType)();
        mutable Cast cast = {};
    };

    template <class Base, class Class>
    static std::shared_ptr<Base> Make() {
        return std::make_shared<Class>();
    }
    /// From a pool of the class's size: a crowd makes and ends an execution for each throw, hundreds a frame.
    template <class Class>
    static std::shared_ptr<Execution> MakeExecution() {
        return MakePooled<Class>();
    }

    const Descriptor* Find(const std::type_info& configClass) const {
        // The entry found last, known by the address of its class's description, which a lookup of the same class
        // gives again: a crowd asks for one class hundreds of times a frame, and names compare by text.
        if (mLastClass == &configClass) return mLastFound;
        const Descriptor* found = nullptr;
        for (const Descriptor& entry : mEntries) {
            if (*entry.configClass == configClass) {
                found = &entry;
                break;
            }
        }
        if (found) {
            mLastClass = &configClass;
            mLastFound = found;
        }
        return found;
    }

    std::vector<Descriptor> mEntries;
    mutable const std::type_info* mLastClass = nullptr;
    mutable const Descriptor* mLastFound = nullptr;
};

}  // namespace keld
