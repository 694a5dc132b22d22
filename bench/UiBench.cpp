/*
 * Times whole frames of a world with 200 small UIs whose bars and numbers keep changing, from the
 * setters through World::Tick to BuildFrame. Parsing, instantiating and the look-ups of the
 * changing parts come before the timed loop, which therefore holds only the work of a frame.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Template.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace keld {
namespace {

constexpr int kUnits = 200, kUnitsInARow = 10;
/// Each number changes once in this many frames.
constexpr int kFramesPerNumber = 20;
constexpr float kFrameSeconds = 1.f / 60;
constexpr const char* kUnitUi =
    "<WorldCanvas><Bar size='80,18' rim='3'/><Label text='1' literal='true' at='0,36'/></WorldCanvas>";

/// A frame of moving health bars and changing numbers, up to the finished draw list.
void WorldBars(benchmark::State& state) {
    const Template unitUi = Template::Parse(kUnitUi);
    std::vector<Node*> units;
    std::vector<Image*> fills;
    std::vector<Label*> numbers;
    for (int i = 0; i < kUnits; ++i) {
        Node* unit = units.emplace_back(unitUi.Instantiate());
        if (!unit) return state.SkipWithError("the kit is missing");
        fills.push_back(unit->FindDeep("Fill")->Get<Image>());
        numbers.push_back(unit->GetInChildren<Label>());
    }

    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kUnits; ++i) {
            // Spreads the units over a grid of 10 columns and 20 rows: unit 0 stands at (-5, -10)
            // and unit 199 at (4, 9).
            const Vec2 home(static_cast<float>(i % kUnitsInARow - 5), static_cast<float>(i / kUnitsInARow - 10));
            const Vec2 sway = Vec2::FromAngle(static_cast<float>(frame + i));
            units[i]->SetLocalXY(home + sway * 0.2f);
            fills[i]->SetFillAmount(std::abs(sway.x));
            // Adding i staggers the changes, so that 10 of the 200 texts change in each frame
            // instead of all at once. The result stays within 100 to 999, which keeps every text
            // at three digits: frame 1 gives unit 19 the number 100 + 20 / 20 = 101.
            numbers[i]->SetText(std::to_string(100 + (frame + i) / kFramesPerNumber % 900));
        }
        World::Tick(kFrameSeconds);
        BuildFrame(list, 0.5f);
    }
    state.counters["draw calls"] = list.DrawCalls();
    World::Reset();
}

BENCHMARK(WorldBars)->Name("Ui/WorldBars")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
