#pragma once

namespace Engine {

/// Makes Bullet reuse the blocks that it has freed, so that a collider or body which is switched off and on again does
/// not go to the heap. Call it before anything of Bullet's is made. Private to this folder.
void PoolBulletMemory();

}
