#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "publisher/core/Signal.h"

namespace keld {

/// Looks texts up by key in the current language. The table is built on first use.
class Localization {
public:
    /// The player's choice; none follows the device. Call `TranslateAll` after changing it.
    static std::optional<std::string>& forcedLanguage();
    static std::string LanguageCode();
    static bool IsRightToLeftLanguage();
    static bool IsValid();
    static const std::vector<std::string>& LanguageCodes();
    static const std::vector<std::string>& TranslationKeys();

    /// The key itself, with a line in the log, when the language or the key is missing.
    static std::string GetTranslation(const std::string& key, const std::optional<std::string>& languageCode = {});
    static bool KeyExist(std::string_view key);

    static void SetLanguage(std::string code);
    /// Has the labels on screen translated again, then raises `languageChanged`.
    static void TranslateAll();
    static Signal<>& languageChanged();
    /// Says how `TranslateAll` reaches the game's labels.
    static void SetLabelTranslator(std::function<void()> translateLabels);

    /// Lets the table go; the app quitting calls it.
    static void Dispose();

    /// For testing layouts: every look-up gives the key's widest text among all languages.
    static void SetLongestStringMode(bool on);
};

/// The code of a device language such as "de", "zh-TW" or "zh-Hant".
std::string LocalizationLanguageCode(std::string_view deviceLanguage);
/// The typeface whose forms the Chinese characters of a language take.
Typeface LocalizationTypeface(std::string_view languageCode);

}  // namespace keld
