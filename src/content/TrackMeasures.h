#pragma once
// The track's measures in world units that stage files are checked against; the track pieces
// (scenes/TrackPieces.h) are built with the same ones.

namespace scenes {

// As wide as the runner can steer (x in [-7.5, 7.5]) with its body still on the floor.
inline constexpr float kTrackHalfWidth = 8.0f;
// An obstacle block's depth along the track.
inline constexpr float kObstacleDepth = 1.0f;
// The box around an enemy group's disc that shot balls and the runner meet: width and depth.
inline constexpr float kEnemyGroupHitWidth = 6.5f;
inline constexpr float kEnemyGroupHitDepth = 6.5f;

}  // namespace scenes
