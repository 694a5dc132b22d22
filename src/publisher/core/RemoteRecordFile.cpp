#include "publisher/core/RemoteRecordFile.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Logging.h"
#include "engine/core/Random.h"
#include "publisher/core/PreferenceStore.h"

namespace keld {
namespace {

/// Lays the fields of `change` over those of `record`.
void Overlay(Data& record, const Data& change) {
    if (!record.IsMap() || !change.IsMap()) {
        record = change;
        return;
    }
    for (const Data& field : change.Items()) record.Set(field.key, field);
}

}  // namespace

RemoteRecordFile::RemoteRecordFile() {
    const auto text = AssetFiles::ReadText(kPath);
    if (!text) {
        LogWarn("{} is missing; every remote record has its defaults", kPath);
        return;
    }
    Guarded("remote records", [&] { mRecords = ParseJson(*text, kPath); });
    AssignVariants();
}

const Data* RemoteRecordFile::VariantsOf(std::string_view experiment) const {
    const Data* experiments = mRecords.Find(kExperiments);
    const Data* variants = experiments ? experiments->Find(experiment) : nullptr;
    return variants && variants->IsMap() && !variants->Items().empty() ? variants : nullptr;
}

void RemoteRecordFile::AssignVariants() {
    const Data* experiments = mRecords.Find(kExperiments);
    if (!experiments || !experiments->IsMap()) return;
    PreferenceStore& store = PreferenceStore::Instance();
    for (const Data& experiment : experiments->Items()) {
        const Data* variants = VariantsOf(experiment.key);
        if (!variants) continue;
        const std::string key = PreferenceStore::VariantKey(experiment.key);
        // From the newest version that holds one of its variants: only where neither does is one drawn.
        const std::optional<std::string> kept =
            store.GetKeptString(key, [&](const std::string& variant) { return variants->Find(variant) != nullptr; });
        if (kept) {
            mVariants[experiment.key] = *kept;
            if (store.GetString(key) != kept) {
                LogWarn("{}: the variant {} of {} is taken from the version before", PreferenceStore::kFileName, *kept,
                        experiment.key);
                store.KeepString(key, *kept);
            }
            continue;
        }
        const std::vector<Data>& choices = variants->Items();
        const std::string& drawn = choices[GameRandom().Next() % choices.size()].key;
        mVariants[experiment.key] = drawn;
        store.KeepString(key, drawn);
        LogInfo("This install is in the variant {} of {}", drawn, experiment.key);
    }
}

std::optional<Data> RemoteRecordFile::Fetch(std::string_view className) const {
    const Data* found = mRecords.Find(className);
    std::optional<Data> record;
    if (found && !found->IsNull()) record = *found;
    for (const auto& [experiment, variant] : mVariants) {
        const Data* variants = VariantsOf(experiment);
        const Data* chosen = variants ? variants->Find(variant) : nullptr;
        const Data* change = chosen ? chosen->Find(className) : nullptr;
        if (!change || change->IsNull()) continue;
        if (!record) record = Data::Map();
        Overlay(*record, *change);
    }
    return record;
}

std::string RemoteRecordFile::Variant(std::string_view experiment) const {
    const auto found = mVariants.find(experiment);
    return found == mVariants.end() ? "" : found->second;
}

void RemoteRecordFile::SetVariant(std::string_view experiment, const std::string& variant) {
    const Data* variants = VariantsOf(experiment);
    if (!variants || !variants->Find(variant)) {
        return LogWarn("The remote records have no variant {} of {}", variant, experiment);
    }
    mVariants[std::string(experiment)] = variant;
    PreferenceStore::Instance().KeepString(PreferenceStore::VariantKey(experiment), variant);
}

}  // namespace keld
