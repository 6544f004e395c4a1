#pragma once

#include "Engine/Math/Math.h"

#include <LinearMath/btTransform.h>

// Conversions to and from Bullet's types, private to this folder. Bullet's formulas hold in either handedness.
namespace Engine {

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

}
