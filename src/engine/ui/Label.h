#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace keld {

/// A text in its rectangle, which wraps and shrinks to fit. A template's text is a translation key unless it says
/// `literal="true"`.
class Label : public UiGraphic {
public:
    using Translator = std::function<std::string(const std::string& key)>;
    /// Writes a text anew, as a figure that follows the language's way of writing figures.
    using Writer = std::function<std::string()>;
    /// What stands in a translated text in place of a placeholder, such as {"<number>", "3/10"}: a text as it is, the
    /// translation of a key, such as a name, or what `write` writes at each translation, such as a percent.
    struct Filling {
        std::string placeholder;
        std::string text;
        bool isKey = false;
        Writer write;
    };
    using Fillings = std::vector<Filling>;

    Label();

    /// What is shown.
    const std::string& Text() const { return mText; }
    /// Shows the text as it is.
    void SetText(std::string text);
    /// Shows the translation of the key, now and after a change of language.
    void SetKey(std::string key);
    /// Shows the translation of the key with its placeholders filled in, now and after a change of language.
    void SetKey(std::string key, Fillings fillings);
    /// Shows what `write` writes, now and written anew after a change of language, as a figure is.
    void SetWritten(Writer write);
    /// Shows the text as it is, but takes it for a key when the language next changes.
    void SetTextUntilTranslated(std::string text);
    /// Keeps a new key without showing it: the label changes when the texts are next translated or it is initialised.
    void SetTextID(std::string key);

    /// Keeps a typeface to force on the label, such as a language's own for its name; `Init` applies it.
    void SetFont(Typeface font) { mFontAsset = font; }
    /// Applies the forced typeface and shows the translation of the key. It runs when the label is made, or, with
    /// `initOnEnable`, each time it is enabled instead.
    void Init();

    const TextFormat& Format() const { return mFormat; }
    void SetFormat(const TextFormat& format);
    void SetFontSize(float size);
    void SetRightToLeft(bool rightToLeft);

    /// The width without wrapping, and the height when wrapped to the rectangle.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The text as it is laid out in the rectangle.
    const TextLayout& Lines() const;

    /// Until there is a translator, keys show as they are.
    static void SetTranslator(Translator translator);
    /// Translates the key of every label again, hidden ones too.
    static void TranslateAll();

    void Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const override;
    float Measure(Axis axis) const override;
    bool Yields() const override { return true; }
    void Describe(Fields& fields) override;
    void OnFieldsRead() override;
    void OnEnable() override;

    /// As a fraction of the font size; 0 for none.
    float mOutline = TextPaint::kUsualOutline;
    Color mOutlineColor = TextPaint().outlineColor;

private:
    /// A measured size, and the width that it was wrapped to.
    struct Measured {
        float wrapWidth;
        Vec2 size;
    };

    void Show();
    void ForgetLayout();
    Vec2 Preferred(std::optional<Measured>& cache, float wrapWidth) const;

    /// The key or the literal text.
    std::string mSource;
    bool mLiteral = false;
    /// Put into the translation of a key.
    Fillings mFillings;
    /// Writes the text in place of the source, when set.
    Writer mWrite;
    std::string mText;
    TextFormat mFormat;
    /// `Current` follows the language.
    Typeface mFontAsset = Typeface::Current;
    bool mOnEnableInit = false;
    /// Above 0, the most that it grows with its text.
    float mMaxWidth = 0;

    mutable std::optional<Measured> mUnwrapped, mWrapped;
    mutable TextLayout mLines;
    mutable std::optional<Vec2> mLinesBox;
};

}  // namespace keld
