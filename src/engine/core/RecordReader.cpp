/*
 * Reads a map's members into fields by name and marks each one taken, so that RejectUnread, called
 * after the last Visit, can report what is left.
 */
#include "engine/core/RecordReader.h"

#include "engine/core/Codecs.h"
#include "engine/core/Logging.h"

namespace keld {

void RecordReader::Visit(std::string_view name, void* field, const FieldType& type) {
    const Data* member = mMap.Find(name);
    if (!member) return;
    mTaken[member - mMap.Items().data()] = true;
    if (!mContext.forgiving || !type.write) return type.read(field, *member, mContext);
    // A read that throws may already have changed part of the field, so its value is kept in
    // written form and read back.
    const Data before = type.write(field);
    try {
        type.read(field, *member, mContext);
    } catch (const DataError& error) {
        if (codec::ReadingLog::Takes()) LogWarn("{}; the field {} keeps its default", error.what(), name);
        if (mContext.leftOut) ++*mContext.leftOut;
        type.read(field, before, mContext);
    }
}

void RecordReader::RejectUnread(std::string_view allowed) const {
    for (size_t i = 0; i < mTaken.size(); ++i) {
        const Data& member = mMap.Items()[i];
        if (mTaken[i] || member.key == allowed) continue;
        // Find gives a single member for a key, so an untaken member that is not the one it gives
        // shares its key with another.
        member.Fail(mMap.Find(member.key) == &member ? "unknown field" : "this field is given twice");
    }
}

}  // namespace keld
