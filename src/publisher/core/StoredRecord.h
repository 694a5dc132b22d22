#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "publisher/core/KeptCopies.h"

namespace keld {

/// A described record in a JSON file of its own in the player's data folder, apart from the game's save.
template <class T>
class StoredRecord {
public:
    /// Starts from defaults when the file is absent. A value that cannot be read keeps its default, and an entry of a
    /// list that cannot is left out; the file as it was read is then kept beside it, before any write can lose that.
    /// A file that holds no JSON, or JSON of another kind than the record, counts as damaged, and its previous version
    /// is read; one that cannot be read at all is logged and never overwritten. What was set aside or kept is told
    /// to the player (`KeptCopies`).
    explicit StoredRecord(const std::string& fileName) : mFile(Folders::UserData() + "/" + fileName) {
        mWritable = Guarded(fileName, [&] {
            Data read;
            // JSON of another kind than the record's, as a list for an object, is damaged too: read as the record,
            // it would leave every value at its default, and its first write push the version before out. So is a
            // name given twice in one object, which no version writes: which of the two was meant cannot be told.
            const Data::Kind kind = ToData(mValue).GetKind();
            const auto isRecord = [&](std::string_view content) {
                const auto parse = [&] {
                    read = ParseJson(content, fileName);
                    RefuseRepeatedName(read);
                };
                return Guarded(fileName, parse) && read.GetKind() == kind;
            };
            std::optional<std::string> content = mFile.Read(isRecord);
            if (!content) return;
            int leftOut = 0;
            FromData(mValue, read, {.strict = false, .forgiving = true, .leftOut = &leftOut});
            const bool isTooLarge = LeaveOutWhatWouldNotFit(fileName);
            if (leftOut > 0 || isTooLarge) mUnkeptAsRead = std::move(content);
        });
        KeptCopies::AddDamages(mFile);
        if (mWritable && mUnkeptAsRead && KeptCopies::KeepAsRead(mFile, *mUnkeptAsRead)) mUnkeptAsRead.reset();
    }

    const T& Get() const { return mValue; }

    /// Applies the change and has the disk writer write the record; `answer` hears, on the main thread, whether it is
    /// on disk. A record that was found unreadable is never written, nor one whose file as read could not be kept
    /// yet: each change tries the copy again first. Either answers false at once.
    template <class Change>
    void Update(Change change, std::function<void(bool isWritten)> answer = {}) {
        change(mValue);
        if (!mWritable || !IsAsReadKept()) {
            if (answer) answer(false);
            return;
        }
        DiskWriter::Write(mFile, WriteJson(ToData(mValue)), [answer = std::move(answer)](std::error_code error) {
            if (answer) answer(!error);
        });
    }

    /// Changes the record in memory alone, to take back a change whose write failed.
    template <class Change>
    void Forget(Change change) {
        change(mValue);
    }

private:
    /// Room for the checksum line that the file puts before the record.
    static constexpr size_t kChecksumRoom = 64;
    /// What a start leaves beside the record as read, for it to grow into as it is used: some hundreds of sales.
    static constexpr size_t kRoomToGrow = size_t{64} << 10;
    /// The entries left out at a start that are logged by their place; the rest are counted.
    static constexpr size_t kLoggedLeftOut = 3;

    /// The most that the record may take once written at a start.
    static constexpr size_t kMostAtStart = DurableFile::kSizeLimit - kChecksumRoom - kRoomToGrow;

    /// Leaves out of a record that would be too large to be written again, with room to grow, what makes it so, until
    /// it fits; whether anything went. A text takes no more bytes written than read, but a value that the file lacks is
    /// written with its default: a file within the limit as read could else never be written again. Of a record, the
    /// largest values go, and keep their defaults; of a list, the entries that hold least, those that take the fewest
    /// bytes once written, as an entry grows only by the values that it lacks. Each part is measured once, and a list
    /// entry by entry, so that no tree of the whole list is made.
    bool LeaveOutWhatWouldNotFit(std::string_view fileName) {
        if constexpr (requires { mValue.erase(mValue.begin()); }) {
            std::vector<size_t> sizes;
            sizes.reserve(mValue.size());
            for (const auto& entry : mValue) sizes.push_back(WriteJson(ToData(entry)).size());
            const std::vector<bool> isLeftOut =
                Plan(sizes, true, fileName, [](size_t entry) { return fmt::format("the entry #{}", entry); });
            if (isLeftOut.empty()) return false;
            T kept;
            for (size_t entry = 0; entry < mValue.size(); ++entry) {
                if (!isLeftOut[entry]) kept.push_back(std::move(mValue[entry]));
            }
            mValue = std::move(kept);
            return true;
        } else {
            Data written = ToData(mValue);
            std::vector<Data>& members = written.Items();
            std::vector<size_t> sizes;
            for (const Data& member : members) {
                sizes.push_back(WriteJson(Data::OfText(member.key)).size() + 1 + WriteJson(member).size());
            }
            const std::vector<bool> isLeftOut = Plan(sizes, false, fileName, [&](size_t member) {
                return fmt::format("the value of {}", members[member].key);
            });
            if (isLeftOut.empty()) return false;
            std::vector<Data> kept;
            for (size_t member = 0; member < members.size(); ++member) {
                if (!isLeftOut[member]) kept.push_back(std::move(members[member]));
            }
            members = std::move(kept);
            mValue = T{};
            FromData(mValue, written, {.strict = false, .forgiving = true});
            return true;
        }
    }

    /// Which of the parts of the sizes given to leave out, smallest or largest first, until the rest fit; the first few
    /// are logged by `place`, the rest counted. Empty when they fit already.
    template <class Place>
    static std::vector<bool> Plan(const std::vector<size_t>& sizes, bool isSmallestFirst, std::string_view fileName,
                                  const Place& place) {
        // The brackets, and a comma after each part.
        size_t total = 2;
        for (const size_t size : sizes) total += size + 1;
        if (total <= kMostAtStart) return {};
        std::vector<size_t> order(sizes.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::ranges::stable_sort(order, [&](size_t left, size_t right) {
            return isSmallestFirst ? sizes[left] < sizes[right] : sizes[left] > sizes[right];
        });
        std::vector<bool> isLeftOut(sizes.size());
        size_t count = 0;
        for (; count < order.size() && total > kMostAtStart; ++count) {
            total -= sizes[order[count]] + 1;
            isLeftOut[order[count]] = true;
            if (count < kLoggedLeftOut) {
                LogWarn("{}: {} would make the file too large to be written again, and is left out", fileName,
                        place(order[count]));
            }
        }
        if (count > kLoggedLeftOut) {
            LogWarn("{}: {} more parts are left out, as the file would be too large", fileName, count - kLoggedLeftOut);
        }
        return isLeftOut;
    }

    /// Whether the file as read, where reading left a part of it out, is on disk beside it.
    bool IsAsReadKept() {
        if (!mUnkeptAsRead) return true;
        // After the writes handed on before, which may set versions aside and so number copies.
        DiskWriter::Finish();
        if (!KeptCopies::KeepAsRead(mFile, *mUnkeptAsRead)) return false;
        mUnkeptAsRead.reset();
        return true;
    }

    DurableFile mFile;
    T mValue;
    bool mWritable = false;
    /// The file as it was read, where reading left a part of it out and that is not yet kept beside it.
    std::optional<std::string> mUnkeptAsRead;
};

}  // namespace keld
