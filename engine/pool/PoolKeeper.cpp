/*
 * Passes its object's update and destruction on to the pool.
 */
#include "engine/pool/PoolKeeper.h"

#include "engine/pool/ObjectPool.h"

namespace Zelmora::Engine {

void PoolKeeper::Update() { ObjectPool::Step(); }

void PoolKeeper::OnDestroy() { ObjectPool::Forget(); }

}  // namespace Zelmora::Engine
