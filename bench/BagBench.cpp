/*
 * Times a long list dialog as it is built and scrolled, with every measured frame advanced by hand
 * through World::Tick. The benchmark enters the hub, fills the shared UserModel and only then
 * looks up the page root, under which each iteration builds the dialog afresh. Nodes are found by
 * their paths, so the dialog's node names are part of what this code relies on.
 */
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <sstream>

#include <fmt/format.h>

#include "HubStart.h"
#include "app/core/ConstantDialogs.h"
#include "drive/Driver.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

constexpr int kPieces = 500;
constexpr int kScrollFrames = 120;
constexpr float kFrameSeconds = 1.f / 60;
constexpr const char* kKinds[] = {"Wrench", "Overalls", "Goggles", "TowHook", "Slingshot", "SafetyVest"};
constexpr const char* kQualities[] = {"1", "2", "3"};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The equipment page opens on a bag of 500 pieces, in the frame that makes it, and is then scrolled from the top
/// to the bottom over two seconds. The counters are the opening frame and the slowest and mean scrolling frames.
void OpenBag(benchmark::State& state) {
    std::ostringstream out;
    Driver driver({}, out);
    if (!EnterHub(driver, state)) return;
    // The kind changes with every piece and the quality after every seventh: piece 8 takes kind 2,
    // Goggles, and quality 8 / 7 = 1, which is "2".
    for (int i = 0; i < kPieces; ++i)
        UserModel::Instance().GetEquip(kKinds[i % std::size(kKinds)], kQualities[i / 7 % std::size(kQualities)]);
    Node* pages = World::Find("Pages");
    if (!pages) return state.SkipWithError("the main scene has no page root");
    const Template page = Template::Load(Constant::EquipmentListDialog);

    double opening = 0, slowestScroll = 0, scrolling = 0;
    int scrolled = 0;
    for (auto _ : state) {
        // Clearing the last iteration's dialog gets a tick of its own before the clock starts, so
        // the opening time leaves it out.
        pages->DestroyChildren();
        World::Tick(kFrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        page.Instantiate(pages);
        World::Tick(kFrameSeconds);
        opening = std::max(opening, MillisecondsSince(start));

        ScrollView* bag = World::Find("EquipmentListDialog/Bag")->Get<ScrollView>();
        for (int frame = 0; frame <= kScrollFrames; ++frame) {
            const auto step = std::chrono::steady_clock::now();
            // Both ends are included, so a scroll takes 121 steps: frame 0 gives 1, frame 60 gives
            // 0.5 and frame 120 gives 0.
            bag->SetNormalizedPosition({0, 1 - static_cast<float>(frame) / kScrollFrames});
            World::Tick(kFrameSeconds);
            const double spent = MillisecondsSince(step);
            slowestScroll = std::max(slowestScroll, spent);
            scrolling += spent;
            ++scrolled;
        }
        if (!World::Find(fmt::format("EquipmentListDialog/Bag/Content/Piece{}", kPieces)))
            return state.SkipWithError("the scroll did not reach the last piece");
    }
    state.counters["open ms"] = opening;
    state.counters["slowest scroll ms"] = slowestScroll;
    // The divisor stays above zero even if no frame was scrolled.
    state.counters["mean scroll ms"] = scrolling / std::max(scrolled, 1);
}

BENCHMARK(OpenBag)->Name("Ui/Bag")->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace keld
