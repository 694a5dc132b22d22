/*
 * Reads XML assets into data, resolving the chain of bases from the deepest one up, and holds the
 * cache that LoadDataAsset fills. An entry that stays null after a failed read is tried again at
 * the next request.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/XmlElement.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

constexpr int kLongestBaseChain = 16;

struct DataAssetCache {
    OrderedMap<std::string, std::shared_ptr<void>> assets;
};

bool IsRecord(const Data& data) { return data.IsMap() && !data.Find("Item"); }

// Changing only y in a base's record {x 1, y 2} to 5 gives {x 1, y 5}. A map with an "Item" member
// is no record and is replaced whole.
void LayOver(Data& base, const Data& changes) {
    for (const Data& change : changes.Items()) {
        Data* old = base.Find(change.key);
        if (old && IsRecord(*old) && IsRecord(change)) {
            LayOver(*old, change);
        } else {
            base.Set(change.key, change);
        }
    }
}

Data ReadWithBases(std::string_view path, SourcePlace askedAt, int depth) {
    XmlElement root = XmlElement::Load(path, askedAt);
    const Data base = root.Take("base");
    if (base.IsNull()) return root.ToData();
    // The asset asked for has depth 0. A circle of bases ends here at depth 17 instead of
    // recursing forever.
    if (depth > kLongestBaseChain) base.Fail("this asset is based on itself");
    Data data = ReadWithBases(base.Text(), base.place, depth + 1);
    LayOver(data, root.ToData());
    return data;
}

}  // namespace

Data ParseXmlData(std::string_view xml, std::string_view file) { return XmlElement::Parse(xml, file).ToData(); }

Data ReadAssetData(std::string_view path) { return ReadWithBases(path, {}, 0); }

std::shared_ptr<void>& CachedDataAsset(std::string_view path, const std::type_info& type) {
    return Global<DataAssetCache>().assets[std::string(path) + "|" + type.name()];
}

}  // namespace keld
