/*
 * Works out the text that a label shows, from a literal text, a key or a writer, and lays it out
 * when it is asked for. `Show` stores the resulting text and, where it differs from the last,
 * calls `ForgetLayout`; the measuring methods and `Lines` then fill their caches again on demand.
 * One translator serves all labels, and setting it shows every label under the world's roots anew.
 */
#include "engine/ui/Label.h"

#include "engine/core/Text.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr float kUsualSize = 40;
constexpr float kSmallestSize = 28;
/// Added to a measured size, so that rounding cannot make the text wrap or shrink in it.
constexpr float kSlack = 0.5f;
// Keeps the shadow in step with the outline: twice the usual outline gets twice the usual shadow,
// and no outline gets none.
constexpr float kShadowPerOutline = TextPaint::kUsualShadow / TextPaint::kUsualOutline;

// A type of its own for the shared translator, since `Global` is asked for by type.
struct Translation {
    Label::Translator translator;
};

}  // namespace

REGISTER_CLASS(Label);

Label::Label() {
    mBlocks = false;
    mFormat.size = kUsualSize;
    mFormat.minSize = kSmallestSize;
}

void Label::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    fields("text", mSource)("literal", mLiteral)("maxWidth", mMaxWidth);
    fields("fontSize", mFormat.size)("minFontSize", mFormat.minSize)("wrap", mFormat.wrap);
    fields("lineSpacing", mFormat.lineSpacing)("richText", mFormat.richText)("rightToLeft", mFormat.rightToLeft);
    fields("outline", mOutline)("outlineColor", mOutlineColor)("font", mFontAsset)("initOnEnable", mOnEnableInit);

    // Both alignments count their three choices from the top left.
    const Vec2 point{static_cast<float>(mFormat.horizontal) / 2, 1 - static_cast<float>(mFormat.vertical) / 2};
    Spot align{point, point};
    fields("align", align);
    // Back from fractions to choices: an x of 0.5 gives 1, and a y of 1 gives 2 - 2 = 0, the top.
    // If `align` is left as it was, both come out unchanged.
    mFormat.horizontal = static_cast<HorizontalAlign>(RoundToInt(align.Point().x * 2));
    mFormat.vertical = static_cast<VerticalAlign>(RoundToInt(2 - align.Point().y * 2));
}

void Label::OnFieldsRead() {
    UiGraphic::OnFieldsRead();
    if (!mOnEnableInit) Init();
}

void Label::OnEnable() {
    UiGraphic::OnEnable();
    if (mOnEnableInit) Init();
}

void Label::Init() {
    // The layout must be dropped here, since `Show` drops it only when the text changes, not for a
    // new typeface over the same text.
    if (std::exchange(mFormat.font, mFontAsset) != mFontAsset) ForgetLayout();
    Show();
}

// The old writer has to go before `Show` runs, as `Show` would put its output in place of the new
// source.
void Label::SetText(std::string text) {
    mSource = std::move(text);
    mLiteral = true;
    mFillings.clear();
    mWrite = nullptr;
    Show();
}

void Label::SetWritten(Writer write) {
    // The source keeps the text as it is written now, so that a copy of the label shows it too.
    SetText(write ? write() : "");
    // Set last, because `SetText` clears the writer. A null `write` leaves an empty literal text.
    mWrite = std::move(write);
}

void Label::SetKey(std::string key) { SetKey(std::move(key), {}); }

void Label::SetKey(std::string key, Fillings fillings) {
    mSource = std::move(key);
    mLiteral = false;
    mFillings = std::move(fillings);
    mWrite = nullptr;
    Show();
}

void Label::SetTextUntilTranslated(std::string text) {
    SetText(std::move(text));
    // `Show` has already run with the text as literal, so the text is first looked up as a key at
    // the next `Show`.
    mLiteral = false;
}

void Label::SetTextID(std::string key) {
    mSource = std::move(key);
    mLiteral = false;
    mFillings.clear();
    mWrite = nullptr;
}

// A writer's output replaces the source first; an empty source is never translated. Fillings go in
// one after another, so {"<number>", "3/10"} turns "Level <number>" into "Level 3/10", and a later
// placeholder is also replaced inside an earlier filling's text.
void Label::Show() {
    const Translator& translator = Global<Translation>().translator;
    if (mWrite) mSource = mWrite();
    std::string text = mLiteral || mSource.empty() || !translator ? mSource : translator(mSource);
    if (!mLiteral) {
        for (const Filling& filling : mFillings) {
            const std::string shown = filling.write                 ? filling.write()
                                      : filling.isKey && translator ? translator(filling.text)
                                                                    : filling.text;
            text = ReplaceAll(text, filling.placeholder, shown);
        }
    }
    if (text == mText) return;
    mText = std::move(text);
    ForgetLayout();
}

void Label::SetTranslator(Translator translator) {
    Global<Translation>().translator = std::move(translator);
    TranslateAll();
}

void Label::TranslateAll() {
    // Showing a text can add or remove nodes, so every label is gathered first and checked before it shows.
    std::vector<Ref<Label>> labels;
    for (const Node* root : std::vector(World::Roots())) {
        for (Label* label : root->GetAllInChildren<Label>()) labels.emplace_back(label);
    }
    for (const Ref<Label>& label : labels) {
        if (!label) continue;
        // The language may have changed the fonts that the text is drawn in, even where the text is the same.
        if (label->mFormat.font == Typeface::Current) label->ForgetLayout();
        label->Show();
    }
}

void Label::SetFormat(const TextFormat& format) {
    if (std::exchange(mFormat, format) != format) ForgetLayout();
}

void Label::SetFontSize(float size) {
    if (std::exchange(mFormat.size, size) != size) ForgetLayout();
}

void Label::SetRightToLeft(bool rightToLeft) {
    if (std::exchange(mFormat.rightToLeft, rightToLeft) != rightToLeft) ForgetLayout();
}

// `mLines` keeps its old content, but with `mLinesBox` empty the next call of `Lines` builds it
// anew.
void Label::ForgetLayout() {
    mUnwrapped.reset();
    mWrapped.reset();
    mLinesBox.reset();
    GetRect().OnContentChanged();
}

// Holds one size per cache, measured again when the wrap width differs; a width of 0 stands for no
// wrapping. A change of text or format goes unnoticed here, hence `ForgetLayout`.
Vec2 Label::Preferred(std::optional<Measured>& cache, float wrapWidth) const {
    if (!cache || cache->wrapWidth != wrapWidth) {
        cache = {wrapWidth, TextLayout::PreferredSize(mText, mFormat, wrapWidth) + Vec2::All(kSlack)};
    }
    return cache->size;
}

float Label::PreferredWidth() const { return Preferred(mUnwrapped, 0).x; }

float Label::PreferredHeight() const { return Preferred(mWrapped, GetRect().Width()).y; }

// The height depends on the rectangle's present width, so the width must be settled first. With a
// `mMaxWidth` of 300, a text that needs 420 measures 300.
float Label::Measure(Axis axis) const {
    if (axis == Axis::Y) return PreferredHeight();
    return mMaxWidth > 0 ? std::min(PreferredWidth(), mMaxWidth) : PreferredWidth();
}

const TextLayout& Label::Lines() const {
    const Vec2 box = GetRect().Size();
    // An empty `mLinesBox` equals no box, so the first call always lays out.
    if (mLinesBox != box) {
        TextFormat format = mFormat;
        // Keeps the lower limit from exceeding the size itself: a size of 20 with a minimum of 28
        // is laid out with a minimum of 20.
        format.minSize = std::min(format.minSize, format.size);
        mLines = TextLayout(mText, format, box);
        mLinesBox = box;
    }
    return mLines;
}

void Label::Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const {
    // The fades multiply: a colour at 0.5 under a shade of 0.5 is drawn at 0.25.
    const Color color = GetColor().WithAlpha(GetColor().a * shade.alpha);
    if (mText.empty() || color.a <= 0) return;
    const TextPaint paint{color, mOutlineColor, mOutline, mOutline * kShadowPerOutline};
    Lines().Draw(list, GetRect().LocalRect().Min(), toScreen, paint);
}

}  // namespace keld
