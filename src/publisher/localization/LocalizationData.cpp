#include "publisher/localization/LocalizationData.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

struct Source {
    std::shared_ptr<LocalizationData> data = ReadDataAsset<LocalizationData>("LocData.asset");
    Signal<> sheetChanged;
};

int SheetCount() { return LocalizationIO::Data() ? static_cast<int>(LocalizationIO::Data()->sheetVersions.size()) : 0; }

}  // namespace

bool LocalizationIO::HasData() { return SheetCount() > 0; }
const LocalizationData* LocalizationIO::Data() { return Global<Source>().data.get(); }
Signal<>& LocalizationIO::sheetChanged() { return Global<Source>().sheetChanged; }

const LocalizationSheet* LocalizationIO::Sheet() {
    if (!HasData() || Data()->selectedSheetIndex < 0) return nullptr;
    return &Data()->sheetVersions[std::min(Data()->selectedSheetIndex, SheetCount() - 1)];
}

int LocalizationIO::SheetIndexOf(std::string_view name) {
    const std::vector<std::string> names = GetSheetNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void LocalizationIO::SelectSheet(int index) {
    if (index < 0 || index >= SheetCount()) return;
    Global<Source>().data->selectedSheetIndex = index;
    sheetChanged().Raise();
}

std::vector<std::string> LocalizationIO::GetSheetNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SheetCount(); ++i) names.push_back(Data()->sheetVersions[i].name);
    return names;
}

}  // namespace keld
