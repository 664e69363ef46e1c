#pragma once
// Bullet's tree broadphase with the solid bodies moved by code kept out of its trees. Two of
// those never pair (see FilterFor), yet in one tree every step each of them, once it left its
// bounds, met its neighbours only to have the pair filter throw them away, and was taken out of
// the tree and put back: a ring of balls paid for forty neighbours a ball. Here such a "mover"
// keeps its fattened bounds in a plain list, is checked against Bullet's trees only when it
// leaves them, and what moves in Bullet's trees is checked against the list, so the pairs found
// are the same. The list is walked whole, which is cheap next to a tree's upkeep while few
// bodies other than movers move. Private to the physics module.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace platform {

class SplitBroadphase : public btBroadphaseInterface {
  public:
    SplitBroadphase();
    ~SplitBroadphase() override;
    SplitBroadphase(const SplitBroadphase&) = delete;
    SplitBroadphase& operator=(const SplitBroadphase&) = delete;

    // A body that can pair with no other body like it: solid and moved by code.
    static bool IsMover(int group, int mask);

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int group, int mask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                 btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override;
    const btOverlappingPairCache* getOverlappingPairCache() const override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;
    void printStats() override {}

    int MoverCount() const { return static_cast<int>(movers_.size()); }

  private:
    struct Mover;
    static bool IsMoverProxy(const btBroadphaseProxy* proxy);
    // Pairs of `proxy` with what overlaps `volume` in one of Bullet's trees, or among the movers.
    void PairWith(btBroadphaseProxy* proxy, const btDbvt& tree, const btDbvtVolume& volume);
    void PairWithMovers(btBroadphaseProxy* proxy, const btDbvtVolume& volume);

    btDbvtBroadphase others_;
    std::vector<Mover*> movers_;
    btNodeStack stack_;
};

}  // namespace platform
