#include "platform/physics/bullet/SplitBroadphase.h"

#include <new>

namespace platform {

// A mover's proxy and the node holding its fattened bounds; the node is in no tree, but Bullet's
// clean-up pass reads every pair's bounds through the proxies' leaves.
struct SplitBroadphase::Mover : btDbvtProxy {
    Mover(const btVector3& aabbMin, const btVector3& aabbMax, void* userPtr, int group, int mask)
        : btDbvtProxy(aabbMin, aabbMax, userPtr, group, mask) {}
    btDbvtNode bounds{};
    std::size_t index = 0;
};

namespace {

// Bullet's tree broadphase numbers its stages from 0; a mover is in none of them.
constexpr int kMoverStage = -1;

struct PairCollector : btDbvt::ICollide {
    btOverlappingPairCache& pairs;
    btBroadphaseProxy* proxy;
    int added = 0;
    PairCollector(btOverlappingPairCache& cache, btBroadphaseProxy* self)
        : pairs(cache), proxy(self) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        if (other != proxy && pairs.addOverlappingPair(proxy, other)) {
            ++added;
        }
    }
};

}  // namespace

SplitBroadphase::SplitBroadphase() = default;

SplitBroadphase::~SplitBroadphase() {
    for (Mover* mover : movers_) {
        mover->~Mover();
        btAlignedFree(mover);
    }
}

bool SplitBroadphase::IsMover(int group, int mask) {
    return group == btBroadphaseProxy::KinematicFilter &&
           (mask & btBroadphaseProxy::KinematicFilter) == 0;
}

bool SplitBroadphase::IsMoverProxy(const btBroadphaseProxy* proxy) {
    return static_cast<const btDbvtProxy*>(proxy)->stage == kMoverStage;
}

void SplitBroadphase::PairWith(btBroadphaseProxy* proxy, const btDbvt& tree,
                               const btDbvtVolume& volume) {
    PairCollector collector(*others_.m_paircache, proxy);
    tree.collideTVNoStackAlloc(tree.m_root, volume, stack_, collector);
    // The clean-up pass of Bullet's broadphase looks at this many pairs at least.
    others_.m_newpairs += collector.added;
}

void SplitBroadphase::PairWithMovers(btBroadphaseProxy* proxy, const btDbvtVolume& volume) {
    btOverlappingPairCache& pairs = *others_.m_paircache;
    for (Mover* mover : movers_) {
        if (Intersect(mover->bounds.volume, volume) && pairs.addOverlappingPair(proxy, mover)) {
            ++others_.m_newpairs;
        }
    }
}

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                int shapeType, void* userPtr, int group, int mask,
                                                btDispatcher* dispatcher) {
    if (!IsMover(group, mask)) {
        btBroadphaseProxy* proxy =
            others_.createProxy(aabbMin, aabbMax, shapeType, userPtr, group, mask, dispatcher);
        PairWithMovers(proxy, static_cast<btDbvtProxy*>(proxy)->leaf->volume);
        return proxy;
    }
    void* memory = btAlignedAlloc(sizeof(Mover), 16);
    auto* mover = new (memory) Mover(aabbMin, aabbMax, userPtr, group, mask);
    // From the same count as the trees' proxies: pairs are keyed and ordered by it.
    mover->m_uniqueId = ++others_.m_gid;
    mover->stage = kMoverStage;
    mover->leaf = &mover->bounds;
    mover->bounds.volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    mover->bounds.data = mover;
    mover->index = movers_.size();
    movers_.push_back(mover);
    PairWith(mover, others_.m_sets[btDbvtBroadphase::DYNAMIC_SET], mover->bounds.volume);
    PairWith(mover, others_.m_sets[btDbvtBroadphase::FIXED_SET], mover->bounds.volume);
    return mover;
}

void SplitBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (!IsMoverProxy(proxy)) {
        others_.destroyProxy(proxy, dispatcher);
        return;
    }
    auto* mover = static_cast<Mover*>(proxy);
    others_.m_paircache->removeOverlappingPairsContainingProxy(mover, dispatcher);
    Mover* last = movers_.back();
    movers_[mover->index] = last;
    last->index = mover->index;
    movers_.pop_back();
    mover->~Mover();
    btAlignedFree(mover);
    others_.m_needcleanup = true;
}

void SplitBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                              const btVector3& aabbMax, btDispatcher* dispatcher) {
    if (!IsMoverProxy(proxy)) {
        auto* p = static_cast<btDbvtProxy*>(proxy);
        const btDbvtNode* leaf = p->leaf;
        const btDbvtVolume before = leaf->volume;
        others_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
        // Bullet looks for new pairs only when the bounds it keeps changed; so do the movers.
        if (p->leaf != leaf || NotEqual(before, p->leaf->volume)) {
            PairWithMovers(proxy, p->leaf->volume);
        }
        return;
    }
    auto* mover = static_cast<Mover*>(proxy);
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    btDbvtVolume& bounds = mover->bounds.volume;
    if (!bounds.Contain(volume)) {
        // Fattened by Bullet's margin and by this step's move, so a mover going on as it went
        // keeps its bounds for another step.
        const btVector3 step = aabbMin - mover->m_aabbMin;
        volume.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
        volume.SignedExpand(step);
        bounds = volume;
        others_.m_needcleanup = true;
        PairWith(mover, others_.m_sets[btDbvtBroadphase::FIXED_SET], bounds);
        PairWith(mover, others_.m_sets[btDbvtBroadphase::DYNAMIC_SET], bounds);
    }
    mover->m_aabbMin = aabbMin;
    mover->m_aabbMax = aabbMax;
}

void SplitBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin,
                              btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void SplitBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    others_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    // The same test Bullet's trees make of a leaf, against each mover's bounds.
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        Mover* mover = movers_[i];
        btVector3 bounds[2] = {mover->bounds.volume.Mins() - aabbMax,
                               mover->bounds.volume.Maxs() - aabbMin};
        btScalar tmin = 1.0f;
        if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds,
                       tmin, 0.0f, rayCallback.m_lambda_max)) {
            rayCallback.process(mover);
        }
    }
}

void SplitBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                               btBroadphaseAabbCallback& callback) {
    others_.aabbTest(aabbMin, aabbMax, callback);
    const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        if (Intersect(movers_[i]->bounds.volume, volume)) {
            callback.process(movers_[i]);
        }
    }
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Bullet's pass: its trees' own pairs, then dropping pairs (movers' too) whose bounds parted.
    others_.calculateOverlappingPairs(dispatcher);
}

btOverlappingPairCache* SplitBroadphase::getOverlappingPairCache() {
    return others_.getOverlappingPairCache();
}

const btOverlappingPairCache* SplitBroadphase::getOverlappingPairCache() const {
    return others_.getOverlappingPairCache();
}

void SplitBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    others_.getBroadphaseAabb(aabbMin, aabbMax);
    const bool treesEmpty = others_.m_sets[0].empty() && others_.m_sets[1].empty();
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        const btDbvtVolume& bounds = movers_[i]->bounds.volume;
        if (treesEmpty && i == 0) {
            aabbMin = bounds.Mins();
            aabbMax = bounds.Maxs();
        } else {
            aabbMin.setMin(bounds.Mins());
            aabbMax.setMax(bounds.Maxs());
        }
    }
}

void SplitBroadphase::resetPool(btDispatcher* dispatcher) {
    if (movers_.empty()) {
        others_.resetPool(dispatcher);
    }
}

}  // namespace platform
