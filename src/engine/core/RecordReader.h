#pragma once

#include "engine/core/Fields.h"

namespace keld {

/// Fills the fields that it visits from the members of a map, and remembers which members were taken. One reader can
/// visit several records that share the map.
class RecordReader final : public Fields {
public:
    RecordReader(const Data& map, ReadContext& context) : mMap(map), mContext(context), mTaken(map.Items().size()) {}

    void Visit(std::string_view name, void* field, const FieldType& type) override;
    /// Throws `DataError` for the first member, other than `allowed`, that no field took.
    void RejectUnread(std::string_view allowed = {}) const;

private:
    const Data& mMap;
    ReadContext& mContext;
    std::vector<bool> mTaken;
};

}  // namespace keld
