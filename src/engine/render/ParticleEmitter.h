#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace keld {

/// What an emitter makes. Each Vec2 but `area` and `gravity` is a range that every particle draws from; lengths are
/// in the node's units, so scaling the node scales the effect.
struct ParticleSettings {
    // What moves the particles comes first: an emitter's every frame reads it, beside the emitter's own state.
    Vec2 gravity;
    /// How fast particles lose speed, per second.
    float drag = 0;

    /// Particles at the start of every run, each second, and for each world unit that the node moves.
    int burst = 0;
    float rate = 0;
    float rateOverDistance = 0;
    /// The length of a run in seconds; 0 never ends.
    float duration = 0;
    bool loop = false;
    bool playOnEnable = true;
    int maxParticles = 200;

    /// The box around the node in which particles are born.
    Vec2 area;
    Vec2 lifetime{0.5f, 0.5f};
    Vec2 speed;
    /// Degrees counter-clockwise from +x.
    Vec2 direction{0, 360};
    /// The width of a particle.
    Vec2 size{0.25f, 0.25f};
    Vec2 rotation;
    /// Degrees a second.
    Vec2 spin;
    /// Turns the picture's +x along the particle's flight.
    bool alignToVelocity = false;

    /// Evenly spread over a particle's life and blended; they multiply its colour and size.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    /// Each particle takes one of these colours at random.
    std::vector<Color> palette;
    bool additive = false;
    /// Whether particles stay behind when the node moves.
    bool worldSpace = true;
};

/// Emits copies of its picture; the element <Particles>. It has a random stream of its own, so effects never change
/// the course of a game.
class ParticleEmitter : public Renderer {
public:
    ParticleEmitter();

    ParticleSettings& Settings() { return mSettings; }
    void SetRateOverDistance(float rate) { mSettings.rateOverDistance = rate; }
    /// Multiplies the frame time; 0 pauses.
    void SetSpeed(float speed) { mSpeed = speed; }

    /// Starts a run. Its burst comes at the end of the frame, so the node may still be moved into place.
    void Play();
    /// Ends the run; living particles go on.
    void Stop() { mIsPlaying = false; }
    void Clear() { mParticles.clear(); }
    /// Makes particles at once.
    void Emit(int count);

    bool IsPlaying() const { return mIsPlaying; }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    void Draw(DrawList& list, const Affine& worldToScreen, float alpha) override;
    void Describe(Fields& fields) override;

private:
    /// Its colour is an index into the palette, which keeps it small, as every frame moves all of them; a palette
    /// changed meanwhile recolours it.
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
        uint32_t shade = kUnshaded;
    };
    /// The shade of a particle that takes no colour from the palette.
    static constexpr uint32_t kUnshaded = UINT32_MAX;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void MoveParticles(float dt);
    void EmitOverDistance();
    void EmitOverTime(float dt);
    void Spawn(Vec2 worldOffset);
    Color ShadeOf(const Particle& particle) const;
    /// From the node's space to the one in which particles live.
    Affine ToSimulation() const;

    // What every frame reads comes first, right after the renderer's own fields and beside the settings' motion,
    // so that an emitter whose run is over touches few cache lines: a crowd has thousands of them.
    std::vector<Particle> mParticles;
    float mSpeed = 1;
    bool mIsPlaying = false;
    bool mIsBurstDue = false;
    ParticleSettings mSettings;
    RandomStream mRandom;
    float mRunTime = 0;
    /// Fractions of a particle carried over to the next frame.
    float mOwedForTime = 0;
    float mOwedForDistance = 0;
    std::optional<Vec2> mLastPosition;
};

}  // namespace keld
