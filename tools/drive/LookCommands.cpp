/*
 * Gives a script two commands that look at the screen, as text and as a picture, and two that
 * prepare what is on it. The text tree walks the visible UI nodes and prints one line for each.
 * The set-up commands end by running one frame, so that the next command finds the scene one step
 * on from the change.
 */
#include "app/dialog/DialogManager.h"
#include "drive/Command.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Inspect.h"

namespace keld {

DRIVE_COMMAND(Tree, "tree", "prints the visible UI: names, texts and rectangles; * marks a control") {
    driver.Out() << "scene " << World::SceneName() << '\n';
    for (const VisibleNode& seen : VisibleUi()) {
        const Rect& rect = seen.rect;
        // Line breaks in a label are escaped to keep each node on a single line; a node without
        // text gets no quotes.
        const std::string text = seen.text.empty() ? "" : " \"" + ReplaceAll(seen.text, "\n", "\\n") + "\"";
        // The printed y counts from the top of the screen: were the screen 1000 high, a rectangle
        // with y 100 and height 50 would print 850, from 1000 - 150.
        driver.Out() << fmt::format("{}{}{}{} [{:.0f} {:.0f} {:.0f} {:.0f}]\n", std::string(2 * seen.depth, ' '),
                                    seen.node->Name(), seen.clickable ? "*" : "", text, rect.x,
                                    Screen::kHeight - rect.Max().y, rect.width, rect.height);
    }
}

DRIVE_COMMAND(Shot, "shot FILE [SCALE]", "writes the screen as a PNG") {
    const float scale = arguments.Count() > 1 ? arguments.Number(1) : 1;
    if (!Screenshot(arguments.Word(0), scale)) throw DriveError("the picture could not be written");
}

DRIVE_COMMAND(Open, "open PATH [KEY=VALUE...]", "set-up: opens a dialog by asset path") {
    Bag parameters;
    for (int i = 1; i < arguments.Count(); ++i) {
        const std::vector<std::string> pair = SplitText(arguments.Word(i), '=');
        // A value cannot hold a '=' itself: A=B=C splits into three parts and is refused.
        if (pair.size() != 2) throw DriveError("a parameter is KEY=VALUE");
        const auto number = TryParseLong(pair[1]);
        const bool isFlag = pair[1] == "true" || pair[1] == "false";
        // The order decides the type: whole numbers first, then flags, then text. So 1 arrives as
        // a number and not as a flag.
        parameters.Set(pair[0], number ? Value(*number) : isFlag ? Value(pair[1] == "true") : Value(pair[1]));
    }
    DialogManager::Instance()->CreateDialog(arguments.Word(0), std::move(parameters));
    driver.Frames(1);
}

DRIVE_COMMAND(Spawn, "spawn PATH [X Y]", "set-up: puts a template into the scene, at a world position") {
    Node* node = Instantiate(arguments.Word(0));
    if (node && arguments.Count() > 1) node->SetXY({arguments.Number(1), arguments.Number(2)});
    driver.Frames(1);
}

}  // namespace keld
