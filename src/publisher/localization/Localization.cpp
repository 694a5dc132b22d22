#include "publisher/localization/Localization.h"

#include <unordered_set>

#include "engine/core/Global.h"
#include "engine/platform/Device.h"
#include "engine/render/Fonts.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/LineBreaks.h"
#include "engine/scene/Node.h"
#include "publisher/localization/Figures.h"
#include "publisher/localization/Glossary.h"
#include "publisher/localization/LocalizationData.h"

namespace keld {
namespace {

constexpr const char* kEnglish = "ENGLISH";
/// The size of the kit's labels, in screen units, at which a language's characters are made ahead.
constexpr float kUsualTextSize = 40;

/// The texts of one language, by key.
using LanguageRegistry = OrderedMap<std::string, std::string>;

/// The selected sheet, arranged for look-ups.
struct LocalizationSet {
    OrderedMap<std::string, LanguageRegistry> languages;
    std::vector<std::string> languageCodes, translationKeys;
};

std::string Upper(std::string text) {
    for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

LanguageRegistry Column(const LocalizationSheet& sheet, size_t column) {
    LanguageRegistry registry;
    for (const LocalizationRow& row : sheet.translationRows) {
        if (column >= row.translations.size()) {
            LogError("LocData: \"{}\" has no {} text", row.key, sheet.languageCodes[column]);
        } else if (column > 0 && row.translations[column].empty()) {
            continue;  // Not translated yet: the first language's text stands in.
        } else if (!registry.Add(row.key, row.translations[column])) {
            LogError("LocData: the key \"{}\" is there twice", row.key);
        }
    }
    return registry;
}

LocalizationSet Arrange(const LocalizationSheet& sheet) {
    LocalizationSet set{{}, sheet.languageCodes};
    for (const LocalizationRow& row : sheet.translationRows) set.translationKeys.push_back(row.key);
    for (size_t column = 0; column < sheet.languageCodes.size(); ++column) {
        if (!set.languages.Add(Upper(sheet.languageCodes[column]), Column(sheet, column))) {
            LogError("LocData: the language \"{}\" is there twice", sheet.languageCodes[column]);
        }
    }
    return set;
}

/// Lets the table go when the app quits, once.
class Disposer : public Component {
    void OnQuit() override {
        Localization::Dispose();
        GetNode().Destroy();
    }
};

/// The texts of a language, with the first language's standing in where it has none.
std::vector<std::string_view> TextsOf(const LocalizationSet& set, const std::string& code) {
    std::vector<std::string_view> texts;
    const LanguageRegistry* registry = set.languages.Find(code);
    const LanguageRegistry* first = set.languages.Empty() ? nullptr : &set.languages.begin()->second;
    for (const std::string& key : set.translationKeys) {
        const std::string* text = registry ? registry->Find(key) : nullptr;
        if (!text && first) text = first->Find(key);
        if (text) texts.push_back(*text);
    }
    return texts;
}

/// Draws the language's characters in its fonts and writes figures as it does, keeps its names of things whole across
/// lines, and has its characters made ahead, so that the frame that first shows a text need not make them all.
/// `keptAtHand` names the language whose characters are kept already, which need not be gathered again.
void LayOutTextsIn(const LocalizationSet& set, const std::string& code, std::string& keptAtHand) {
    const Typeface typeface = LocalizationTypeface(code);
    Fonts::SetCurrent(typeface);
    Figures::SetCurrentLanguage(code);
    SetNamesKeptWhole(GlossaryNames(code));
    if (std::exchange(keptAtHand, code) != code) {
        GlyphAtlas::Instance().KeepAtHand(TextsOf(set, code), typeface, kUsualTextSize);
    }
}

struct Module {
    LocalizationSet set;
    std::string detected = kEnglish;
    std::optional<std::string> forced;
    bool longestStringMode = false;
    std::function<void()> translateLabels;
    Signal<> languageChanged;
    /// What was missing, so that each gap is logged once and not at every look-up.
    std::unordered_set<std::string> reported;
    /// The language whose characters the glyph atlas keeps at hand.
    std::string keptAtHand;

    Module() {
        LocalizationIO::sheetChanged().Subscribe([this] { Mount(); });
        Mount();
        const std::string wanted = LocalizationLanguageCode(Device::Language());
        if (set.languages.Contains(wanted)) detected = wanted;
        LayOutTextsIn(set, detected, keptAtHand);
        Node& disposer = Node::Create("LocalizationDisposer");
        disposer.KeepAcrossScenes();
        disposer.Add<Disposer>();
    }

    /// The first language's text stands in for one that is missing.
    const std::string* Fallback(const std::string& key) const {
        return set.languages.Empty() ? nullptr : set.languages.begin()->second.Find(key);
    }

    void ReportOnce(const std::string& what) {
        if (reported.insert(what).second)
            LogInfo("<color=yellow>Key: <color=cyan>{}</color> doesn't exist.</color>", what);
    }

    void Mount() {
        const LocalizationSheet* sheet = LocalizationIO::Sheet();
        set = sheet ? Arrange(*sheet) : LocalizationSet();
        keptAtHand.clear();
        if (!sheet) LogError("No valid Localization dataset could be load.");
    }
};

Module& TheModule() { return Global<Module>(); }

/// Counts wide letters as 4, narrow ones as 1 and any other character as 2.
int RoughLength(std::string_view text) {
    int length = 0;
    for (const char c : text) {
        const auto isOneOf = [c](std::string_view letters) { return letters.find(c) != letters.npos; };
        const bool continuesCharacter = (c & 0xC0) == 0x80;
        length += continuesCharacter ? 0 : isOneOf("MWmw") ? 4 : isOneOf("Iil") ? 1 : 2;
    }
    return length;
}

std::string LongestText(const std::string& key) {
    std::string longest;
    for (const auto& [code, registry] : TheModule().set.languages) {
        const std::string text = registry.Get(key);
        if (RoughLength(text) > RoughLength(longest)) longest = text;
    }
    return longest;
}

}  // namespace

std::optional<std::string>& Localization::forcedLanguage() { return TheModule().forced; }
std::string Localization::LanguageCode() { return TheModule().forced.value_or(TheModule().detected); }
bool Localization::IsRightToLeftLanguage() { return LanguageCode() == "HE"; }
bool Localization::IsValid() { return !TheModule().set.languages.Empty(); }
const std::vector<std::string>& Localization::LanguageCodes() { return TheModule().set.languageCodes; }
const std::vector<std::string>& Localization::TranslationKeys() { return TheModule().set.translationKeys; }
bool Localization::KeyExist(std::string_view key) { return std::ranges::count(TranslationKeys(), key) > 0; }
Signal<>& Localization::languageChanged() { return TheModule().languageChanged; }
void Localization::SetLongestStringMode(bool on) { TheModule().longestStringMode = on; }

void Localization::SetLabelTranslator(std::function<void()> translateLabels) {
    TheModule().translateLabels = std::move(translateLabels);
}

std::string Localization::GetTranslation(const std::string& key, const std::optional<std::string>& languageCode) {
    Module& module = TheModule();
    const std::string language = languageCode.value_or(LanguageCode());
    const LanguageRegistry* registry = module.set.languages.Find(language);
    const std::string* text = registry ? registry->Find(key) : nullptr;
    if (text) return module.longestStringMode ? LongestText(key) : *text;
    text = module.Fallback(key);
    module.ReportOnce(!registry ? language : text ? fmt::format("{} ({})", key, language) : key);
    return text ? *text : key;
}

void Localization::SetLanguage(std::string code) {
    forcedLanguage() = std::move(code);
    TranslateAll();
}

void Localization::TranslateAll() {
    LayOutTextsIn(TheModule().set, LanguageCode(), TheModule().keptAtHand);
    if (TheModule().translateLabels) TheModule().translateLabels();
    languageChanged().Raise();
}

Typeface LocalizationTypeface(std::string_view languageCode) {
    static constexpr std::pair<std::string_view, Typeface> kTypefaces[] = {
        {"SIMPLIFIED CHINESE", Typeface::SimplifiedChinese},
        {"TRADITIONAL CHINESE", Typeface::TraditionalChinese},
        {"JAPANESE", Typeface::Japanese},
        {"KOREAN", Typeface::Korean},
    };
    const auto* found = std::ranges::find(kTypefaces, languageCode, &std::pair<std::string_view, Typeface>::first);
    return found == std::end(kTypefaces) ? Typeface::Latin : found->second;
}

void Localization::Dispose() {
    TheModule().set = LocalizationSet();
    LocalizationIO::Dispose();
}

std::string LocalizationLanguageCode(std::string_view deviceLanguage) {
    static constexpr std::pair<std::string_view, const char*> kCodes[] = {
        {"ar", "AR"},
        {"zh-Hant", "TRADITIONAL CHINESE"},
        {"zh-Hans", "SIMPLIFIED CHINESE"},
        {"zh-TW", "TRADITIONAL CHINESE"},
        {"zh-HK", "TRADITIONAL CHINESE"},
        {"zh-MO", "TRADITIONAL CHINESE"},
        {"zh", "SIMPLIFIED CHINESE"},
        {"fr", "FRENCH"},
        {"de", "GERMAN"},
        {"he", "HE"},
        {"id", "BAHASA (INDONESIA)"},
        {"it", "ITALIAN"},
        {"ja", "JAPANESE"},
        {"ko", "KOREAN"},
        {"pt", "PORTUGESE [PT]"},
        {"ru", "RUSSIAN"},
        {"es", "SPANISH"},
        {"th", "TH"},
    };
    // The most specific entry wins: "zh-Hant-CN" is read as "zh-Hant", then as "zh".
    for (std::string_view tag = deviceLanguage; !tag.empty();) {
        for (const auto& [language, code] : kCodes) {
            if (language == tag) return code;
        }
        const size_t lastPart = tag.rfind('-');
        tag = tag.substr(0, lastPart == tag.npos ? 0 : lastPart);
    }
    return kEnglish;
}

}  // namespace keld
