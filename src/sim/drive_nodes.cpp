// The drive's session nodes, the poses copied onto them and the cameras.
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "sim/drive.h"

namespace sim {

using namespace tuning;

namespace {

// The position in this table is the model number from the set-up: 3 picks Lemons. Reordering it
// would change which car a stored number means.
const char* const PLAYER_NAMES[8] = {"AmericanFerrigno", "BuckRogairer", "Lamberani",    "Lemons",
                                     "MUSCLECAR_GT",     "Panthertura",  "Snakehipster", "Vetaweta"};
// Indexed by the model of a traffic car. Entries from 5 on are the trucks, and BuildSessionNodes
// relies on that split to place their lamps further out.
const char* const TRAFFIC_NAMES[10] = {"saloon01",        "suv01",           "coupe01",           "van01_minibus",
                                       "van01_panel",     "truck01_box01",   "truck01_flatbed01", "truck01_dump01",
                                       "truck01_mixer01", "truck01_tanker01"};
const char* const BLOCKER_NAMES[3] = {"Barrier", "Cones", "Roadworks"};
// The order carries meaning: an even index is a left wheel, an odd one a right wheel, and the
// first two are at the front.
const char* const CORNERS[4] = {"FL", "FR", "RL", "RR"};

// Where the wheels and lamps of a car sit, metres in its own frame.
constexpr float WHEEL_X = 0.82f, WHEEL_Y = 0.34f, WHEEL_FRONT = 1.32f, WHEEL_BACK = -1.28f;
// Given for the right side; AddLamps mirrors x for the left. The z values fit a zLength of 2.2.
constexpr glm::vec3 HEAD_LAMP(0.62f, 0.62f, 2.15f), REAR_LAMP(0.64f, 0.72f, -2.18f);

// The result is a temporary. Callers take c_str() inside the same call expression, which keeps the
// text alive until NewChild returns.
std::string Cat(const char* zA, const char* zB) { return std::string(zA) + zB; }

// Only z is scaled. With zLength 3.2 the scale is about 1.45, so the head lamps move from 2.15 to
// about 3.13 while width and height stay.
void AddLamps(Node* zCar, float zLength) {
    float scale = zLength / 2.2f;
    zCar->NewChild("FX_Headlight_L", glm::vec3(-HEAD_LAMP.x, HEAD_LAMP.y, HEAD_LAMP.z * scale));
    zCar->NewChild("FX_Headlight_R", glm::vec3(HEAD_LAMP.x, HEAD_LAMP.y, HEAD_LAMP.z * scale));
    zCar->NewChild("FX_RearLight_L", glm::vec3(-REAR_LAMP.x, REAR_LAMP.y, REAR_LAMP.z * scale));
    zCar->NewChild("FX_RearLight_R", glm::vec3(REAR_LAMP.x, REAR_LAMP.y, REAR_LAMP.z * scale));
}

// Each index gets its own spot, 12 m from the next. Blockers pass their index plus 40, which keeps
// them clear of the traffic as long as that pool has at most 40 slots.
glm::vec3 ParkedAt(int zIndex) { return glm::vec3(zIndex * 12.0f, PARK_DEPTH, -PARK_DEPTH); }

}  // namespace

Camera* Drive::MainCamera() const { return m_cameraNode ? m_cameraNode->GetCamera() : nullptr; }

// Rebuilds the scene side of a drive from m_mode. All node pointers are cleared first, so either
// early return leaves null pointers, which the pose methods skip, rather than pointers to removed
// nodes.
void Drive::BuildSessionNodes() {
    m_session = m_cameraNode = m_player = m_body = nullptr;
    m_rims = {};
    m_trafficNodes = {};
    m_blockerNodes = {};
    if (!m_root) return;
    // Clears the sessions of both modes, so a switch leaves nothing of the other one. The inner
    // loop repeats until no child of that name is left.
    for (const char16_t* name : {u"PlaySession", u"FrontendSession", u"MainCamera"})
        while (Node* old = m_root->Child(name)) m_root->RemoveChild(old);
    if (m_mode == eDriveMode_Idle) return;

    bool play = m_mode == eDriveMode_Play;
    m_session = m_root->NewChild(play ? "PlaySession" : "FrontendSession");
    if (play) {
        m_cameraNode = m_root->NewChild("MainCamera");
        Node* parent = m_session->NewChild("Player");
        // An out-of-range model takes the nearest end: 9 becomes 7, -1 becomes 0.
        m_player = parent->NewChild(PLAYER_NAMES[std::clamp(m_setup.model, 0, 7)]);
        m_body = m_player->NewChild("Body");
        for (int c = 0; c < 4; ++c) {
            // For c = 2, the rear left wheel, this gives x = -0.82 and z = -1.28.
            float x = (c % 2 == 0) ? -WHEEL_X : WHEEL_X;
            float z = c < 2 ? WHEEL_FRONT : WHEEL_BACK;
            Node* suspension = m_player->NewChild(Cat("Suspension", CORNERS[c]).c_str(), glm::vec3(x, WHEEL_Y, z));
            Node* wheel = suspension->NewChild(Cat("Wheel", CORNERS[c]).c_str());
            m_rims[c] = wheel->NewChild("Rim");
            m_rims[c]->NewChild(Cat("Fix", CORNERS[c]).c_str());
        }
        AddLamps(m_player, 2.2f);
    } else {
        Node* walker = m_session->NewChild("Walker");
        // As a child of the walker the camera is carried along when PoseCamera moves the walker.
        m_cameraNode = walker->NewChild("MainCamera", glm::vec3(0.0f, 4.5f, 0.0f));
    }
    // The cast comes before the division; dividing the integers 540 and 960 would give 0.
    m_cameraNode->AddCamera()->SetDefaultProjection(static_cast<float>(m_pixelWidth) / m_pixelHeight);

    Node* traffic = m_session->NewChild(play ? "TrafficController" : "TrafficControllerFE");
    for (int i = 0; i < TrafficPools::kTrafficPool; ++i) {
        const TrafficCar& car = m_pools.Cars()[i];
        // The name is taken from the model once, here, and PoseNodes never renames a node, so the
        // pool's models must be settled before this runs.
        m_trafficNodes[i] = traffic->NewChild(TRAFFIC_NAMES[car.model], ParkedAt(i));
        m_trafficNodes[i]->NewChild("Body");
        AddLamps(m_trafficNodes[i], car.model >= 5 ? 3.2f : 2.3f);
    }
    // In the front end the blocker pointers stay null and PoseNodes passes over them.
    if (play) {
        Node* blockers = m_session->NewChild("StaticObjectController");
        for (int i = 0; i < TrafficPools::kBlockerPool; ++i)
            m_blockerNodes[i] = blockers->NewChild(BLOCKER_NAMES[m_pools.Blockers()[i].kind], ParkedAt(i + 40));
    }
}

void Drive::PoseNodes() {
    if (m_player) {
        Transform& transform = m_player->GetTransform();
        transform.SetWorldPosition(m_car.Position());
        transform.SetWorldRotation(m_car.Rotation());
        // Only the body leans; wheels and lamps hang from the player node and keep its pose.
        m_body->GetTransform().m_localRotation = glm::angleAxis(m_car.BodyRoll(), glm::vec3(0.0f, 0.0f, 1.0f));
        // The limit of 0.5 radians, about 29 degrees, is reached at a yaw rate of 1.25.
        float steer = std::clamp(m_car.YawRate() * 0.4f, -0.5f, 0.5f);
        for (int c = 0; c < 4; ++c) {
            glm::quat spin = glm::angleAxis(m_car.WheelSpin(), glm::vec3(1.0f, 0.0f, 0.0f));
            glm::quat turn = glm::angleAxis(c < 2 ? steer : 0.0f, glm::vec3(0.0f, 1.0f, 0.0f));
            // The right-hand factor acts first: the wheel spins about its axle, then the spinning
            // wheel is turned. Swapped, the steering axis would tumble with the wheel.
            m_rims[c]->GetTransform().m_localRotation = turn * spin;
        }
    }
    for (int i = 0; i < TrafficPools::kTrafficPool; ++i) {
        if (!m_trafficNodes[i]) continue;
        Transform& transform = m_trafficNodes[i]->GetTransform();
        const TrafficCar& car = m_pools.Cars()[i];
        if (!car.active) {
            transform.m_localPosition = ParkedAt(i);
            transform.m_localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            continue;
        }
        // Writing a local pose is enough because the parent node sits at the origin, so local and
        // world agree.
        m_pools.PoseOf(m_road, car, transform.m_localPosition, transform.m_localRotation);
    }
    for (int i = 0; i < TrafficPools::kBlockerPool; ++i) {
        if (!m_blockerNodes[i]) continue;
        Transform& transform = m_blockerNodes[i]->GetTransform();
        const Blocker& blocker = m_pools.Blockers()[i];
        // The rotation may stay stale while parked, since an active blocker gets a new one below.
        if (!blocker.active) {
            transform.m_localPosition = ParkedAt(i + 40);
            continue;
        }
        RoadFrame frame = m_road.FrameAt(blocker.m);
        transform.m_localPosition = frame.pos + frame.right * blocker.x;
        // Yaw only, so a blocker stands upright on a slope. A tangent along +z gives 0, one along
        // +x gives a quarter turn.
        transform.m_localRotation =
            glm::angleAxis(std::atan2(frame.tangent.x, frame.tangent.z), glm::vec3(0.0f, 1.0f, 0.0f));
    }
}

// The smoothing below assumes one call per fixed step. zSnap puts yaw and height straight on the
// car instead of easing towards it.
void Drive::PoseCamera(bool zSnap) {
    if (!m_cameraNode) return;
    const float dt = STEP;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    Camera* camera = m_cameraNode->GetCamera();
    if (m_mode == eDriveMode_Frontend) {
        // The attract drive: a slow sweep along the road, a little above the traffic.
        glm::vec3 position, tangent, ahead, aheadTangent;
        m_road.CentreAt(m_walkerM, -1, position, tangent);
        m_road.CentreAt(m_walkerM + 45.0f, -1, ahead, aheadTangent);
        // The horizontal right of the road: a tangent along +z gives +x.
        glm::vec3 right = glm::normalize(glm::vec3(tangent.z, 0.0f, -tangent.x));
        // Drifts up to 5 m to either side, one full sway in about 48 s.
        float sway = std::sin(m_time * 0.13f) * 5.0f;
        Node* walker = m_cameraNode->Parent();
        walker->GetTransform().SetWorldPosition(position + right * sway);
        walker->GetTransform().SetWorldRotation(glm::quatLookAtLH(tangent, up));
        // Read after the walker has moved, because the camera's world position follows from its
        // parent.
        glm::vec3 eye = m_cameraNode->GetTransform().WorldPosition();
        m_cameraNode->GetTransform().SetWorldRotation(glm::quatLookAtLH(glm::normalize(ahead - eye), up));
        camera->m_fovDegs = CAM_FOV_MIN;
        return;
    }

    // The chase camera: behind and above the car, following its course more than its nose so a drift shows.
    float slip = m_car.Slip();
    float yaw = m_car.Course() + 0.35f * slip;
    // The share of the remaining angle closed in this step; 1 closes all of it.
    float k = zSnap ? 1.0f : 1.0f - std::exp(-CAM_LAG * dt);
    // Takes the short way round: from 3.1 to -3.1 is a turn of about 0.08, not -6.2.
    float delta = std::remainder(yaw - m_camYaw, glm::two_pi<float>());
    m_camYaw += delta * k;
    glm::vec3 car = m_car.Position();
    m_camY = zSnap ? car.y : m_camY + (car.y - m_camY) * std::min(1.0f, 4.0f * dt);
    // Speed as a share of 100 m/s. The cap of 1.2 limits the extra distance behind the car to 3 m.
    float speedRatio = std::clamp(m_car.Speed() / 100.0f, 0.0f, 1.2f);
    glm::vec3 dir(std::sin(m_camYaw), 0.0f, std::cos(m_camYaw));
    float back = CAM_BACK + 2.5f * speedRatio;
    glm::vec3 eye = glm::vec3(car.x, m_camY, car.z) - dir * back + up * CAM_UP;
    glm::vec3 look = car + dir * CAM_LOOK_AHEAD + up * CAM_LOOK_UP;

    float rollTarget = m_car.Drifting() ? -std::copysign(glm::radians(CAM_DRIFT_ROLL_DEGS), slip) : 0.0f;
    m_camRoll += (rollTarget - m_camRoll) * std::min(1.0f, 3.0f * dt);
    // The shake falls to about half in a tenth of a second.
    m_shake *= std::exp(-7.0f * dt);
    glm::vec3 shake(std::sin(m_time * 53.0f), std::cos(m_time * 41.0f) * 0.6f, 0.0f);
    // Moves the eye but not the look point, so the view stays aimed at the same spot while it
    // shakes.
    eye += shake * m_shake;

    glm::quat rotation =
        glm::quatLookAtLH(glm::normalize(look - eye), up) * glm::angleAxis(m_camRoll, glm::vec3(0.0f, 0.0f, 1.0f));
    m_cameraNode->GetTransform().SetWorldPosition(eye);
    m_cameraNode->GetTransform().SetWorldRotation(rotation);
    // Added after the speed blend, so nitro can take the view past CAM_FOV_MAX.
    float boost = m_nitroTime > 0.0f ? 4.0f : 0.0f;
    camera->m_fovDegs = CAM_FOV_MIN + (CAM_FOV_MAX - CAM_FOV_MIN) * std::min(speedRatio, 1.0f) + boost;
}

}  // namespace sim
