/*
 * Fills a row of markers with consecutive chapters, each with its boss picture, number and colour.
 * The table and the player's record are read during Init alone, so progress shows after another
 * call.
 */
#include "ui/hub/main/BuildShowItem.h"

#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"

namespace keld {

REGISTER_CLASS(BuildShowItem);

void BuildShowItem::Describe(Fields& fields) { FIELD(mImages), FIELD(mMarkerLabels); }

void BuildShowItem::Init(int startChapterID) {
    constexpr Color kUnreached = Color::Hex(0x7890B0);
    const auto& chapters = StaticDataInterface::Chapter();
    const bool isAtStart = startChapterID <= chapters.GetFirstChapterID();
    // At the start the strip begins one ID early, so that marker 0 stays hidden and marker 1 is
    // the first chapter: IDs 0, 1, 2 if the first is 1. A strip from chapter 5 runs 5, 6, 7.
    const int firstShown = isAtStart ? chapters.GetFirstChapterID() - 1 : startChapterID;
    for (int i = 0; i < std::ssize(mImages); ++i) {
        Image* marker = mImages[static_cast<size_t>(i)];
        const auto* chapter = chapters.GetChapterData(firstShown + i);
        SetShown(marker, isAtStart ? i > 0 : chapter != nullptr);
        if (!chapter) continue;
        ViewHelper::UpdateSprite(fmt::format("Dialog/MainDialog/Res/img_main_gqpt{}.png", chapter->BOSSIndex), marker,
                                 true);
        marker->SetColor(chapter->ID <= UserModel::Instance().mChapterID ? Color::White() : kUnreached);
        if (const auto* label = EntryAt(mMarkerLabels, i, "labels")) (*label)->SetText(std::to_string(chapter->ID));
    }
}

}  // namespace keld
