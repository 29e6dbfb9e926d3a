// Our trigger world against Box2D 2.4 sensors on the scene a match is made of: 41 worms in a
// 180 x 180 arena, each a listening head leading a chain of passive segments along its own trail,
// and 600 pieces of food. Both worlds are fed the same positions every step and must report the
// same contacts; the figure is the time a physics step takes, moving every body included.
//
// Box2D is set up its fastest fair way: heads are dynamic bodies, segments kinematic bodies moved
// by velocity, food static; every fixture a sensor; sleeping and continuous collision off (sensors
// never need the latter); one solver iteration; each worm a negative group so its own segments
// never pair with its head. Our heads listen to the "Snake" and "Food" layers and carry their
// worm's group.
//
// Positions sit on a 1/64 grid and the step is 1/64 s, so Box2D's velocity integration lands
// exactly on the scripted positions and both worlds compare bit-identical coordinates. Box2D
// tests overlap at the start of a step with the positions the previous step moved to; our world
// therefore steps once on the starting layout before the timed run, and Box2D once more after it
// with every body at rest, so both have judged the same layouts when the counts are compared.
// Two heads touching make one Box2D contact but an event for each head in ours, so the Box2D
// counts are taken per head involved.

#include "engine/physics/TriggerWorld.h"

#include <box2d/box2d.h>

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

using namespace Zelmora::Engine;

namespace {

constexpr int kWorms = 41;
constexpr int kFood = 600;
constexpr float kHalfArena = 90.0f;
constexpr float kStep = 1.0f / 64.0f;
constexpr float kSpeed = 6.4f;  // a tenth of a unit per step
constexpr int kTrailLag = 3;    // steps of trail between two segments
constexpr float kHeadRadius = 0.5f;
constexpr float kSegmentRadius = 0.4375f;
constexpr float kFoodRadius = 0.25f;
constexpr int kSnakeLayer = 8;
constexpr int kFoodLayer = 9;
constexpr int kSteps = 400;
constexpr int kGridRuns = 5;

float Snap(float v) { return std::round(v * 64.0f) / 64.0f; }
glm::vec2 Snap(glm::vec2 p) { return {Snap(p.x), Snap(p.y)}; }

// The scripted motion: heads wander and turn back from the walls, segments sit on their head's
// trail. Bodies are laid out as every head, then each worm's segments in order.
class WormScene {
public:
    explicit WormScene(int segments) : segments(segments), trail(static_cast<size_t>(segments * kTrailLag + 1)) {
        std::mt19937 rng(20240611);
        std::uniform_real_distribution<float> place(-kHalfArena + 10.0f, kHalfArena - 10.0f);
        std::uniform_real_distribution<float> angle(0.0f, 2.0f * std::numbers::pi_v<float>);
        for (int w = 0; w < kWorms; ++w) worms.push_back({{place(rng), place(rng)}, angle(rng), 0.0f, {}});
        for (int f = 0; f < kFood; ++f) food.push_back(Snap(glm::vec2(place(rng), place(rng)) * 1.1f));
        random.seed(99);
        for (Worm& w : worms) w.trail.assign(trail, Snap(w.position));
        // Lay each worm out along its own trail before anything is measured.
        for (size_t i = 0; i < trail; ++i) Advance();
        bodies.resize(static_cast<size_t>(kWorms * (segments + 1)));
        Gather();
    }

    int segments;
    std::vector<glm::vec2> food;
    std::vector<glm::vec2> bodies;

    void Next() {
        Advance();
        Gather();
    }
    static int WormOf(int body, int segments) { return body < kWorms ? body : (body - kWorms) / segments; }

private:
    struct Worm {
        glm::vec2 position;
        float heading;
        float turn;
        std::vector<glm::vec2> trail;  // ring of the head's snapped positions
    };

    void Advance() {
        std::normal_distribution<float> jitter(0.0f, 0.6f);
        for (Worm& w : worms) {
            w.turn = std::clamp(w.turn + jitter(random), -2.5f, 2.5f);
            w.heading += w.turn * kStep;
            if (std::abs(w.position.x) > kHalfArena - 8.0f || std::abs(w.position.y) > kHalfArena - 8.0f) {
                const float home = std::atan2(-w.position.y, -w.position.x);
                const float off = std::remainder(home - w.heading, 2.0f * std::numbers::pi_v<float>);
                w.heading += std::clamp(off, -0.08f, 0.08f);
            }
            w.position += glm::vec2(std::cos(w.heading), std::sin(w.heading)) * (kSpeed * kStep);
        }
        cursor = (cursor + 1) % trail;
        for (Worm& w : worms) w.trail[cursor] = Snap(w.position);
    }

    void Gather() {
        for (int w = 0; w < kWorms; ++w) {
            const Worm& worm = worms[static_cast<size_t>(w)];
            bodies[static_cast<size_t>(w)] = worm.trail[cursor];
            for (int s = 0; s < segments; ++s) {
                const size_t back = static_cast<size_t>((s + 1) * kTrailLag);
                bodies[static_cast<size_t>(kWorms + w * segments + s)] = worm.trail[(cursor + trail - back) % trail];
            }
        }
    }

    size_t trail;
    size_t cursor = 0;
    std::vector<Worm> worms;
    std::mt19937 random;
};

struct Outcome {
    std::vector<double> stepMicros;
    long enters = 0;
    long exits = 0;
    bool exact = true;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

using Clock = std::chrono::steady_clock;
double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

void RunGrid(int segments, Outcome& out, bool count) {
    WormScene scene(segments);
    TriggerWorld world(TriggerWorld::Settings{{-kHalfArena, -kHalfArena}, {kHalfArena, kHalfArena}, 4.0f});
    const uint32_t heads = (1u << kSnakeLayer) | (1u << kFoodLayer);
    std::vector<VolumeId> ids;
    for (int b = 0; b < static_cast<int>(scene.bodies.size()); ++b) {
        const bool head = b < kWorms;
        TriggerVolume v = TriggerVolume::Circle(scene.bodies[static_cast<size_t>(b)], head ? kHeadRadius : kSegmentRadius, kSnakeLayer)
                              .InGroup(WormScene::WormOf(b, segments) + 1);
        if (head) v.Listening(heads);
        ids.push_back(world.Add(v));
    }
    for (glm::vec2 f : scene.food) world.Add(TriggerVolume::Circle(f, kFoodRadius, kFoodLayer));

    const auto tally = [&] {
        if (!count) return;
        for (const TriggerEvent& e : world.Events()) (e.type == TriggerEventType::Enter ? out.enters : out.exits)++;
    };
    world.Step();
    tally();
    for (int step = 0; step < kSteps; ++step) {
        scene.Next();
        const auto start = Clock::now();
        for (size_t b = 0; b < ids.size(); ++b) world.SetCenter(ids[b], scene.bodies[b]);
        world.Step();
        tally();
        out.stepMicros.push_back(Micros(start, Clock::now()));
    }
}

class HeadCounter : public b2ContactListener {
public:
    long enters = 0;
    long exits = 0;
    static int Heads(b2Contact* c) {
        return static_cast<int>(c->GetFixtureA()->GetUserData().pointer + c->GetFixtureB()->GetUserData().pointer);
    }
    void BeginContact(b2Contact* c) override { enters += Heads(c); }
    void EndContact(b2Contact* c) override { exits += Heads(c); }
};

void RunBox2D(int segments, Outcome& out) {
    WormScene scene(segments);
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    HeadCounter counter;
    world.SetContactListener(&counter);

    const auto add = [&](b2BodyType type, glm::vec2 p, float radius, int16 group, bool head) {
        b2BodyDef bd;
        bd.type = type;
        bd.position.Set(p.x, p.y);
        bd.fixedRotation = true;
        b2Body* body = world.CreateBody(&bd);
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        fd.density = 1.0f;
        fd.filter.groupIndex = group;
        fd.userData.pointer = head ? 1 : 0;
        body->CreateFixture(&fd);
        return body;
    };
    std::vector<b2Body*> moving;
    for (int b = 0; b < static_cast<int>(scene.bodies.size()); ++b) {
        const bool head = b < kWorms;
        moving.push_back(add(head ? b2_dynamicBody : b2_kinematicBody, scene.bodies[static_cast<size_t>(b)],
                             head ? kHeadRadius : kSegmentRadius, static_cast<int16>(-(WormScene::WormOf(b, segments) + 1)), head));
    }
    for (glm::vec2 f : scene.food) add(b2_staticBody, f, kFoodRadius, 0, false);

    for (int step = 0; step < kSteps; ++step) {
        scene.Next();
        const auto start = Clock::now();
        for (size_t b = 0; b < moving.size(); ++b) {
            const b2Vec2 now = moving[b]->GetPosition();
            const glm::vec2 to = scene.bodies[b];
            moving[b]->SetLinearVelocity(b2Vec2((to.x - now.x) / kStep, (to.y - now.y) / kStep));
        }
        world.Step(kStep, 1, 1);
        out.stepMicros.push_back(Micros(start, Clock::now()));
    }
    for (b2Body* b : moving) b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    world.Step(kStep, 1, 1);
    for (size_t b = 0; b < moving.size(); ++b) {
        const b2Vec2 p = moving[b]->GetPosition();
        out.exact = out.exact && p.x == scene.bodies[b].x && p.y == scene.bodies[b].y;
    }
    out.enters = counter.enters;
    out.exits = counter.exits;
}

bool Compare(int segments) {
    Outcome grid;
    for (int run = 0; run < kGridRuns; ++run) RunGrid(segments, grid, run == 0);
    Outcome box;
    RunBox2D(segments, box);
    const double gridStep = Median(grid.stepMicros);
    const double boxStep = Median(box.stepMicros);
    const bool agree = grid.enters == box.enters && grid.exits == box.exits && box.exact;
    fmt::print("scene worms {} segments {} food {} steps {}\n", kWorms, segments, kFood, kSteps);
    fmt::print("count grid enters {} exits {}\n", grid.enters, grid.exits);
    fmt::print("count box2d enters {} exits {}\n", box.enters, box.exits);
    fmt::print("check box2d_positions_exact {}\n", box.exact ? "yes" : "no");
    fmt::print("check counts_agree {}\n", agree ? "yes" : "no");
    fmt::print("time box2d_step_{} {:.1f}\n", segments, boxStep);
    fmt::print("time grid_step_{} {:.1f}\n", segments, gridStep);
    fmt::print("ratio box2d_over_grid_{} {:.1f}\n", segments, boxStep / gridStep);
    return agree;
}

}  // namespace

int main() {
    fmt::print("Median time per physics step in microseconds, every body moved each step.\n");
    const bool small = Compare(50);
    const bool large = Compare(220);
    return small && large ? 0 : 1;
}
