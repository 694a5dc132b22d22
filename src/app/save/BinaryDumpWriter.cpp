/*
 * Turns a Data tree into a string of binary records between a header and an end mark. Run works
 * through a queue that starts with the root; PutObject writes a queued value, while PutValue
 * writes scalars in place and queues the rest behind a reference. The queue points into the
 * caller's tree, which must stay unchanged meanwhile.
 */
#include "app/save/BinaryDump.h"

namespace keld::BinaryDump {
namespace {

constexpr int32_t kRootId = 1;

/// Writes each text, list and map as an object of its own, numbered in the order in which they are met.
class Writer {
public:
    std::string Run(const Data& root) {
        Put(RecordType::Header, kRootId, int32_t{-1}, int32_t{1}, int32_t{0});
        mObjects.push_back(&root);
        // Goes by index, as PutObject may append to the queue and so invalidate iterators.
        for (size_t index = 0; index < mObjects.size(); ++index)
            PutObject(kRootId + static_cast<int32_t>(index), *mObjects[index]);
        Put(RecordType::End);
        return std::move(mBytes);
    }

private:
    // Appends raw bytes in argument order; each argument's type sets its width.
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (mBytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    }

    void PutText(std::string_view text) {
        size_t length = text.size();
        // Seven bits a byte, lowest first, the high bit meaning more follow: 300 becomes 0xAC
        // 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        mBytes += text;
    }

    void PutClass(int32_t id, const std::vector<std::string_view>& members) {
        Put(RecordType::SystemClassWithTypes, id);
        PutText("Record");
        Put(static_cast<int32_t>(members.size()));
        for (std::string_view member : members) PutText(member);
        mBytes.append(members.size(), static_cast<char>(MemberType::Object));
    }

    void PutObject(int32_t id, const Data& value) {
        if (value.IsText()) {
            Put(RecordType::String, id);
            PutText(value.Text());
        } else if (value.IsList()) {
            Put(RecordType::ObjectArray, id, static_cast<int32_t>(value.Items().size()));
        } else if (value.IsMap()) {
            std::vector<std::string_view> members;
            for (const Data& member : value.Items()) members.push_back(member.key);
            PutClass(id, members);
        } else {
            // A scalar root is wrapped in a class with one member.
            PutClass(id, {kBoxedValue});
            PutValue(value);
        }
        for (const Data& item : value.Items()) PutValue(item);
    }

    void PutValue(const Data& value) {
        switch (value.GetKind()) {
            case Data::Kind::Null: return Put(RecordType::Null);
            case Data::Kind::Bool: return Put(RecordType::TypedPrimitive, Primitive::Boolean, value.AsBool());
            case Data::Kind::Int: return Put(RecordType::TypedPrimitive, Primitive::Int64, value.AsInt());
            case Data::Kind::Float: return Put(RecordType::TypedPrimitive, Primitive::Single, value.AsFloat());
            default:
                // The id must be taken before the push: with only the root queued, the size 1
                // gives id 2, which Run derives again from index 1.
                Put(RecordType::Reference, kRootId + static_cast<int32_t>(mObjects.size()));
                mObjects.push_back(&value);
        }
    }

    std::string mBytes;
    std::vector<const Data*> mObjects;
};

}  // namespace

std::string Write(const Data& value) { return Writer().Run(value); }

}  // namespace keld::BinaryDump
