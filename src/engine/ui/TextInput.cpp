/*
 * Feeds the frame's input events to the focused field, and turns typing and Backspace into a whole
 * new text that goes through `Edit`. `SetText` updates the label and hint without a callback,
 * while `Edit` adds the notification for the player's changes. Text is UTF-8 and is handled in
 * whole characters, never in single bytes.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"
#include "engine/ui/CanvasGroup.h"

namespace keld {
namespace {

constexpr double kBlinkSeconds = 0.5;

// UTF-8 continuation bytes have the top bits 10. In the bytes C3 A9 of "é", only C3 starts a
// character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::string WithoutLastCharacter(std::string text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

REGISTER_CLASS(TextInput);

void TextInput::Describe(Fields& fields) {
    fields("text", mText)("maxLength", mMaxLength)("multiline", mMultiline)("integer", mInteger);
    fields("label", mLabel)("hintLabel", mHint)("caret", mCaret);
}

// Takes the text as given: neither the length limit nor `Accepts` applies here.
void TextInput::SetText(std::string text) {
    mText = std::move(text);
    if (mLabel) mLabel->SetText(mText);
    if (mHint) mHint->GetNode().SetActive(mText.empty());
}

void TextInput::SetHint(std::string key) {
    if (mHint) mHint->SetKey(std::move(key));
}

// Where a group forbids interaction, this also takes away a focus that the field had.
void TextInput::Focus() { mFocused = CanvasGroup::AllowsInteraction(GetNode()); }

void TextInput::OnDisable() { mFocused = false; }

void TextInput::OnUpdate() {
    for (const InputEvent& event : Input::Events()) {
        // Tested for each event, so whatever follows a Return or Escape in the same frame is not
        // typed.
        if (mFocused) Handle(event);
    }
    if (mCaret && mLabel) PlaceCaret();
}

void TextInput::Handle(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.type == Text) return Type(event.text);
    if (event.type == PointerDown && !GetRect().ContainsWorldPoint(event.position)) return EndEdit();
    if (event.type != KeyDown) return;
    if (event.key == Key::Backspace) return Edit(WithoutLastCharacter(mText));
    // Must come before the general test for Return, which ends the editing.
    if (event.key == Key::Return && mMultiline) return Type("\n");
    if (event.key == Key::Return || event.key == Key::Escape) EndEdit();
}

void TextInput::Type(std::string_view typed) {
    std::string text = mText;
    while (!typed.empty()) {
        // The first byte is taken unseen, so even a stray continuation byte makes progress and the
        // loop ends.
        const std::string_view character(typed.begin(), std::find_if(typed.begin() + 1, typed.end(), StartsCharacter));
        // Checked against the text built so far: with a limit of 3, typing "cd" after "ab" gives
        // "abc". A refused character doesn't stop the ones after it.
        if (Accepts(text, character)) text += character;
        typed.remove_prefix(character.size());
    }
    Edit(std::move(text));
}

int TextInput::Length(std::string_view text) {
    int units = 0;
    for (const char byte : text) {
        if (StartsCharacter(byte)) ++units;
        // "a€" followed by an emoji of four bytes counts 1 + 1 + 2 = 4.
        if ((static_cast<unsigned char>(byte) & 0xF8) == 0xF0) ++units;  // the first of four bytes
    }
    return units;
}

bool TextInput::Accepts(const std::string& text, std::string_view character) const {
    if (mMaxLength > 0 && Length(text) + Length(character) > mMaxLength) return false;
    const auto first = static_cast<unsigned char>(character[0]);
    if (mInteger) return (first >= '0' && first <= '9') || (first == '-' && text.empty());
    if (first == '\n') return mMultiline;
    // Control characters below the space, such as a tab, are refused.
    return first >= ' ' && CanDraw(character);
}

bool TextInput::CanDraw(std::string_view character) const {
    if (!mLabel) return true;
    const Typeface font = mLabel->Format().font;
    const Typeface typeface = font == Typeface::Current ? Fonts::Current() : font;
    return std::ranges::all_of(ParseRichText(character, false), [typeface](const TextLayout::Glyph& glyph) {
        // Blanks need no glyph in the font.
        return glyph.character <= ' ' || Fonts::Instance().Has(glyph.character, typeface);
    });
}

void TextInput::Edit(std::string text) {
    if (text == mText) return;
    // Passes a copy, so the callback's argument stays intact even if the handler sets another
    // text.
    SetText(text);
    if (const auto onChanged = mOnChanged) onChanged(text);
}

void TextInput::EndEdit() {
    // Cleared before the callback, so a handler can call `Focus` to keep the field open. It gets a
    // copy of the text and may empty the field meanwhile.
    mFocused = false;
    if (const auto onEndEdit = mOnEndEdit) onEndEdit(std::string(mText));
}

void TextInput::PlaceCaret() {
    // Shown for the first half of each second: at 3.2 s it is visible, at 3.7 s hidden.
    mCaret->SetActive(mFocused && std::fmod(Time::UnscaledNow(), 2 * kBlinkSeconds) < kBlinkSeconds);
    if (mFocused) mCaret->SetLocalXY(mLabel->GetRect().LocalRect().Min() + mLabel->Lines().EndPosition());
}

}  // namespace keld
