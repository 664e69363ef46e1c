#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BodyBuilder.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/PhysicsEntry.h"
#include "platform/physics/bullet/SplitBroadphase.h"

namespace platform {
namespace {

struct PairKey {
    std::uint64_t low;
    std::uint64_t high;
    friend bool operator==(const PairKey&, const PairKey&) = default;
};

struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
        return static_cast<std::size_t>(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
    }
};

// A contact that began, kept as handles: callbacks before it may destroy either side.
struct BegunContact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    Vector3 point{0, 0, 0};
    Vector3 normalOnB{0, 0, 0};  // from b towards a
    Vector3 velocityA{0, 0, 0};
    Vector3 velocityB{0, 0, 0};
};

struct SweptContact {
    PhysicsEntry* mover;
    PhysicsEntry* other;
    Vector3 point;
};

// Every object a kinematic mover's shape passes on its way from the last step's pose.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<std::pair<const btCollisionObject*, btVector3>> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && ConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // For sweeps Bullet passes the world-space point in m_hitPointLocal.
        hits.emplace_back(result.m_hitCollisionObject, result.m_hitPointLocal);
        return m_closestHitFraction;  // unchanged, so every object along the path is reported
    }
};

struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
    FilteredRay(const btVector3& from, const btVector3& to, int layers, bool withTriggers)
        : ClosestRayResultCallback(from, to), layerMask(layers), triggers(withTriggers) {}
    int layerMask;
    bool triggers;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* entry = static_cast<const PhysicsEntry*>(object->getUserPointer());
        if (!entry || (!triggers && entry->settings.isTrigger)) {
            return false;
        }
        return LayerInMask(entry->collider->Owner().Layer(), layerMask);
    }
};

bool MovedByCode(BodyKind kind) {
    return kind == BodyKind::Kinematic || kind == BodyKind::Part;
}

// True when the collider's transform or one of its ancestors changed since the last call (or
// the hierarchy above it did); brings the record up to date.
bool LineageChanged(PhysicsEntry& e, const Transform& t) {
    bool changed = false;
    std::size_t depth = 0;
    for (const Transform* link = &t; link; link = link->Parent(), ++depth) {
        const std::pair<const Transform*, std::uint32_t> now{link, link->Version()};
        if (depth == e.lineage.size()) {
            e.lineage.push_back(now);
            changed = true;
        } else if (e.lineage[depth] != now) {
            e.lineage[depth] = now;
            changed = true;
        }
    }
    if (depth != e.lineage.size()) {
        e.lineage.resize(depth);
        changed = true;
    }
    return changed;
}

btTransform BodyPose(const PhysicsEntry& e, const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBt(rotation), ToBt(position + rotation * e.scaledCenter));
}

void DeliverToObject(SceneObject& target, Collider& other, const Collision* collision) {
    std::vector<Ref<Component>> components;
    components.reserve(target.Components().size());
    for (const auto& c : target.Components()) {
        components.emplace_back(c.get());
    }
    Ref<Collider> otherRef(&other);
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled() || !otherRef) {
            continue;
        }
        if (collision) {
            c->OnCollisionEnter(*collision);
        } else {
            c->OnTriggerEnter(other);
        }
    }
}

// Calls every enabled component of `self`'s object, and of its Rigidbody's object when that is
// another one (a child collider reports to its body).
void DeliverSide(Collider& self, Collider& other, const BegunContact& contact, bool sideA) {
    Collision collision;
    collision.collider = &other;
    collision.object = &other.Owner();
    collision.rigidbody = other.AttachedRigidbody();
    collision.point = contact.point;
    collision.normal = sideA ? contact.normalOnB : -contact.normalOnB;
    collision.relativeVelocity =
        sideA ? contact.velocityA - contact.velocityB : contact.velocityB - contact.velocityA;

    std::vector<Ref<SceneObject>> targets{&self.Owner()};
    if (Rigidbody* rb = self.AttachedRigidbody(); rb && &rb->Owner() != &self.Owner()) {
        targets.emplace_back(&rb->Owner());
    }
    Ref<Collider> otherRef(&other);
    for (auto& target : targets) {
        if (target && otherRef) {
            DeliverToObject(*target, other, contact.trigger ? nullptr : &collision);
        }
    }
}

void DeliverContact(const BegunContact& contact) {
    Collider* a = contact.a.Get();
    Collider* b = contact.b.Get();
    if (!a || !b) {
        return;
    }
    DeliverSide(*a, *b, contact, true);
    a = contact.a.Get();
    b = contact.b.Get();
    if (a && b) {
        DeliverSide(*b, *a, contact, false);
    }
}

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, 4.4 MB that is
// all written when the world is made; a level has a few dozen pairs at a time. Past its pool
// Bullet takes each one from the heap, so a crowded scene still gets every contact.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

struct Physics::World {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    SplitBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::uint64_t nextId = 1;
    std::unordered_set<PairKey, PairKeyHash> touching;  // pairs in contact after the last step
    // This step's pairs and the contacts that began, kept between steps for their storage.
    std::unordered_set<PairKey, PairKeyHash> now;
    std::vector<BegunContact> begun;
    std::vector<SweptContact> swept;
    bool stepping = false;

    World() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Static colliders update their bounds themselves when code moves them.
        world.setForceUpdateAllAabbs(false);
    }
    ~World() {
        for (auto& e : entries) {
            RemoveBody(*e);
        }
    }

    void RemoveBody(PhysicsEntry& e) {
        if (e.body && e.inWorld) {
            world.removeRigidBody(e.body.get());
        }
        e.inWorld = false;
        e.body.reset();
        e.shape.reset();
    }

    Vector3 VelocityOf(const PhysicsEntry& e) const {
        if (e.settings.kind == BodyKind::Dynamic && e.body) {
            return FromBt(e.body->getLinearVelocity());
        }
        return e.moveVelocity;
    }
};

Physics::Physics(Engine& engine)
    : EngineModule(FramePhase::Physics), engine_(engine), world_(std::make_unique<World>()) {}

Physics::~Physics() {
    for (auto& e : world_->entries) {
        e->collider->entry_ = nullptr;
        e->collider->physics_ = nullptr;
        if (Rigidbody* rb = e->rigidbody.Get(); rb && rb->entry_ == e.get()) {
            rb->entry_ = nullptr;
        }
    }
}

Vector3 Physics::Gravity() const {
    return FromBt(world_->world.getGravity());
}

void Physics::SetGravity(const Vector3& gravity) {
    if (!math::IsFinite(gravity)) {
        Log::Warning("Physics: ignored a non-finite gravity");
        return;
    }
    world_->world.setGravity(ToBt(gravity));
}

std::size_t Physics::BodyCount() const {
    return static_cast<std::size_t>(std::count_if(world_->entries.begin(), world_->entries.end(),
                                                  [](const auto& e) { return e->inWorld; }));
}

void Physics::Register(Collider& collider) {
    if (collider.entry_) {
        return;
    }
    auto entry = std::make_unique<PhysicsEntry>();
    entry->collider = &collider;
    entry->id = world_->nextId++;
    entry->index = world_->entries.size();
    collider.entry_ = entry.get();
    world_->entries.push_back(std::move(entry));
}

// Game code never runs while Bullet steps (contacts are delivered afterwards), so a collider that
// goes away, even from inside a contact callback, can leave the world at once.
void Physics::Unregister(Collider& collider) {
    PhysicsEntry* e = collider.entry_;
    if (!e) {
        return;
    }
    if (Rigidbody* rb = e->rigidbody.Get(); rb && rb->entry_ == e) {
        rb->entry_ = nullptr;
    }
    world_->RemoveBody(*e);
    collider.entry_ = nullptr;
    auto& entries = world_->entries;
    const std::size_t index = e->index;
    std::swap(entries[index], entries.back());
    entries[index]->index = index;
    entries.pop_back();
}

namespace {

BodySettings SettingsFor(const Collider& c, Rigidbody* rb, BodyKind kind, const Vector3& scale) {
    BodySettings s;
    s.kind = kind;
    s.isTrigger = c.isTrigger;
    s.shape = c.Shape();
    s.center = c.center;
    s.scale = scale;
    s.material = c.material;
    if (kind == BodyKind::Dynamic) {
        s.mass = rb->mass;
        s.drag = rb->drag;
        s.angularDrag = rb->angularDrag;
        s.useGravity = rb->useGravity;
        s.constraints = rb->constraints;
    }
    s.partOfDynamic = kind == BodyKind::Part && !rb->isKinematic;
    return s;
}

}  // namespace

void Physics::SyncTransforms() {
    // Index loop: nothing here adds or removes entries, but keep it obvious.
    auto& w = *world_;
    // Nothing here moves a transform, so a parent's world pose holds for the whole loop.
    const Transform* lastParent = nullptr;
    Matrix4 parentToWorld(1.0f);
    Quaternion parentRotation(1, 0, 0, 0);
    Vector3 parentScale(1.0f);
    for (std::size_t i = 0; i < w.entries.size(); ++i) {
        PhysicsEntry& e = *w.entries[i];
        Collider& c = *e.collider;
        Transform& t = c.GetTransform();
        const bool moved = LineageChanged(e, t);

        // Which body drives this collider: the first collider of a Rigidbody's own object.
        Rigidbody* rb = e.rigidbody.Get();
        if (moved || (rb && rb->PendingDestroy())) {
            rb = c.Owner().GetComponentInParent<Rigidbody>();
        }
        if (Rigidbody* old = e.rigidbody.Get(); old != rb && old && old->entry_ == &e) {
            old->entry_ = nullptr;
        }
        e.rigidbody = rb;
        BodyKind kind = BodyKind::Static;
        if (rb) {
            const bool own = &rb->Owner() == &c.Owner();
            if (own && (rb->entry_ == nullptr || rb->entry_ == &e)) {
                rb->entry_ = &e;
                kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
            } else {
                kind = BodyKind::Part;
            }
        }

        if (moved) {
            if (const Transform* parent = t.Parent()) {
                // The same arithmetic as Position(), Rotation() and LossyScale(), with the
                // parent's part shared by its children (the balls of a ring).
                if (parent != lastParent) {
                    lastParent = parent;
                    parentToWorld = parent->LocalToWorld();
                    parentRotation = parent->Rotation();
                    parentScale = parent->LossyScale();
                }
                e.worldPosition = Vector3(parentToWorld * Vector4(t.LocalPosition(), 1.0f));
                e.worldRotation = parentRotation * t.LocalRotation();
                e.worldScale = parentScale * t.LocalScale();
            } else {
                e.worldPosition = t.LocalPosition();
                e.worldRotation = t.LocalRotation();
                e.worldScale = t.LocalScale();
            }
        }
        const Vector3& position = e.worldPosition;
        const Quaternion& rotation = e.worldRotation;
        const BodySettings settings = SettingsFor(c, rb, kind, e.worldScale);
        if (!moved && e.checked && settings == e.checkedSettings) {
            continue;  // nothing this collider depends on changed since the last step
        }
        e.checked = true;
        e.checkedSettings = settings;

        std::string problem = CheckBody(settings, position, rotation);
        if (!problem.empty()) {
            if (problem != e.rejection) {
                Log::Warning("Physics: collider on '" + c.Owner().Name() + "' has " + problem +
                             "; it stays out of the physics world until fixed");
                e.rejection = problem;
            }
            if (e.settings.kind == BodyKind::Dynamic && e.body && rb && rb->entry_ == &e) {
                rb->velocity_ = FromBt(e.body->getLinearVelocity());
            }
            w.RemoveBody(e);
            e.hasSettings = false;
            e.hasStepPose = false;
            continue;
        }
        e.rejection.clear();

        if (!e.hasSettings || !(settings == e.settings)) {
            // Rebuild. A dynamic body keeps its velocity through the rigidbody's copy of it.
            if (e.body && e.settings.kind == BodyKind::Dynamic && rb && rb->entry_ == &e) {
                rb->velocity_ = FromBt(e.body->getLinearVelocity());
                rb->angularVelocity_ = FromBt(e.body->getAngularVelocity());
            }
            w.RemoveBody(e);
            e.settings = settings;
            e.hasSettings = true;
            e.scaledCenter = settings.center * settings.scale;
            e.shape = MakeShape(settings.shape, settings.scale, e.smallestExtent);
            const btTransform pose = BodyPose(e, position, rotation);
            e.body = MakeBody(settings, *e.shape, pose, e.smallestExtent);
            e.body->setUserPointer(&e);
            int group = 0;
            int mask = 0;
            FilterFor(kind, settings.isTrigger, group, mask);
            w.world.addRigidBody(e.body.get(), group, mask);
            e.inWorld = true;
            if (kind == BodyKind::Dynamic) {
                // Frozen axes stay frozen even for a velocity set directly.
                e.body->setLinearVelocity(ToBt(rb->velocity_) * e.body->getLinearFactor());
                e.body->setAngularVelocity(ToBt(rb->angularVelocity_) * e.body->getAngularFactor());
                if (rb->pendingForce_ != Vector3(0)) {
                    e.body->applyCentralForce(ToBt(rb->pendingForce_ * settings.mass));
                }
            }
            e.pushedPosition = position;
            e.pushedRotation = rotation;
        } else if (position != e.pushedPosition || rotation != e.pushedRotation) {
            const btTransform pose = BodyPose(e, position, rotation);
            e.body->setWorldTransform(pose);
            if (kind == BodyKind::Static) {
                e.body->setInterpolationWorldTransform(pose);
                w.world.updateSingleAabb(e.body.get());
            } else if (kind == BodyKind::Dynamic) {
                // Code moved a dynamic body: teleport it.
                e.body->setInterpolationWorldTransform(pose);
                e.body->activate(true);
            }
            // Kinematic bodies keep their interpolation pose: Bullet derives their velocity
            // from the difference, so they push dynamic bodies properly.
            e.pushedPosition = position;
            e.pushedRotation = rotation;
        }
    }
}

void Physics::Run() {
    auto& w = *world_;
    const float dt = std::max(engine_.GetTime().fixedDeltaTime, 1e-4f);
    SyncTransforms();

    // Moves by code since the last step: measure their velocity, and sweep the fast ones so a
    // small mover cannot jump over a thin wall between two steps.
    w.swept.clear();
    for (auto& owned : w.entries) {
        PhysicsEntry& e = *owned;
        if (!e.inWorld || e.settings.kind == BodyKind::Dynamic) {
            continue;
        }
        const btTransform& now = e.body->getWorldTransform();
        if (!e.hasStepPose) {
            e.moveVelocity = Vector3(0);
        } else {
            const btVector3 delta = now.getOrigin() - e.stepPose.getOrigin();
            e.moveVelocity = FromBt(delta) / dt;
            const Rigidbody* rb = e.rigidbody.Get();
            if (MovedByCode(e.settings.kind) && rb && rb->continuousCollision &&
                delta.length() > 0.25f * e.smallestExtent) {
                SweepCollector sweep;
                sweep.self = e.body.get();
                // The sweep meets what the body itself would meet.
                const btBroadphaseProxy* proxy = e.body->getBroadphaseHandle();
                sweep.m_collisionFilterGroup = proxy->m_collisionFilterGroup;
                sweep.m_collisionFilterMask = proxy->m_collisionFilterMask;
                w.world.convexSweepTest(static_cast<btConvexShape*>(e.shape.get()), e.stepPose, now,
                                        sweep);
                for (const auto& [object, point] : sweep.hits) {
                    if (auto* other = static_cast<PhysicsEntry*>(object->getUserPointer())) {
                        w.swept.push_back({&e, other, FromBt(point)});
                    }
                }
            }
        }
        e.stepPose = now;
        e.hasStepPose = true;
    }

    w.stepping = true;
    w.world.Step(dt);
    w.stepping = false;

    // Dynamic bodies back into their transforms.
    for (auto& owned : w.entries) {
        PhysicsEntry& e = *owned;
        if (!e.inWorld || e.settings.kind != BodyKind::Dynamic) {
            continue;
        }
        Rigidbody* rb = e.rigidbody.Get();
        if (rb) {
            rb->velocity_ = FromBt(e.body->getLinearVelocity());
            rb->angularVelocity_ = FromBt(e.body->getAngularVelocity());
            rb->pendingForce_ = Vector3(0);
        }
        if (!e.body->isActive()) {
            continue;
        }
        const btTransform& pose = e.body->getWorldTransform();
        const Quaternion rotation = FromBt(pose.getRotation());
        const Vector3 position = FromBt(pose.getOrigin()) - rotation * e.scaledCenter;
        if (position != e.pushedPosition || rotation != e.pushedRotation) {
            Transform& t = e.collider->GetTransform();
            t.SetPosition(position);
            t.SetRotation(rotation);
            // Keep what the transform reads back, so rounding is not mistaken for a move by code.
            e.pushedPosition = t.Position();
            e.pushedRotation = t.Rotation();
        }
    }

    // Pairs touching now against the last step; collect the new ones before calling anyone.
    auto& now = w.now;
    now.clear();
    std::vector<BegunContact> begun = std::move(w.begun);
    begun.clear();
    auto touch = [&](PhysicsEntry& a, PhysicsEntry& b, const Vector3& point,
                     const Vector3& normalOnB) {
        if (a.settings.kind == BodyKind::Static && b.settings.kind == BodyKind::Static) {
            return;
        }
        if (a.rigidbody && a.rigidbody == b.rigidbody) {
            return;  // two colliders of one body
        }
        const PairKey key{std::min(a.id, b.id), std::max(a.id, b.id)};
        if (now.insert(key).second && !w.touching.count(key)) {
            begun.push_back({a.collider, b.collider, a.settings.isTrigger || b.settings.isTrigger,
                             point, normalOnB, w.VelocityOf(a), w.VelocityOf(b)});
        }
    };
    const int manifolds = w.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() <= 0) {
            continue;
        }
        auto* a = static_cast<PhysicsEntry*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<PhysicsEntry*>(m->getBody1()->getUserPointer());
        if (!a || !b) {
            continue;
        }
        const btManifoldPoint& p = m->getContactPoint(0);
        touch(*a, *b, FromBt(p.getPositionWorldOnB()), FromBt(p.m_normalWorldOnB));
    }
    for (const SweptContact& s : w.swept) {
        Vector3 away = FromBt(s.mover->body->getWorldTransform().getOrigin()) - s.point;
        float length = glm::length(away);
        touch(*s.mover, *s.other, s.point, length > 1e-6f ? away / length : Vector3(0));
    }
    w.touching.swap(now);
    w.swept.clear();

    for (const BegunContact& contact : begun) {
        DeliverContact(contact);
    }
    // A callback may have stepped the world again (a query does not, but keep it safe): only
    // hand the storage back when nothing else took its place.
    if (w.begun.empty()) {
        begun.clear();
        w.begun = std::move(begun);
    }
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      RaycastHit& hit, int layerMask, QueryTriggers triggers) {
    const float length = glm::length(direction);
    if (!math::IsFinite(origin) || !math::IsFinite(direction) || !(length > 1e-12f) ||
        std::isnan(maxDistance) || maxDistance <= 0.0f) {
        return false;
    }
    SyncTransforms();
    // Bullet needs an end point: "unlimited" is a long way.
    const float distance = std::min(maxDistance, 1e6f);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction / length * distance);
    FilteredRay ray(from, to, layerMask, triggers == QueryTriggers::Collide);
    world_->world.rayTest(from, to, ray);
    if (!ray.hasHit()) {
        return false;
    }
    auto* entry = static_cast<const PhysicsEntry*>(ray.m_collisionObject->getUserPointer());
    hit.collider = entry->collider;
    hit.point = FromBt(ray.m_hitPointWorld);
    hit.normal = FromBt(ray.m_hitNormalWorld.normalized());
    hit.distance = ray.m_closestHitFraction * distance;
    return true;
}

}  // namespace platform
