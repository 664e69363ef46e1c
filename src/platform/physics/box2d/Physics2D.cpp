/*
 * Mirrors the scene's 2D colliders in a Box2D world, steps that world and answers ray queries.
 * Registering a collider only adds an entry; SyncTransforms later builds, rebuilds, moves or
 * removes its body by comparing the current settings and pose with those last pushed. Run syncs,
 * steps, copies dynamic bodies back into their transforms, then delivers the trigger contacts
 * collected during the step. Both ray queries sync first, so they see moves made since the last
 * step. An entry's address is stored in its fixture, which is how Box2D callbacks find the way
 * back to a collider.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/box2d/PhysicsEntry2D.h"

namespace platform {
namespace {

// Handles rather than pointers, because a callback for an earlier contact may destroy either
// collider before this one is delivered.
struct BegunTrigger {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
};

PhysicsEntry2D* EntryOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsEntry2D*>(fixture->GetUserData().pointer);
}

// Sensor contacts that began during a step; delivered once the step is over.
class TriggerCollector : public b2ContactListener {
  public:
    std::vector<BegunTrigger> begun;

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) {
            return;
        }
        PhysicsEntry2D* ea = EntryOf(a);
        PhysicsEntry2D* eb = EntryOf(b);
        // Only recorded here: Box2D is in the middle of a step and its world must not be changed
        // until the step returns.
        if (ea && eb) {
            begun.push_back({ea->collider, eb->collider});
        }
    }
};

// Finds the nearest accepted fixture. Box2D reports fixtures in no fixed order, and returning the
// hit's fraction clips the ray there: after a hit at 0.6 only fixtures nearer than that are
// reported, so the last one stored is the closest.
class RayCallback : public b2RayCastCallback {
  public:
    RayCallback(int layers, bool withTriggers) : layerMask(layers), triggers(withTriggers) {}
    int layerMask;
    bool triggers;
    PhysicsEntry2D* best = nullptr;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
    float fraction = 1.0f;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
        PhysicsEntry2D* e = EntryOf(fixture);
        // -1 tells Box2D to ignore this fixture and go on.
        if (!e || (fixture->IsSensor() && !triggers) ||
            !LayerInMask(e->collider->Owner().Layer(), layerMask)) {
            return -1.0f;
        }
        best = e;
        point = p;
        normal = n;
        fraction = f;
        return f;
    }
};

bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

// Returns an empty string when the collider can enter the world, else a phrase that completes the
// "has ..." warning in SyncTransforms. Negative scales pass, as a mirrored object is valid; scales
// within 1e-6 of zero do not, as they would flatten the shape.
std::string Check(const BodySettings2D& s, const Vector3& position, const Quaternion& rotation) {
    char text[128];
    if (s.shape.kind == Shape2DKind::Box &&
        (!Positive(s.shape.size.x) || !Positive(s.shape.size.y))) {
        std::snprintf(text, sizeof text, "a bad size (%g, %g)", s.shape.size.x, s.shape.size.y);
        return text;
    }
    if (s.shape.kind == Shape2DKind::Circle && !Positive(s.shape.radius)) {
        std::snprintf(text, sizeof text, "a bad radius %g", s.shape.radius);
        return text;
    }
    if (!Finite(s.offset)) {
        return "a bad offset";
    }
    if (!Finite(s.scale) || std::fabs(s.scale.x) < 1e-6f || std::fabs(s.scale.y) < 1e-6f) {
        std::snprintf(text, sizeof text, "a bad scale (%g, %g)", s.scale.x, s.scale.y);
        return text;
    }
    if (!math::IsFinite(position) || !math::IsFinite(rotation)) {
        return "a bad position or rotation";
    }
    if (!std::isfinite(s.gravityScale) || !std::isfinite(s.friction) ||
        !std::isfinite(s.bounciness)) {
        return "a bad gravity scale or material";
    }
    return {};
}

// Works on a copy of the component list, since a callback may add or remove components of the
// target. Each handle is tested again just before its call, and delivery ends in effect once the
// other collider is gone.
void DeliverTo(SceneObject& target, Collider2D& other) {
    std::vector<Ref<Component>> components;
    for (const auto& c : target.Components()) {
        components.emplace_back(c.get());
    }
    Ref<Collider2D> otherRef(&other);
    for (auto& ref : components) {
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled() && otherRef) {
            c->OnTriggerEnter2D(other);
        }
    }
}

// Tells the collider's own object first, then its Rigidbody2D's object when that is a different
// one, so a body hears about triggers on its child colliders.
void DeliverSide(Collider2D& self, Collider2D& other) {
    std::vector<Ref<SceneObject>> targets{&self.Owner()};
    if (Rigidbody2D* rb = self.AttachedRigidbody(); rb && &rb->Owner() != &self.Owner()) {
        targets.emplace_back(&rb->Owner());
    }
    Ref<Collider2D> otherRef(&other);
    for (auto& target : targets) {
        if (target && otherRef) {
            DeliverTo(*target, other);
        }
    }
}

}  // namespace

struct Physics2D::World {
    b2World world{b2Vec2(0.0f, -9.81f)};
    TriggerCollector triggers;
    std::vector<std::unique_ptr<PhysicsEntry2D>> entries;
    // Number of rigidbodies given a collision group so far.
    int nextGroup = 0;

    World() { world.SetContactListener(&triggers); }

    // Destroys the body together with its fixtures but keeps the entry, so the collider stays
    // registered and can get a new body at a later sync. Does nothing when there is no body.
    void RemoveBody(PhysicsEntry2D& e) {
        if (e.body) {
            world.DestroyBody(e.body);
            e.body = nullptr;
        }
    }
};

Physics2D::Physics2D(Engine& engine)
    : EngineModule(FramePhase::Physics2D), engine_(engine), world_(std::make_unique<World>()) {}

Physics2D::~Physics2D() {
    for (auto& e : world_->entries) {
        // Colliders and rigidbodies can outlive this module, so their pointers into it are cleared
        // before the entries are freed.
        e->collider->entry_ = nullptr;
        e->collider->physics_ = nullptr;
        if (Rigidbody2D* rb = e->rigidbody.Get(); rb && rb->entry_ == e.get()) {
            rb->entry_ = nullptr;
        }
    }
}

Vector2 Physics2D::Gravity() const {
    return FromB2(world_->world.GetGravity());
}

void Physics2D::SetGravity(const Vector2& gravity) {
    if (!Finite(gravity)) {
        Log::Warning("Physics2D: ignored a non-finite gravity");
        return;
    }
    world_->world.SetGravity(ToB2(gravity));
}

// Counts entries that have a body; colliders rejected by Check or not yet synced are left out.
std::size_t Physics2D::BodyCount() const {
    return static_cast<std::size_t>(std::count_if(world_->entries.begin(), world_->entries.end(),
                                                  [](const auto& e) { return e->body; }));
}

// Makes the entry only; the body follows at the next SyncTransforms. A second call for the same
// collider changes nothing.
void Physics2D::Register(Collider2D& collider) {
    if (collider.entry_) {
        return;
    }
    auto entry = std::make_unique<PhysicsEntry2D>();
    entry->collider = &collider;
    entry->index = world_->entries.size();
    collider.entry_ = entry.get();
    world_->entries.push_back(std::move(entry));
}

// Never called while Box2D steps: game code runs only before and after a step.
void Physics2D::Unregister(Collider2D& collider) {
    PhysicsEntry2D* e = collider.entry_;
    if (!e) {
        return;
    }
    // Gives up the claim on the rigidbody, so another collider on the same object can drive it
    // from the next sync on.
    if (Rigidbody2D* rb = e->rigidbody.Get(); rb && rb->entry_ == e) {
        rb->entry_ = nullptr;
    }
    world_->RemoveBody(*e);
    collider.entry_ = nullptr;
    auto& entries = world_->entries;
    const std::size_t index = e->index;
    // Removal without shifting: with five entries and index 1, the entry at 4 moves to 1, takes
    // index 1, and the tail is dropped. Entry order is therefore not registration order. When the
    // removed entry is already last, the swap changes nothing.
    std::swap(entries[index], entries.back());
    entries[index]->index = index;
    entries.pop_back();
}

// Brings each entry up to date in four stages: find its rigidbody, gather the settings, check
// them, then rebuild the body or just move it.
void Physics2D::SyncTransforms() {
    auto& w = *world_;
    for (auto& owned : w.entries) {
        PhysicsEntry2D& e = *owned;
        Collider2D& c = *e.collider;
        Transform& t = c.GetTransform();

        Rigidbody2D* rb = c.Owner().GetComponentInParent<Rigidbody2D>();
        // The collider now belongs to another rigidbody or to none, so the old one must not keep
        // pointing at this entry.
        if (Rigidbody2D* old = e.rigidbody.Get(); old != rb && old && old->entry_ == &e) {
            old->entry_ = nullptr;
        }
        e.rigidbody = rb;
        BodySettings2D s;
        s.kind = BodyKind2D::Static;
        if (rb) {
            // The first entry on the rigidbody's own object claims it and becomes its moving body.
            // Further colliders there, and those on child objects, become parts that follow their
            // own transforms.
            if (&rb->Owner() == &c.Owner() && (rb->entry_ == nullptr || rb->entry_ == &e)) {
                rb->entry_ = &e;
                s.kind = rb->bodyType == RigidbodyType2D::Dynamic     ? BodyKind2D::Dynamic
                         : rb->bodyType == RigidbodyType2D::Kinematic ? BodyKind2D::Kinematic
                                                                      : BodyKind2D::Static;
                s.gravityScale = rb->gravityScale;
                s.freezeRotation = rb->freezeRotation;
            } else {
                s.kind = BodyKind2D::Part;
            }
            // Box2D groups are 16 bits; after 32000 bodies they repeat, which only lets two
            // bodies' parts ignore each other.
            if (rb->group_ == 0) {
                // The remainder runs from 0 to 31999, so groups run from -1 to -32000 and fit in
                // 16 bits; number 32000 gets -1 again. Zero means no group yet, and a rigidbody
                // keeps its group once given.
                rb->group_ = static_cast<std::int16_t>(-1 - w.nextGroup++ % 32000);
            }
            s.group = rb->group_;
        }
        s.isTrigger = c.isTrigger;
        s.shape = c.Shape();
        s.offset = c.offset;
        const Vector3 scale3 = t.LossyScale();
        s.scale = Vector2(scale3.x, scale3.y);
        s.friction = c.friction;
        s.bounciness = c.bounciness;

        const Vector3 position = t.Position();
        const Quaternion rotation = t.Rotation();
        std::string problem = Check(s, position, rotation);
        if (!problem.empty()) {
            // Syncs repeat at every step and query, so the same problem is logged once, until it
            // changes or the collider passes the check.
            if (problem != e.rejection) {
                Log::Warning("Physics2D: collider on '" + c.Owner().Name() + "' has " + problem +
                             "; it stays out of the physics world until fixed");
                e.rejection = problem;
            }
            if (e.body && rb && rb->entry_ == &e) {
                rb->velocity_ = FromB2(e.body->GetLinearVelocity());
            }
            w.RemoveBody(e);
            // Forces a rebuild once the problem is fixed, even if the settings return to exactly
            // what they were before.
            e.hasSettings = false;
            continue;
        }
        e.rejection.clear();

        const b2Vec2 at(position.x, position.y);
        const float angle = AngleAboutZ(rotation);
        if (!e.hasSettings || !(s == e.settings)) {
            // Must come before RemoveBody and before the settings are overwritten: it needs the
            // live body and its previous kind. The new body below starts from these saved
            // velocities. Rigidbodies hold degrees per second, Box2D radians.
            if (e.body && e.settings.kind == BodyKind2D::Dynamic && rb && rb->entry_ == &e) {
                rb->velocity_ = FromB2(e.body->GetLinearVelocity());
                rb->angularVelocity_ = e.body->GetAngularVelocity() * math::kRad2Deg;
            }
            w.RemoveBody(e);
            e.settings = s;
            e.hasSettings = true;

            b2BodyDef def;
            // A part becomes a kinematic body: contacts cannot push it, and the sync moves it
            // along with its transform.
            def.type = s.kind == BodyKind2D::Dynamic  ? b2_dynamicBody
                       : s.kind == BodyKind2D::Static ? b2_staticBody
                                                      : b2_kinematicBody;
            def.position = at;
            def.angle = angle;
            def.gravityScale = s.gravityScale;
            def.fixedRotation = s.freezeRotation;
            // These two kinds are chosen only when there is a rigidbody, so rb is not null here.
            if (s.kind == BodyKind2D::Dynamic || s.kind == BodyKind2D::Kinematic) {
                def.linearVelocity = ToB2(rb->velocity_);
                def.angularVelocity = rb->angularVelocity_ * math::kDeg2Rad;
            }
            e.body = w.world.CreateBody(&def);

            // Dimensions use the absolute scale, the centre the signed one, so a mirrored object
            // flips its offset but keeps positive extents. A 2 by 1 box with scale (-3, 2) and
            // offset (1, 0) gets half extents 3 and 1 and its centre at x = -3.
            const Vector2 absScale = glm::abs(s.scale);
            const b2Vec2 center = ToB2(s.offset * s.scale);
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef fixture;
            if (s.shape.kind == Shape2DKind::Box) {
                box.SetAsBox(s.shape.size.x * 0.5f * absScale.x, s.shape.size.y * 0.5f * absScale.y,
                             center, 0.0f);
                fixture.shape = &box;
            } else {
                // Box2D has no ellipse, so the larger scale wins: radius 0.5 with scale (2, 3)
                // gives 1.5.
                circle.m_radius = s.shape.radius * std::max(absScale.x, absScale.y);
                circle.m_p = center;
                fixture.shape = &circle;
            }
            fixture.density = 1.0f;
            fixture.friction = s.friction;
            fixture.restitution = s.bounciness;
            fixture.isSensor = s.isTrigger;
            fixture.filter.groupIndex = s.group;
            // Entries are held by unique_ptr, so this address stays valid when the list grows or
            // is reordered.
            fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&e);
            e.body->CreateFixture(&fixture);
            e.pushedPosition = position;
            e.pushedRotation = rotation;
        } else if (position != e.pushedPosition || rotation != e.pushedRotation) {
            e.body->SetTransform(at, angle);
            e.body->SetAwake(true);
            e.pushedPosition = position;
            e.pushedRotation = rotation;
        }
    }
}

void Physics2D::Run() {
    auto& w = *world_;
    SyncTransforms();
    w.triggers.begun.clear();
    // The floor keeps the step above zero; 8 and 3 are the velocity and position iterations of the
    // solver.
    w.world.Step(std::max(engine_.GetTime().fixedDeltaTime, 1e-4f), 8, 3);

    for (auto& owned : w.entries) {
        PhysicsEntry2D& e = *owned;
        if (!e.body || e.settings.kind != BodyKind2D::Dynamic) {
            continue;
        }
        // Done before the sleep test, so a body that fell asleep in this step leaves its zero
        // velocity in the rigidbody.
        if (Rigidbody2D* rb = e.rigidbody.Get()) {
            rb->velocity_ = FromB2(e.body->GetLinearVelocity());
            rb->angularVelocity_ = e.body->GetAngularVelocity() * math::kRad2Deg;
        }
        if (!e.body->IsAwake()) {
            continue;
        }
        Transform& t = e.collider->GetTransform();
        const b2Vec2 p = e.body->GetPosition();
        // Box2D knows only x and y, so the object keeps the depth it had at the last sync.
        const Vector3 position(p.x, p.y, e.pushedPosition.z);
        const Quaternion rotation = glm::angleAxis(e.body->GetAngle(), Vector3(0, 0, 1));
        if (position != e.pushedPosition || rotation != e.pushedRotation) {
            t.SetPosition(position);
            t.SetRotation(rotation);
            // Reads back what the transform really holds; a rounding difference would otherwise
            // look like a move by code at the next sync and teleport the body.
            e.pushedPosition = t.Position();
            e.pushedRotation = t.Rotation();
        }
    }

    // Taken out of the world first, so nothing a callback does to the collector can disturb this
    // loop.
    std::vector<BegunTrigger> begun = std::move(w.triggers.begun);
    w.triggers.begun.clear();
    for (const BegunTrigger& contact : begun) {
        if (Collider2D* a = contact.a.Get(); a && contact.b) {
            DeliverSide(*a, *contact.b);
        }
        // Looked up again, because the callbacks for the first side may have destroyed either
        // collider.
        if (Collider2D* b = contact.b.Get(); b && contact.a) {
            DeliverSide(*b, *contact.a);
        }
    }
}

// Returns an empty hit for a non-finite origin or direction, a direction of almost no length, or a
// distance that is NaN or not positive. An infinite distance is allowed.
RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask, QueryTriggers triggers) {
    const float length = glm::length(direction);
    if (!Finite(origin) || !Finite(direction) || !(length > 1e-12f) || std::isnan(distance) ||
        distance <= 0.0f) {
        return {};
    }
    SyncTransforms();
    // Box2D needs an end point: "unlimited" is a long way.
    const float reach = std::min(distance, 1e6f);
    const Vector2 end = origin + direction / length * reach;
    RayCallback callback(layerMask, triggers == QueryTriggers::Collide);
    world_->world.RayCast(&callback, ToB2(origin), ToB2(end));
    if (!callback.best) {
        return {};
    }
    // The fraction is relative to the clipped ray: with a distance of 10, a fraction of 0.25 is a
    // hit 2.5 units away, whatever the length of the direction passed in.
    return {callback.best->collider, FromB2(callback.point), FromB2(callback.normal),
            callback.fraction * reach};
}

// Treats each collider as a flat shape lying in the plane of its own z, and tests the point where
// the 3D ray crosses that plane. This finds 2D colliders under a camera ray, nearest along the ray
// first.
RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask,
                                           QueryTriggers triggers) {
    const float length = glm::length(ray.direction);
    if (!math::IsFinite(ray.origin) || !math::IsFinite(ray.direction) || !(length > 1e-12f) ||
        std::isnan(distance) || distance <= 0.0f) {
        return {};
    }
    SyncTransforms();
    const Vector3 dir = ray.direction / length;
    RaycastHit2D best;
    float bestT = distance;
    for (auto& owned : world_->entries) {
        PhysicsEntry2D& e = *owned;
        // A ray that runs parallel to the XY plane never crosses a collider's plane, and the
        // division below would blow up.
        if (!e.body || std::fabs(dir.z) < 1e-9f) {
            continue;
        }
        if ((e.settings.isTrigger && triggers == QueryTriggers::Ignore) ||
            !LayerInMask(e.collider->Owner().Layer(), layerMask)) {
            continue;
        }
        // From z = -10 with dir.z = 1, a collider at z = 0 gives t = 10. A negative t lies behind
        // the origin.
        const float t = (e.pushedPosition.z - ray.origin.z) / dir.z;
        // On equal depth the entry found first stays, while a first hit exactly at the distance
        // limit still counts.
        if (t < 0.0f || t > bestT || (best && t == bestT)) {
            continue;
        }
        const Vector3 p = ray.origin + dir * t;
        for (b2Fixture* f = e.body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->TestPoint(b2Vec2(p.x, p.y))) {
                // The ray passes through the face of the shape, not its outline, so there is no 2D
                // normal to report.
                best = {e.collider, Vector2(p.x, p.y), Vector2(0, 0), t};
                bestT = t;
                break;
            }
        }
    }
    return best;
}

}  // namespace platform
