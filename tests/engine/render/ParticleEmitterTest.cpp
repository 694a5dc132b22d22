/*
 * Runs emitters built from template attributes for a set time or number of frames, then checks how
 * many particles live, where they are drawn, what colours they take and that the game's random
 * stream is untouched.
 */
#include "engine/render/ParticleEmitter.h"

#include <array>
#include <set>

#include "engine/assets/Template.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using ParticleEmitterTest = EngineTest;

ParticleEmitter& Make(const std::string& fields) {
    return Found(Template::Parse("<Particles " + fields + "/>").Instantiate()->Get<ParticleEmitter>());
}

TEST_F(ParticleEmitterTest, EmitsAtItsRateForItsDurationAndLeavesTheGamesRandomAlone) {
    RandomStream untouched = GameRandom();
    ParticleEmitter& emitter = Make("burst='5' rate='20' duration='1' lifetime='2' speed='1,3'");
    RunFor(1.5f);
    // 5 at once and 20 over the one second make 25; with a lifetime of 2 none has died by 1.5, and
    // all have by 3.5.
    EXPECT_NEAR(emitter.ParticleCount(), 25, 1);
    RunFor(2);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_EQ(GameRandom().Next(), untouched.Next());
}

TEST_F(ParticleEmitterTest, AReusedEmitterStartsAfreshWhereItIsPut) {
    ParticleEmitter& emitter = Make("burst='1' rateOverDistance='4' lifetime='9'");
    Node& node = emitter.GetNode();
    Frames(1);
    node.SetXY({2, 0});
    Frames(1);
    // The burst of 1 and 2 units at 4 each.
    EXPECT_EQ(emitter.ParticleCount(), 9);

    node.SetActive(false);
    node.SetActive(true);
    node.SetXY({-5, 0});
    Frames(1);
    // Only the burst: had the jump from 2 to -5 counted as travel, it would have added 7 * 4 = 28.
    EXPECT_EQ(emitter.ParticleCount(), 1);
    DrawList list;
    BuildFrame(list, 1);
    ASSERT_EQ(list.DrawCalls(), 1);
    EXPECT_NEAR(list.Batches()[0].vertices[0].x, 80, 11);
}

TEST_F(ParticleEmitterTest, EachParticleTakesOneColourOfThePalette) {
    Make("burst='40' lifetime='9' palette='#FF0000 #0000FF'");
    Frames(1);
    DrawList list;
    BuildFrame(list, 1);
    ASSERT_EQ(list.DrawCalls(), 1);
    std::set<std::array<int, 4>> colours;
    for (const DrawList::Vertex& vertex : list.Batches()[0].vertices)
        colours.insert({vertex.r, vertex.g, vertex.b, vertex.a});
    EXPECT_EQ(colours, (std::set<std::array<int, 4>>{{255, 0, 0, 255}, {0, 0, 255, 255}}));
}

}  // namespace
}  // namespace keld
