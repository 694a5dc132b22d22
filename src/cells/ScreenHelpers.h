#pragma once

// The small steps that most screens take. docs/screens.md shows them at work.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "model/operations/Result.h"

namespace keld {

class BaseDialog;
class CustomBehaviour;
class Fields;
class Graphic;

void PlayClickSound();
/// Binds the template action `action` to a click sound and the closing of `dialog`.
void CloseOnAction(Fields& fields, const char* action, BaseDialog& dialog);

/// Shows or hides a node, or the node of a component. A part that the template left out is passed over.
void SetShown(Node* node, bool isShown);
void SetShown(const Component* part, bool isShown);
/// Shows or hides the block that a label lies in.
void SetParentShown(const Component* part, bool isShown);

/// Writes the translation of `key` with `number` in place of "<number>", now and after a change of language.
void SetNumberText(Label& label, const std::string& key, const std::string& number);
void SetNumberText(Label& label, const std::string& key, int64_t number);
/// Writes the translation of `key` with a figure in place of "<number>", the figure written anew by `figure` after a
/// change of language as the language then writes it.
void SetNumberText(Label& label, const std::string& key, Label::Writer figure);
/// A figure that a table gives as text, such as an offer's discount "900%", as the language writes it; any other
/// text as it is.
std::string TableFigureText(const std::string& text);
/// Shows `TableFigureText(text)`, written anew after a change of language.
void ShowTableFigure(Label& label, const std::string& text);
/// Shows the store's price of a product, written anew after a change of language.
void ShowShopPrice(Label& label, const std::string& productID);
/// Translates the keys as one text, joined by ";", and cuts the translation apart again.
std::vector<std::string> TranslateTogether(const std::vector<std::string>& keys);

/// Loads the icon of a prop or skill, by the name that its row gives, at the picture's own size unless `isNativeSize`
/// is false, as where the template sizes the icon for the text beside it.
void ShowPropIcon(Graphic* image, const std::string& icon, bool isNativeSize = true);
void ShowQualityFrame(Graphic* image, int quality);

/// Logs that a screen wanted a row which `table` does not have.
void ReportMissingRow(std::string_view table, std::string_view key);
void ReportMissingEntry(std::string_view field, int index);

/// An entry of a list that a template fills; null, and logged under the name of the field, past either end.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index, std::string_view field) {
    if (index >= 0 && index < std::ssize(list)) return &list[static_cast<size_t>(index)];
    ReportMissingEntry(field, index);
    return nullptr;
}

/// Gives an image one of the pictures that its template lists.
void ShowListedPicture(Graphic& image, const std::vector<Picture>& pictures, int index);

/// Shows the first `count` cells and calls `fill(cell, index)` for each; hides the rest.
template <class Cell, class Fill>
void FillFromFront(const std::vector<Ref<Cell>>& cells, size_t count, Fill fill) {
    for (size_t i = 0; i < cells.size(); ++i) {
        SetShown(cells[i], i < count);
        if (i < count) fill(*cells[i], i);
    }
}

/// The answer to a claim or purchase: on success it lists the goods, even when `screen` has closed meanwhile, and
/// then runs `refresh` if it has not.
GoodsCallback ShowRewardsThen(const Object& screen, std::function<void()> refresh = {});

/// Tells the player that the store's purchase went through, and what it brought. A gift that costs nothing was not
/// bought but claimed, and `isFree` says so.
void AnnouncePurchase(const GoodsList& goods, bool isFree = false);

/// Writes the time to the end of the day, as hours:minutes:seconds.
void ShowDayEndCountdown(Label& label);

/// Keeps a time label current.
class Countdown {
public:
    /// Runs `refresh` now and then every second on the owner's timers, in place of what ran before.
    void Start(CustomBehaviour& owner, std::function<void()> refresh);
    void Stop(CustomBehaviour& owner);

private:
    std::optional<int64_t> mTimer;
};

}  // namespace keld
