#include "app/save/SaveFit.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <fmt/format.h>

namespace keld {
namespace {

/// The bytes that each part of a tree takes written, found in one pass, so that going into a part costs no measuring
/// of it again: a tree nested deep would cost its size once for each level.
using Sizes = std::unordered_map<const Data*, size_t>;

size_t NameSize(const Data& member) { return WriteJson(Data::OfText(member.key)).size() + 1; }

size_t Measure(const Data& data, Sizes& sizes) {
    size_t size = 0;
    if (data.IsMap() || data.IsList()) {
        // The brackets, and a comma between two items.
        size = 2 + std::max<size_t>(data.Items().size(), 1) - 1;
        for (const Data& item : data.Items()) size += Measure(item, sizes) + (data.IsMap() ? NameSize(item) : 0);
    } else {
        size = WriteJson(data).size();
    }
    sizes[&data] = size;
    return size;
}

std::string PlaceOf(const std::string& container, const Data& item, bool isMember, size_t index) {
    return isMember ? fmt::format("{}/{}", container, item.key) : fmt::format("{}/#{}", container, index);
}

/// Leaves out of the container, largest first, parts that take `excess` bytes written, and goes into each container
/// that it comes to rather than leave it out whole. The bytes still to be found once the container holds nothing more.
size_t LeaveOut(Data& container, size_t excess, const std::string& place, const Sizes& sizes,
                std::vector<LeftOutPart>& leftOut) {
    std::vector<Data>& items = container.Items();
    const bool isMap = container.IsMap();
    const auto sizeOf = [&](size_t index) { return sizes.at(&items[index]) + (isMap ? NameSize(items[index]) : 0); };
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater(), sizeOf);
    std::vector<bool> isGone(items.size());
    for (const size_t index : order) {
        if (excess == 0) break;
        Data& item = items[index];
        const std::string itemPlace = PlaceOf(place, item, isMap, index);
        if ((item.IsMap() || item.IsList()) && !item.Items().empty()) {
            excess = LeaveOut(item, excess, itemPlace, sizes, leftOut);
            continue;
        }
        // The comma beside it is not counted, so that what goes is never too little.
        excess -= std::min(excess, sizeOf(index));
        leftOut.push_back({itemPlace, std::move(item)});
        isGone[index] = true;
    }
    size_t kept = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        if (!isGone[index] && kept++ != index) items[kept - 1] = std::move(items[index]);
    }
    items.resize(kept);
    return excess;
}

}  // namespace

std::vector<LeftOutPart> LeaveOutWhatWouldNotFit(Data& entries, size_t most) {
    std::vector<LeftOutPart> leftOut;
    if (WriteJson(entries).size() <= most) return leftOut;
    Sizes sizes;
    const size_t size = Measure(entries, sizes);
    if (size > most) LeaveOut(entries, size - most, "", sizes, leftOut);
    return leftOut;
}

}  // namespace keld
