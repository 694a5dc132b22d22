/*
 * Simulates and draws short-lived copies of a picture. Each late update first moves and ages the
 * living particles, then, while a run lasts, adds new ones for the distance covered, the burst and
 * the time passed. All births go through Spawn, which enforces maxParticles and converts the
 * settings from the node's units. Particles live in world space or in the node's own space;
 * ToSimulation and Draw must agree on which.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace keld {
namespace {

struct EmitterSeeds {
    RandomStream stream;
};

template <class T>
T OverLife(const std::vector<T>& keys, float share, T without) {
    if (keys.size() < 2) return keys.empty() ? without : keys.front();
    // With 3 keys, a share of 0.75 gives place 1.5, so the result lies halfway between keys 1 and
    // 2. The cap on the index keeps index + 1 valid when the share reaches 1.
    const float place = share * (keys.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - index);
}

/// Takes the whole particles out of a running total.
int TakeWhole(float& owed) {
    // A total of 2.7 returns 2 and leaves 0.7, so low rates still emit at high frame rates.
    const int whole = FloorToInt(owed);
    owed -= whole;
    return whole;
}

}  // namespace

REGISTER_CLASS(ParticleEmitter);
REGISTER_ELEMENT(Particles, "ParticleEmitter");

ParticleEmitter::ParticleEmitter() : mRandom(Global<EmitterSeeds>().stream.Next()) {}

void ParticleEmitter::Play() {
    mIsPlaying = mIsBurstDue = true;
    mRunTime = mOwedForTime = mOwedForDistance = 0;
    // With no last position the first frame measures no distance, so a node moved into place
    // before its run leaves no trail from its old spot.
    mLastPosition.reset();
}

void ParticleEmitter::Emit(int count) {
    for (int i = std::min(count, mSettings.maxParticles); i > 0; --i) Spawn({});
}

void ParticleEmitter::OnEnable() {
    if (mSettings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::OnLateUpdate() {
    const float dt = Time::Delta() * std::max(mSpeed, 0.f);
    // Moving comes before emitting, so that newborn particles are not aged by the frame that made
    // them. It also comes before the test below, so that particles outlive a stopped run.
    MoveParticles(dt);
    if (!mIsPlaying) return;
    EmitOverDistance();
    EmitOverTime(dt);
}

void ParticleEmitter::MoveParticles(float dt) {
    if (mParticles.empty()) return;
    // Without gravity the node's place is not needed, and a crowd's many emitters then leave their nodes alone.
    const Vec2 gravity = mSettings.gravity;
    // Gravity is in the node's units, so the length of the transformed y axis scales it; for
    // particles in the node's own space that length is 1.
    const Vec2 pull = gravity * (gravity == Vec2() ? 0 : ToSimulation().yAxis.Length() * dt);
    // Exponential decay makes drag independent of the frame rate: two steps of dt / 2 keep the
    // same share of the speed as one step of dt.
    const float kept = std::exp(-mSettings.drag * dt);
    for (Particle& particle : mParticles) {
        particle.age += dt;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.spin * dt;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitOverDistance() {
    const Vec2 position = GetNode().XY();
    const Vec2 back = mLastPosition.value_or(position) - position;
    mLastPosition = position;
    mOwedForDistance += back.Length() * mSettings.rateOverDistance;
    const int count = std::min(TakeWhole(mOwedForDistance), mSettings.maxParticles);
    // Spreads the births over the path since the last frame: for a count of 4 they lie 3/4, 1/2,
    // 1/4 and 0 of the way back. A count of 0 skips the loop and with it the division.
    for (int i = count - 1; i >= 0; --i) Spawn(back * (static_cast<float>(i) / count));
}

void ParticleEmitter::EmitOverTime(float dt) {
    if (std::exchange(mIsBurstDue, false)) Emit(mSettings.burst);
    mOwedForTime += mSettings.rate * dt;
    Emit(TakeWhole(mOwedForTime));
    mRunTime += dt;
    if (mSettings.duration <= 0 || mRunTime < mSettings.duration) return;
    // The excess carries into the next run: a duration of 2 reached at 2.1 starts again at 0.1,
    // with the burst due on the next update.
    mRunTime -= mSettings.duration;
    mIsPlaying = mIsBurstDue = mSettings.loop;
}

Affine ParticleEmitter::ToSimulation() const { return mSettings.worldSpace ? GetNode().WorldMatrix() : Affine(); }

void ParticleEmitter::Spawn(Vec2 worldOffset) {
    const ParticleSettings& settings = mSettings;
    if (ParticleCount() >= settings.maxParticles) return;
    const auto within = [this](Vec2 range) { return mRandom.Float(range.x, range.y); };
    const Affine space = ToSimulation();

    // emplace_back() value-initializes the particle, which is why `age` starts at 0 without being
    // set here.
    Particle& particle = mParticles.emplace_back();
    particle.position = space.Apply(Vec2{mRandom.Unit() - 0.5f, mRandom.Unit() - 0.5f} * settings.area);
    if (settings.worldSpace) particle.position += worldOffset;
    const float speed = within(settings.speed);
    particle.velocity = space.ApplyVector(Vec2::FromAngle(within(settings.direction)) * speed);
    // Draw divides by the lifetime, hence the lower bound.
    particle.lifetime = std::max(within(settings.lifetime), kTinyLength);
    particle.size = within(settings.size) * space.yAxis.Length();
    particle.rotation = within(settings.rotation);
    particle.spin = within(settings.spin);
    if (!settings.palette.empty()) particle.shade = static_cast<uint32_t>(mRandom.Int(0, std::ssize(settings.palette)));
}

// A palette that shrank while the particle lived leaves it white.
Color ParticleEmitter::ShadeOf(const Particle& particle) const {
    return particle.shade < mSettings.palette.size() ? mSettings.palette[particle.shade] : Color();
}

void ParticleEmitter::Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
    const Affine toScreen = mSettings.worldSpace ? worldToScreen : worldToScreen * GetNode().WorldMatrix();
    // One unit wide and as high as the picture's proportions ask: a 64 by 32 picture gives (1,
    // 0.5). Without a picture it is a square.
    const Vec2 shape{1, mSprite ? mSprite.Size().y / mSprite.Size().x : 1};
    // Puts the pivot at the origin, so that the particle turns and scales around it.
    const Vec2 corner = -mSprite.Pivot() * shape;
    PictureStyle style{.additive = mSettings.additive};
    for (const Particle& particle : mParticles) {
        const float share = particle.age / particle.lifetime;
        const float size = particle.size * OverLife(mSettings.sizeOverLife, share, 1.f);
        const float angle = particle.rotation + (mSettings.alignToVelocity ? particle.velocity.Angle() : 0);
        style.tint = Faded(alpha) * ShadeOf(particle) * OverLife(mSettings.colorOverLife, share, Color());
        list.DrawPicture(mSprite, Rect::FromCorners(corner, corner + shape),
                         toScreen * Affine::From(particle.position, angle, Vec2::All(size)), style);
    }
}

void ParticleEmitter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    ParticleSettings& s = mSettings;
    fields("burst", s.burst)("rate", s.rate)("rateOverDistance", s.rateOverDistance)("maxParticles", s.maxParticles);
    fields("duration", s.duration)("loop", s.loop)("playOnEnable", s.playOnEnable)("worldSpace", s.worldSpace);
    fields("area", s.area)("lifetime", s.lifetime)("speed", s.speed)("direction", s.direction)("size", s.size);
    fields("rotation", s.rotation)("spin", s.spin)("alignToVelocity", s.alignToVelocity);
    fields("gravity", s.gravity)("drag", s.drag)("additive", s.additive);
    fields("colorOverLife", s.colorOverLife)("sizeOverLife", s.sizeOverLife)("palette", s.palette);
}

}  // namespace keld
