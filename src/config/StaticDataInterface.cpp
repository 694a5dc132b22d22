#include "config/StaticDataInterface.h"

#include "app/core/ABTestManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/resource/ResourceManager.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

constexpr const char* kDefaultFolder = "CSV";

/// The name under which the remote configuration wants a table read; empty for none. It becomes part of a file
/// path, so one that could leave the table folders is ignored.
std::string ReplacementOf(const std::string& name) {
    const RemoteConfigLoader* remote = RemoteConfigLoader::Instance();
    if (!remote) return {};
    std::string replacement = remote->mIAPGiftRewardController.GetNewExecl(name);
    if (replacement.find_first_of("/\\") == std::string::npos && replacement.find("..") == std::string::npos) {
        return replacement;
    }
    LogWarn("table {}: the replacement \"{}\" is not a plain name", name, replacement);
    return {};
}

struct TableText {
    std::string path;
    std::string text;

    bool TryRead(const std::string& folder, const std::string& name) {
        path = folder + "/" + name + ".csv";
        text = ResourceManager::LoadResourceEditText(path, false);
        return !text.empty();
    }
};

TableText FindText(const std::string& name) {
    const std::string folder = ABTestManager::Instance().GetStaticDataPath();
    const bool isTestGroup = folder != kDefaultFolder;
    TableText found;
    if (const std::string replacement = ReplacementOf(name); !replacement.empty()) {
        LogInfo("IAPGiftRewardController组内替换<color=green>{}->{}</color>", name, replacement);
        if (found.TryRead(folder, replacement)) return found;
        if (isTestGroup) {
            LogInfo("IAPGiftRewardController默认组内替换<color=green>{}->{}</color>", name, replacement);
            if (found.TryRead(kDefaultFolder, replacement)) return found;
        }
    }
    if (!found.TryRead(folder, name) && isTestGroup) found.TryRead(kDefaultFolder, name);
    return found;
}

}  // namespace

// The accessors give the tables read-only; only loading changes them, and none of them is const.
std::vector<Table*> StaticDataInterface::AllTables() {
#define KELD_TABLE_ADDRESS(accessor, Container) const_cast<Container*>(&StaticDataInterface::accessor()),
    return {KELD_TABLES(KELD_TABLE_ADDRESS)};
#undef KELD_TABLE_ADDRESS
}

void StaticDataInterface::Init() {
    for (Table* table : AllTables()) table->Init();
    LogInfo("Common Static Data Init");
}

CSVReader StaticDataInterface::LoadCSV(const std::string& name) {
    const TableText found = FindText(name);
    if (found.text.empty()) LogError("table {} is missing or empty", found.path);
    CSVReader reader(found.path);
    reader.LoadCSVFile(found.text);
    return reader;
}

}  // namespace keld
