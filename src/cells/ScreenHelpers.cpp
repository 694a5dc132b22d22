/*
 * Gives the screens shared steps for writing labels, showing or hiding parts, loading pictures and
 * answering purchases. Texts that depend on the language go to the label as a key or as a writer
 * function, and the writers made here capture their strings by value because they run after the
 * call has returned. The show-and-hide helpers accept null, while the label helpers take
 * references and need a real label. `Countdown` alone keeps state between calls.
 */
#include "cells/ScreenHelpers.h"

#include <fmt/ranges.h>

#include "app/audio/AudioManager.h"
#include "app/dialog/BaseDialog.h"
#include "app/text/Translation.h"
#include "app/util/Utils.h"
#include "app/util/ViewHelper.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/Prices.h"
#include "publisher/localization/Figures.h"

namespace keld {

void PlayClickSound() { AudioManager::Instance()->PlayDefaultClickSound(); }

void CloseOnAction(Fields& fields, const char* action, BaseDialog& dialog) {
    fields.Method(action, [&dialog](const Value&) {
        PlayClickSound();
        dialog.Close();
    });
}

void SetShown(Node* node, bool isShown) {
    if (node) node->SetActive(isShown);
}

void SetShown(const Component* part, bool isShown) {
    if (part) part->GetNode().SetActive(isShown);
}

void SetParentShown(const Component* part, bool isShown) {
    if (part) SetShown(part->GetNode().Parent(), isShown);
}

void SetNumberText(Label& label, const std::string& key, const std::string& number) {
    label.SetKey(key, {{"<number>", number}});
}

void SetNumberText(Label& label, const std::string& key, int64_t number) {
    SetNumberText(label, key, std::to_string(number));
}

void SetNumberText(Label& label, const std::string& key, Label::Writer figure) {
    label.SetKey(key, {{"<number>", {}, false, std::move(figure)}});
}

void ShowTableFigure(Label& label, const std::string& text) {
    label.SetWritten([text] { return TableFigureText(text); });
}

void ShowShopPrice(Label& label, const std::string& productID) {
    label.SetWritten([productID] { return GameFunction::GetShopPrice(productID); });
}

// Only plain digits before a closing percent sign count as a figure: "900%" passes 900 to
// `Percent`, while "%" and "12.5%" come back unchanged. For empty text the size minus one wraps to
// a huge length, which `substr` clamps, so `figure` is just empty.
std::string TableFigureText(const std::string& text) {
    const std::string_view figure = std::string_view(text).substr(0, text.size() - 1);
    const bool isPercent = text.ends_with('%') && !figure.empty() &&
                           std::ranges::all_of(figure, [](char c) { return c >= '0' && c <= '9'; });
    return isPercent ? Figures::Current().Percent(std::stod(std::string(figure))) : text;
}

// The keys {"a", "b"} are looked up as the single key "a;b", so their order and number matter. No
// keys, or one empty key, gives an empty list without a lookup.
std::vector<std::string> TranslateTogether(const std::vector<std::string>& keys) {
    const std::string joined = fmt::format("{}", fmt::join(keys, ";"));
    if (joined.empty()) return {};
    return Utils::ParseStrings(StringExtensions::GetTranslation(joined), ';');
}

void ShowPropIcon(Graphic* image, const std::string& icon, bool isNativeSize) {
    ViewHelper::UpdateSprite("Common/ImageRes/PropIcons/" + icon + ".png", image, isNativeSize);
}

void ShowQualityFrame(Graphic* image, int quality) {
    ViewHelper::UpdateSprite(fmt::format("Common/ImageRes/Quality/img_ty_daojukuang{}.png", quality), image);
}

void ReportMissingRow(std::string_view table, std::string_view key) { LogError("{} has no row '{}'", table, key); }

void ReportMissingEntry(std::string_view field, int index) { LogError("the list of {} has no entry {}", field, index); }

void ShowListedPicture(Graphic& image, const std::vector<Picture>& pictures, int index) {
    if (const Picture* picture = EntryAt(pictures, index, "pictures")) image.SetSprite(*picture);
}

GoodsCallback ShowRewardsThen(const Object& screen, std::function<void()> refresh) {
    // The answer can arrive after the screen has gone, so the callback keeps the screen's id
    // instead of a reference and asks it before running `refresh`.
    return [id = screen.Id(), refresh = std::move(refresh)](int code, const GoodsList& goods) {
        if (code != ResultCode::kDone) return;
        GameFunction::OpenRewardDialog(goods);
        if (refresh && id.IsAlive()) refresh();
    };
}

void AnnouncePurchase(const GoodsList& goods, bool isFree) {
    GameFunction::ShowTip(isFree ? "Claim Successful" : "Purchase successful");
    GameFunction::OpenRewardDialog(goods);
}

void ShowDayEndCountdown(Label& label) {
    // Integer division truncates towards zero, so -999 still gives 0 seconds, but -1000 would give
    // -1. Below this limit the label keeps its last text.
    constexpr int64_t kLastCountedMilliseconds = -999;
    const int64_t remaining = GameFunction::GetDayEndDataTimeSpan() - GameFunction::TimestampNow();
    if (remaining >= kLastCountedMilliseconds) label.SetText(Utils::GetTimeHMS(remaining / 1000));
}

void Countdown::Start(CustomBehaviour& owner, std::function<void()> refresh) {
    // Without this, the old timer's id would be overwritten and that timer could no longer be
    // removed. `refresh` must also run before it is moved into the scheduler.
    Stop(owner);
    refresh();
    mTimer = owner.StartScheduler(std::move(refresh), 1, CustomBehaviour::kForever);
}

// Takes the same owner as `Start`, whose scheduler gave the id. With no timer running it does
// nothing.
void Countdown::Stop(CustomBehaviour& owner) {
    if (mTimer) owner.RemoveScheduler(*mTimer);
    mTimer.reset();
}

}  // namespace keld
