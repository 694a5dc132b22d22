#include "app/save/PlayerPrefsEx.h"

#include <filesystem>

#include "app/save/SerializeHelper.h"
#include "app/util/FileHelper.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FolderLock.h"

namespace keld {
namespace {

/// The open save: one JSON object in a durable file.
struct SaveStore {
    SaveStore() {
        if (const auto text = file.Read()) entries = ParseJson(*text, file.Path());
    }

    bool Flush() const { return file.Write(WriteJson(entries)); }

    FolderLock lock{Folders::UserData()};
    DurableFile file{Folders::UserData() + "/save.dat"};
    Data entries = Data::Map();
};

std::string PreferencesFile() { return Folders::UserData() + "/preferences.json"; }

std::string LegacyText(std::string_view key) {
    const std::string file = PreferencesFile();
    if (!std::filesystem::exists(file)) return "";
    const Data preferences = ParseJson(FileHelper::ReadAll(file), file);
    const Data* text = preferences.Find(key);
    return text ? text->Text() : "";
}

template <class T>
T GetOr(std::string_view key, T value) {
    try {
        if (const Data* stored = Global<SaveStore>().entries.Find(key)) FromData(value, *stored);
    } catch (const DataError& error) {
        LogWarn("The saved value {} is of another type: {}", key, error.what());
    }
    return value;
}

}  // namespace

void PlayerPrefsEx::Open() { Global<SaveStore>(); }

std::string PlayerPrefsEx::GetString(std::string_view key, const std::string& defaultValue) {
    return GetOr(key, defaultValue);
}

int PlayerPrefsEx::GetInt(std::string_view key, int defaultValue) { return GetOr(key, defaultValue); }

float PlayerPrefsEx::GetFloat(std::string_view key, float defaultValue) { return GetOr(key, defaultValue); }

bool PlayerPrefsEx::HasKey(std::string_view key) { return Global<SaveStore>().entries.Find(key) != nullptr; }

bool PlayerPrefsEx::DeleteKey(std::string_view key) {
    SaveStore& store = Global<SaveStore>();
    std::erase_if(store.entries.Items(), [key](const Data& entry) { return entry.key == key; });
    return store.Flush();
}

void PlayerPrefsEx::DeleteAll() {
    SaveStore& store = Global<SaveStore>();
    store.entries = Data::Map();
    store.file.Delete();
    Guarded("preferences", [] { std::filesystem::remove(PreferencesFile()); });
}

bool PlayerPrefsEx::Read(std::string_view key, const Reader& read) {
    const Data* stored = Global<SaveStore>().entries.Find(key);
    if (stored) read(*stored);
    return stored != nullptr;
}

bool PlayerPrefsEx::ReadLegacy(std::string_view key, const Reader& read, bool isNumber) {
    const std::string text = LegacyText(key);
    if (text.empty()) return false;
    if (!SerializeHelper::ReadBinaryString(text, read) && !isNumber) throw std::runtime_error("存档反序列化失败");
    return true;
}

bool PlayerPrefsEx::Write(std::string_view key, Data value) {
    SaveStore& store = Global<SaveStore>();
    store.entries.Set(key, std::move(value));
    return store.Flush();
}

}  // namespace keld
