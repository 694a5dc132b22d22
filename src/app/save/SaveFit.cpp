#include "app/save/SaveFit.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

namespace keld {
namespace {

/// The bytes that an item takes written in its container, its name and colon included, the comma after it aside.
size_t WrittenSize(const Data& item, bool isMember) {
    const size_t size = WriteJson(item).size();
    return isMember ? size + WriteJson(Data::OfText(item.key)).size() + 1 : size;
}

std::string PlaceOf(const std::string& container, const Data& item, bool isMember, size_t index) {
    return isMember ? fmt::format("{}/{}", container, item.key) : fmt::format("{}/#{}", container, index);
}

/// Leaves out of the container, largest first, parts that take `excess` bytes written, and goes into each container
/// that it comes to rather than leave it out whole. Each item is measured once, so that the cost grows with the size
/// of the tree and not with what is left out. The bytes still to be found once the container holds nothing more.
size_t LeaveOut(Data& container, size_t excess, const std::string& place, std::vector<LeftOutPart>& leftOut) {
    std::vector<Data>& items = container.Items();
    const bool isMap = container.IsMap();
    std::vector<size_t> sizes(items.size());
    std::ranges::transform(items, sizes.begin(), [isMap](const Data& item) { return WrittenSize(item, isMap); });
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater(), [&](size_t index) { return sizes[index]; });
    std::vector<bool> isGone(items.size());
    for (const size_t index : order) {
        if (excess == 0) break;
        Data& item = items[index];
        const std::string itemPlace = PlaceOf(place, item, isMap, index);
        if ((item.IsMap() || item.IsList()) && !item.Items().empty()) {
            excess = LeaveOut(item, excess, itemPlace, leftOut);
            continue;
        }
        // The comma beside it is not counted, so that what goes is never too little.
        excess -= std::min(excess, sizes[index]);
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
    const size_t size = WriteJson(entries).size();
    if (size > most) LeaveOut(entries, size - most, "", leftOut);
    return leftOut;
}

}  // namespace keld
