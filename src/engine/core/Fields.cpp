/*
 * Keeps the table that maps class names to makers and C++ types back to names, and pairs enum
 * names with values by position.
 */
#include "engine/core/Fields.h"

#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Text.h"

namespace keld {
namespace {

struct ClassTable {
    OrderedMap<std::string, Record* (*)()> makers;
    std::unordered_map<std::type_index, const char*> names;
};

ClassTable& Table() {
    // Made on the first call, since registrations run while other source files' statics are
    // initialised, in no fixed order among them.
    static ClassTable table;
    return table;
}

}  // namespace

bool Classes::Register(const char* name, const std::type_info& type, Record* (*make)()) {
    if (!Table().makers.Add(name, make)) {
        std::fprintf(stderr, "two classes are registered as %s\n", name);
        std::abort();
    }
    Table().names.emplace(type, name);
    return true;
}

std::unique_ptr<Record> Classes::Create(std::string_view name) {
    const auto make = Table().makers.Get(name);
    return std::unique_ptr<Record>(make ? make() : nullptr);
}

bool Classes::Exists(std::string_view name) { return Table().makers.Contains(name); }

std::string_view Classes::NameOf(const Record& record) {
    // `typeid` gives the object's most derived class, so an unregistered subclass of a registered
    // class has no name.
    const auto found = Table().names.find(typeid(record));
    return found == Table().names.end() ? "" : found->second;
}

std::vector<std::string> EnumNames::Split(std::string_view commaSeparated) {
    return SplitWords(ReplaceAll(commaSeparated, ",", " "));
}

std::string_view EnumNames::NameOf(int64_t value) const {
    for (size_t i = 0; i < values.size(); ++i) {
        // `values` and `names` must match in length and order. Where two members share a value,
        // the first one's name is given.
        if (values[i] == value) return names[i];
    }
    return {};
}

std::optional<int64_t> EnumNames::ValueOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return values[i];
    }
    return std::nullopt;
}

}  // namespace keld
