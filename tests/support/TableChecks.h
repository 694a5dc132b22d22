#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/util/Utils.h"
#include "config/StaticDataInterface.h"

/// Checks over the shipped rows. A failure names table, line and column:
///
///     FOR_ROWS(Car) { Names(CELL(BrickPropID), Tables::BrickProp()); }
#define FOR_ROWS(accessor) \
    for (const auto& table = ::keld::StaticDataInterface::accessor(); const auto* row : table.All())
#define CELL(column) ::keld::checks::MakeCell(table.Name(), row->mLine, #column, row->column)

namespace keld::checks {

namespace Tables = StaticDataInterface;

/// A value with the place where it stands.
template <class T>
struct Cell {
    std::string place;
    T value;

    /// Another value, such as one read out of this text, that is reported at the same place.
    template <class Other>
    Cell<Other> As(Other other) const {
        return {place, std::move(other)};
    }
};

template <class T>
Cell<T> MakeCell(const std::string& table, int line, const char* column, const T& value) {
    return {fmt::format("{}.csv, line {}, column {}", table, line, column), value};
}

template <class T>
void Require(const Cell<T>& cell, bool holds, std::string_view rule) {
    if (!holds) ADD_FAILURE() << fmt::format("{}: \"{}\" {}", cell.place, cell.value, rule);
}

/// Runs `check` on a single value, or on each item of a list.
template <class T, class Check>
void Each(const Cell<T>& cell, Check check) {
    check(cell);
}

template <class T, class Check>
void Each(const Cell<std::vector<T>>& cell, Check check) {
    for (const T& item : cell.value) check(cell.As(item));
}

/// The cell holds keys of `target`.
template <class T, class Target>
void Names(const Cell<T>& cell, const Target& target) {
    Each(cell, [&](const auto& key) { Require(key, target.Find(key.value), "is no row of " + target.Name()); });
}

/// The same, but empty texts pass.
template <class T, class Target>
void NamesIfSet(const Cell<T>& cell, const Target& target) {
    Each(cell, [&](const auto& key) {
        if (!key.value.empty()) Names(key, target);
    });
}

template <class T, class Number>
void InRange(const Cell<T>& cell, Number lowest, Number highest) {
    Each(cell, [&](const auto& item) {
        Require(item, item.value >= lowest && item.value <= highest,
                fmt::format("is not from {} to {}", lowest, highest));
    });
}

template <class T>
void Positive(const Cell<T>& cell) {
    Each(cell, [](const auto& item) { Require(item, item.value > 0, "is not above 0"); });
}

template <class First, class... Rest>
void SameLength(const Cell<First>& first, const Cell<Rest>&... rest) {
    (Require(rest, rest.value.size() == first.value.size(), "differs in length from " + first.place), ...);
}

/// The items of a text column that holds a list.
inline Cell<std::vector<std::string>> Items(const Cell<std::string>& cell) {
    return cell.As(Utils::ParseStrings(cell.value, ';'));
}

/// The number that a text holds, which must be well formed.
template <class Number>
Cell<Number> NumberIn(const Cell<std::string>& cell) {
    const auto number = ParseExactly<Number>(cell.value);
    Require(cell, number.has_value(), "is not a valid number");
    return cell.As(number.value_or(0));
}

template <class T>
void Attributes(const Cell<T>& cell) {
    Each(cell, [](const Cell<int>& id) { Require(id, IsAttributeType(id.value), "is no attribute"); });
}

/// Two texts that pair attribute ids with amounts.
inline void Bonuses(const Cell<std::string>& ids, const Cell<std::string>& amounts) {
    SameLength(Items(ids), Items(amounts));
    Each(Items(ids), [](const auto& id) { Attributes(NumberIn<int>(id)); });
    Each(Items(amounts), NumberIn<float>);
}

/// One reward that can really be granted.
template <class Count>
void Reward(const Cell<int>& type, const Cell<std::string>& id, const Cell<Count>& count) {
    Positive(count);
    if (GoodsType{type.value} == GoodsType::Equip) {
        Names(id, Tables::Equip());
        Require(count, count.value == 1, "is not 1, as pieces are granted singly");
    } else {
        Require(type, GoodsType{type.value} == GoodsType::Props, "is a GoodsType that grants nothing");
        Names(id, Tables::Props());
        const auto* item = Tables::Props().Find(id.value);
        // It draws among skills that are recorded but unusable, and no grant leaves one so.
        Require(id, !item || PropType{item->Type} != PropType::NewSkillCard, "grants nothing");
    }
}

/// Items granted as they stand, without the reward builder that turns a card draw into cards.
template <class T>
void NoCardDraws(const Cell<T>& ids) {
    Each(ids, [](const auto& id) {
        const auto* item = Tables::Props().Find(id.value);
        const PropType type = item ? PropType{item->Type} : PropType::None;
        Require(id, type != PropType::TargetHighQualitySkillCard && type != PropType::TargetOnWarSkillCard,
                "is a card draw, which this grant would keep as a plain item");
    });
}

template <class Types, class IDs, class Counts>
void Rewards(const Types& types, const IDs& ids, const Counts& counts) {
    SameLength(types, ids, counts);
    for (size_t i = 0; i < std::min({types.value.size(), ids.value.size(), counts.value.size()}); ++i) {
        Reward(types.As(types.value[i]), ids.As(ids.value[i]), counts.As(counts.value[i]));
    }
}

/// The table has a row for each id that the code names.
template <class Target>
void HasRows(const Target& target, std::initializer_list<typename Target::Key> keys) {
    for (const auto& key : keys) EXPECT_TRUE(target.Find(key)) << target.Name() << ".csv has no row " << key;
}

/// Checks, row after row, that a column counts up in steps of one.
class Counter {
public:
    explicit Counter(int first) : mNext(first) {}
    void Expect(const Cell<int>& cell) {
        Require(cell, cell.value == mNext, fmt::format("should be {}", mNext));
        ++mNext;
    }

private:
    int mNext;
};

}  // namespace keld::checks
