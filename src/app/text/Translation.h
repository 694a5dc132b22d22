#pragma once

#include <memory>
#include <string>

namespace keld {

class Label;

/// Where translations come from. This base knows English only, in which every key is its own text; start-up installs
/// the localisation module in its place.
class TranslationSource {
public:
    static TranslationSource& Current();
    static void Install(std::unique_ptr<TranslationSource> source);

    virtual ~TranslationSource() = default;
    /// The text in the current language; the key itself when there is none.
    virtual std::string Translate(const std::string& key) { return key; }
    virtual std::string LanguageCode() { return "ENGLISH"; }
    /// Switches to the language that the player chose and translates every live label again.
    virtual void ForceLanguage(const std::string& /*code*/) {}
};

struct StringExtensions {
    /// The translation of a key. An empty key is an error.
    static std::string GetTranslation(const std::string& str);
};

struct TextExtensions {
    /// Shows the translation of the key `des`, or `des` itself when `isTranslation` says that it is final text, as
    /// numbers and filled-in texts are. Either is translated when the language next changes. A null label is an error.
    static void SetTextValue(Label* label, const std::string& des, bool isTranslation = false);
};

/// One kind of label serves plain and rich text.
using RichTextExtensions = TextExtensions;

}  // namespace keld
