#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "config/Columns.h"

namespace keld {

/// Rows of a table, in file order.
template <class Row>
using Rows = std::vector<const Row*>;

/// The container of one rule table. Look-ups give null for an absent row.
class Table {
public:
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    /// Loads the table's own text.
    bool Init();
    /// Replaces the rows by the reader's. A faulty cell is reported and leaves the table empty; a row that repeats a
    /// key is reported and skipped.
    virtual bool Load(const CSVReader& reader) = 0;
    virtual void DeInit() = 0;
    virtual int GetCount() const = 0;
    const std::string& Name() const { return mName; }

protected:
    explicit Table(std::string name) : mName(std::move(name)) {}

    /// Logs that a getter had no row to answer with.
    void ReportMissing(std::string_view what) const;
    /// Reads a number that a text column holds, logging a malformed one.
    template <class Number>
    std::optional<Number> NumberIn(const TableRow& row, std::string_view column, const std::string& text) const {
        const auto number = ParseExactly<Number>(text);
        if (!number) ReportTableError(mName, row.mLine, column, "\"" + text + "\" is not a valid number");
        return number;
    }

private:
    std::string mName;
};

/// A table whose rows are kept in file order.
template <class Row>
class ListTable : public Table {
public:
    bool Load(const CSVReader& reader) override {
        DeInit();
        mStorage.reserve(static_cast<size_t>(reader.GetRowCount()));
        for (int index = 0; index < reader.GetRowCount(); ++index) {
            const CSVReader::Row& cells = reader.GetRow(index);
            Row& row = mStorage.emplace_back();
            Columns columns(reader, cells);
            row.mLine = cells.line;
            row.ReadColumns(columns);
            if (columns.Failed()) {
                DeInit();
                return false;
            }
            // A row that repeats a key is reported and left out; the first row of the key stays.
            if (!AddToIndex(reader, row, static_cast<int>(mStorage.size()) - 1)) mStorage.pop_back();
        }
        for (const Row& row : mStorage) mDatas.push_back(&row);
        return true;
    }
    void DeInit() override {
        mDatas.clear();
        mStorage.clear();
    }
    int GetCount() const override { return static_cast<int>(mDatas.size()); }
    const Rows<Row>& All() const { return mDatas; }

    /// The rows for which `test(const Row&)` holds.
    template <class Test>
    Rows<Row> Where(Test test) const {
        Rows<Row> rows;
        for (const Row& row : mStorage) {
            if (test(row)) rows.push_back(&row);
        }
        return rows;
    }
    template <class Test>
    const Row* FirstWhere(Test test) const {
        const auto found = std::find_if(mStorage.begin(), mStorage.end(), test);
        return found == mStorage.end() ? nullptr : &*found;
    }
    template <class Test>
    const Row* LastWhere(Test test) const {
        const auto found = std::find_if(mStorage.rbegin(), mStorage.rend(), test);
        return found == mStorage.rend() ? nullptr : &*found;
    }

protected:
    using Table::Table;

    /// The first and last row; an empty table is logged and gives null.
    const Row* First() const { return HasRows() ? mDatas.front() : nullptr; }
    const Row* Last() const { return HasRows() ? mDatas.back() : nullptr; }

private:
    /// False when the row may not join the table; `index` is its place among the rows.
    virtual bool AddToIndex(const CSVReader&, const Row&, int /*index*/) { return true; }
    bool HasRows() const {
        if (mDatas.empty()) ReportMissing("rows");
        return !mDatas.empty();
    }

    std::vector<Row> mStorage;
    Rows<Row> mDatas;
};

/// A table that also finds its rows by the unique column `kKey`.
template <class Row, auto kKey>
class KeyedTable : public ListTable<Row> {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*kKey)>;

    const Row* Find(const Key& key) const {
        const int index = IndexOfKey(key);
        return index < 0 ? nullptr : this->All()[static_cast<size_t>(index)];
    }
    void DeInit() override {
        mIndex.clear();
        ListTable<Row>::DeInit();
    }

protected:
    KeyedTable(std::string name, const char* keyColumn) : ListTable<Row>(std::move(name)), mKeyColumn(keyColumn) {}

    int IndexOfKey(const Key& key) const {
        const auto found = mIndex.find(key);
        return found == mIndex.end() ? -1 : found->second;
    }
    std::vector<Key> Keys() const { return KeysOf(this->All()); }
    static std::vector<Key> KeysOf(const Rows<Row>& rows) {
        std::vector<Key> keys;
        for (const Row* row : rows) keys.push_back(row->*kKey);
        return keys;
    }
    Key LastKey() const {
        const Row* last = this->Last();
        return last ? last->*kKey : Key{};
    }
    bool IsLastKey(const Key& key) const {
        const Row* last = this->Last();
        return last && last->*kKey == key;
    }
    /// Sums a column of an ascending ladder over the rows before the first whose key reaches `limit`.
    template <class Number>
    Number SumBelow(int64_t limit, Number Row::*column) const {
        Number sum = 0;
        for (const Row* row : this->All()) {
            if (row->*kKey >= limit) break;
            sum += row->*column;
        }
        return sum;
    }

private:
    bool AddToIndex(const CSVReader& reader, const Row& row, int index) override {
        const bool isNew = mIndex.emplace(row.*kKey, index).second;
        if (!isNew) ReportTableError(reader.Source(), row.mLine, mKeyColumn, "the key is used twice");
        return isNew;
    }

    const char* mKeyColumn;
    std::unordered_map<Key, int> mIndex;
};

}  // namespace keld
