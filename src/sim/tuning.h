// Every tuning number of the drive, in one place: metres, seconds, m/s and m/s² unless a name says otherwise.
#pragma once

namespace sim::tuning {

constexpr float STEP = 1.0f / 60.0f;

// Road shape.
constexpr float SAMPLE_SPACING = 2.0f;     // metres between centre-line samples
constexpr int SAMPLE_CAPACITY = 2048;      // ring of samples: about 4 km of road
constexpr float BUILD_AHEAD = 800.0f;      // the builder keeps this much road past the tail
constexpr int BUILD_SAMPLES_PER_STEP = 8;  // outside a drive start
constexpr float LOOK_AHEAD = 520.0f;       // what placers may read past the tail
constexpr float DRAW_DISTANCE = 600.0f;
constexpr float HALF_WIDTH = 12.0f;  // centre line to barrier
constexpr float LANE_EDGE = 9.0f;    // asphalt ends, the verge begins
constexpr float LANES[4] = {-6.75f, -2.25f, 2.25f, 6.75f};
constexpr float STRAIGHT_START = 320.0f;   // straight road at a drive's start
constexpr float MAX_HEADING_DEGS = 62.0f;  // from +z: the road always advances, so it never meets itself
constexpr float MIN_BEND_RADIUS = 260.0f;
constexpr float MAX_BEND_RADIUS = 1100.0f;
constexpr float MAX_GRADE_DEGS = 5.5f;        // well under 10
constexpr float STRAIGHT_ONLY_KEEP = 300.0f;  // road kept ahead of the tail when straight-only switches
constexpr float ENDLESS_LENGTH = 1.0e7f;

// Forks.
constexpr float SPLIT_LENGTH = 1000.0f;
constexpr float FORK_BEGIN = 250.0f;           // into the split, where the branches part
constexpr float FORK_FULL = 850.0f;            // where they run parallel again
constexpr float FORK_HALF_SEPARATION = 60.0f;  // branch centre from the trunk at FORK_FULL
constexpr float FORK_DECIDE = 450.0f;          // into the split, the car's side decides the branch
constexpr float FINISH_STRAIGHT = 400.0f;      // run-out past a finish line

// Car.
constexpr float STEER_FULL_LOCK_WIDTH = 0.15f;  // fraction of the screen width for full lock
constexpr float COAST_FLOOR = 20.0f;            // released, the car slows to this
constexpr float COAST_DECEL = 7.0f;
constexpr float BRAKE_DECEL = 14.0f;  // disabled control or crashed
constexpr float BASE_ACCEL = 15.5f;   // with the engine stat at 0: about 6 s to 60 m/s
constexpr float ENGINE_ACCEL = 5.0f;  // added at the engine stat 1
constexpr float WEIGHT_ACCEL = 2.0f;  // a lighter car (weight stat 1) pulls harder
constexpr float BASE_GRIP = 24.0f;    // lateral m/s² with the tyre stat at 0
constexpr float TYRE_GRIP = 10.0f;
constexpr float YAW_RATE_MAX = 1.6f;        // rad/s at low speed
constexpr float YAW_RESPONSE_HEAVY = 5.0f;  // 1/s, weight stat 0
constexpr float YAW_RESPONSE_LIGHT = 9.0f;  // 1/s, weight stat 1
constexpr float COURSE_GRIP = 9.0f;         // 1/s: how fast the velocity follows the nose
constexpr float DRIFT_COURSE_GRIP = 2.6f;
constexpr float DRIFT_YAW_GAIN = 1.45f;  // a drift turns tighter
constexpr float DRIFT_GRIP_GAIN = 1.3f;
constexpr float DRIFT_DRAG = 3.0f;  // keeps most of its speed
constexpr float DRIFT_START_STEER = 0.85f;
constexpr float DRIFT_END_STEER = 0.45f;
constexpr float DRIFT_MIN_SPEED = 30.0f;
constexpr float VERGE_DRAG = 14.0f;  // slow zone past the lane edge
constexpr float VERGE_FLOOR = 25.0f;
constexpr float CAR_HALF_WIDTH = 1.0f;
constexpr float CAR_HALF_LENGTH = 2.3f;
constexpr float INTRO_TIME = 3.0f;
constexpr float MIN_SPEED_RISE = 0.35f;  // m/s per second once the rising minimum is on
constexpr float MIN_SPEED_CAP = 0.8f;    // of the top speed
constexpr float MPH_PER_MS = 2.2369363f;

// Hits.
constexpr float IMMUNITY = 1.5f;
constexpr float STEEP_WALL_SPEED = 9.0f;  // into the barrier, m/s: a hit, below it a scrape
constexpr float SCRAPE_DRAG = 10.0f;
constexpr float HIT_SPEED_KEEP = 0.55f;  // of the speed after a car or blocker hit
constexpr int DEFAULT_HEALTH = 4;
constexpr float RESET_CLEAR_BEHIND = 15.0f, RESET_CLEAR_AHEAD = 90.0f;

// Boosts.
constexpr float NITRO_GAIN = 0.25f;
constexpr float NITRO_TIME_MIN = 4.0f, NITRO_TIME_MAX = 8.0f;
constexpr float SHIELD_TIME = 10.0f;
constexpr float REPEL_TIME = 10.0f;
constexpr float REPEL_REACH = 90.0f;  // ahead of the car

// Traffic and blockers.
constexpr int TRAFFIC_POOL = 16;
constexpr int BLOCKER_POOL = 12;
constexpr int DEFAULT_MAX_TRAFFIC = 10;
constexpr int FRONTEND_TRAFFIC = 8;
constexpr float SPAWN_NEAR = 260.0f, SPAWN_FAR = 460.0f;
constexpr float DESPAWN_BEHIND = 70.0f;
constexpr float TRAFFIC_MIN_SPEED = 17.0f, TRAFFIC_MAX_SPEED = 30.0f;
constexpr float TRAFFIC_HALF_WIDTH = 1.15f, TRAFFIC_HALF_LENGTH = 2.6f;
constexpr float LANE_CHANGE_SPEED = 1.6f;  // m/s sideways: about 3 s a lane
constexpr float LANE_KEEP_MIN = 5.0f, LANE_KEEP_MAX = 14.0f;
constexpr float LANE_CLEAR = 22.0f;  // metres of free lane needed around a car
constexpr float BLOCKER_HALF_LENGTH = 1.2f;
constexpr float CLASSIC_BLOCKER_GAP_MIN = 140.0f, CLASSIC_BLOCKER_GAP_MAX = 320.0f;
constexpr float BLOCKER_GAP_MIN = 700.0f, BLOCKER_GAP_MAX = 1400.0f;
constexpr float PARK_DEPTH = -500.0f;  // parked pool members wait this far below the road

// Camera.
constexpr float CAM_BACK = 8.5f, CAM_UP = 3.4f, CAM_LOOK_AHEAD = 14.0f, CAM_LOOK_UP = 1.2f;
constexpr float CAM_FOV_MIN = 62.0f, CAM_FOV_MAX = 76.0f;  // vertical degrees, wider with speed
constexpr float CAM_LAG = 6.0f;                            // 1/s
constexpr float CAM_DRIFT_ROLL_DEGS = 5.0f;
constexpr float CAM_SHAKE = 0.35f;     // metres on a hit
constexpr float WALKER_SPEED = 24.0f;  // the front end's camera

}  // namespace sim::tuning
