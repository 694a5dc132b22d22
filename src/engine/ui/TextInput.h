#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace keld {

struct InputEvent;

/// A field that the player types into after clicking it. Typing adds to the end of the text; a character that no font
/// of the field draws, such as an emoji, is not taken.
class TextInput : public UiComponent, public PressHandler {
public:
    const std::string& Text() const { return mText; }
    /// Tells nobody.
    void SetText(std::string text);
    /// The translation key that is shown while the field is empty.
    void SetHint(std::string key);

    bool IsFocused() const { return mFocused; }
    void Focus();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void OnFieldsRead() override { SetText(mText); }
    void Describe(Fields& fields) override;

    /// The length of a text as `mMaxLength` counts it: in UTF-16 units, as a game server's string does, so that a
    /// character beyond the basic plane, such as most emoji, counts two.
    static int Length(std::string_view text);

    /// In the units of `Length`; 0 for no limit. A character that would go past it is not taken.
    int mMaxLength = 0;
    /// Whether Return starts a new line instead of ending the editing.
    bool mMultiline = false;
    /// Takes only digits and a leading minus sign.
    bool mInteger = false;
    /// Hears each change that the player makes.
    std::function<void(const std::string& text)> mOnChanged;
    /// Hears Return, Escape, and a press elsewhere.
    std::function<void(const std::string& text)> mOnEndEdit;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Handle(const InputEvent& event);
    void Type(std::string_view typed);
    bool Accepts(const std::string& text, std::string_view character) const;
    /// Whether a font of the field's typeface draws the character; one that none draws would show as a box.
    bool CanDraw(std::string_view character) const;
    void Edit(std::string text);
    void EndEdit();
    void PlaceCaret();

    std::string mText;
    Ref<Label> mLabel, mHint;
    /// A child of the label.
    Ref<Node> mCaret;
    bool mFocused = false;
};

}  // namespace keld
