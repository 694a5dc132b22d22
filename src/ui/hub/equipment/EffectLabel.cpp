/*
 * Fills one entry line in one of two looks and then fits its height to the text. The choice rests
 * on mIsSSS, which comes from the layout and not from Init's arguments. Both looks set the same
 * parts, so a line can be filled again without keeping anything from before.
 */
#include "ui/hub/equipment/EffectLabel.h"

#include <array>

#include <fmt/format.h>

#include "app/text/Translation.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace keld {
namespace {

/// The colours of the base entries, by their place on the piece.
constexpr std::array<const char*, 4> kEntryColours = {"497CBC", "A551E7", "CC7F00", "B53439"};
constexpr float kTextMargin = 6;
constexpr int kBaseBackground = 0, kTopBackground = 1;

}  // namespace

REGISTER_CLASS(EffectLabel);

void EffectLabel::Describe(Fields& fields) {
    FIELD(mRootTrans), FIELD(mBgRectTran), FIELD(mIcon), FIELD(mEffectText), FIELD(mLockMask), FIELD(mSSSSignObj);
    FIELD(mBgImg), FIELD(mBgSprites), FIELD(mIsSSS);
}

// For the top entry only the key is used: index and isUnlock have no effect there, and the lock
// cover stays hidden.
void EffectLabel::Init(int index, const std::string& entryKey, bool isUnlock) {
    if (mIsSSS) {
        SetShown(mIcon, false);
        SetShown(mSSSSignObj, true);
        if (mBgImg) ShowListedPicture(*mBgImg, mBgSprites, kTopBackground);
        mEffectText->SetKey("<color=#ae4003><replace></color>", {{"<replace>", entryKey, true}});
        SetShown(mLockMask, false);
    } else {
        SetShown(mSSSSignObj, false);
        if (mBgImg) ShowListedPicture(*mBgImg, mBgSprites, kBaseBackground);
        SetShown(mIcon, true);
        // The pictures are numbered from 2, so index 0 takes img_zb_xiushi2.png.
        ViewHelper::UpdateSprite(fmt::format("Dialog/EquipmentDialog/Image/img_zb_xiushi{}.png", index + 2), mIcon,
                                 true);
        // An index outside 0 to 3 is reported and drawn in the first colour, so index 4 still
        // gives a readable line.
        const bool hasColour = index >= 0 && index < std::ssize(kEntryColours);
        if (!hasColour) ReportMissingEntry("entry colours", index);
        const char* colour = kEntryColours[hasColour ? static_cast<size_t>(index) : 0];
        // The translation is looked up inside the function, so each run of it uses the language of
        // that moment. It holds its own copy of the key, as entryKey may be gone by then.
        mEffectText->SetWritten([colour, entryKey] {
            return fmt::format("<color=#{}>{}</color>", colour, StringExtensions::GetTranslation(entryKey));
        });
        SetShown(mLockMask, !isUnlock);
    }
    // This comes last because the height depends on the text just set.
    FitHeight();
}

void EffectLabel::FitHeight() {
    const float height = mEffectText->PreferredHeight() + kTextMargin;
    for (const Ref<Node>& node : {mBgRectTran, mRootTrans, mLockMask}) {
        if (node) node->GetOrAdd<UiRect>().SetHeight(height);
    }
}

}  // namespace keld
