/*
 * Queues a race's road on Controller, starts the simulation, and then mirrors its objects with
 * rendered views on each fixed step. OnCreate has to run first, because the stage list it queues
 * decides which stage section 0 reports when scenery loading starts. The session node may be
 * absent on early steps, so the lookup repeats until the node is found, and the views are then
 * built once. From then on native transforms are copied into the views, and in a real race the
 * view positions feed near-miss detection, which reports to the race session. The front end
 * follows the same path without a player car.
 */
#include "game/engine/stage_controls.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/data/game_data_helper.h"
#include "game/framework/core/console_out.h"
#include "game/services/audio.h"
#include "game/services/engine_sound.h"
#include "platform/resources/resources.h"

namespace Tessarine::Game::KVEngine {
namespace {

// A stage length no finite road distance can reach, so comparing a distance against it never ends
// the stage.
constexpr float ENDLESS = std::numeric_limits<float>::infinity();
constexpr float TEST_MODE_TOP_SPEED = 150.0f;

// Child paths tried in this order under the play session; the first one present is taken as the
// player's car. The part after "Player/" also selects the vehicle model, so a path must keep that
// prefix.
constexpr std::array<std::string_view, 8> PLAYER_PATHS = {
    "Player/AmericanFerrigno", "Player/BuckRogairer", "Player/Lamberani",    "Player/Lemons",
    "Player/MUSCLECAR_GT",     "Player/Panthertura",  "Player/Snakehipster", "Player/Vetaweta"};

// Returns null after logging when the template is missing, so callers pass the null on rather than
// stopping the setup.
std::shared_ptr<platform::Template> LoadTemplate(const std::string& zPath) {
    auto found = platform::Resources::Load<platform::Template>(zPath);
    if (!found) ConsoleOut::LogError("No template at {}", zPath);
    return found;
}

// Always two entries, front light first and rear second. A failed load leaves a null in its slot
// instead of shortening the list.
std::vector<std::shared_ptr<platform::Template>> TrafficLights() {
    return {LoadTemplate("VisualEffects/light_front_traffic"), LoadTemplate("VisualEffects/light_rear_traffic")};
}

// Fixed roads for the challenges, by stage: seeds of the three challenges, and the length of the first two.
struct ChallengeRoad {
    eStage stage;
    // Challenge n uses firstSeed + n - 1, so each row takes three consecutive seeds.
    int firstSeed;
    float length;
};
// Rows step by three so that no two challenges share a seed: Casino has 3, 4 and 5, and Desert
// starts at 6. A changed seed gives a different road for that challenge. A stage without a row
// falls back to the Classic road in BuildStageList.
constexpr std::array<ChallengeRoad, 9> CHALLENGE_ROADS = {{{eStage_City, 0, 2000.0f},
                                                           {eStage_Casino, 3, 2500.0f},
                                                           {eStage_Desert, 6, 2500.0f},
                                                           {eStage_Harbour, 9, 3000.0f},
                                                           {eStage_Industrial, 12, 3000.0f},
                                                           {eStage_Rural, 15, 3500.0f},
                                                           {eStage_Marina, 18, 3500.0f},
                                                           {eStage_NeonHighway, 21, 4000.0f},
                                                           {eStage_Classic, 24, 4000.0f}}};

// Holds the settings common to player and traffic cars. Callers still fill in wheels, paint and
// under-car light, and the player's adds physics.
VehicleFactory::sCreateDesc CarDesc(std::string zName, VehicleFactory::eModel zModel) {
    VehicleFactory::sCreateDesc desc;
    desc.name = std::move(zName);
    desc.model = zModel;
    desc.wantDynamicShadows = desc.wantDynamicEnvMap = true;
    return desc;
}

// A car whose template is missing is left out of the race, with a line in the log.
std::optional<VehicleFactory::ResultInfo> CreateOrLog(const VehicleFactory::sCreateDesc& zDesc) {
    // Only std::invalid_argument becomes an empty result; any other exception still reaches the
    // caller.
    try {
        return VehicleFactory::Create(zDesc);
    } catch (const std::invalid_argument& error) {
        ConsoleOut::LogError(std::string_view(error.what()));
        return std::nullopt;
    }
}

// Puts the placer beside the owner's node, or on a node of its own when the owner has no parent.
// The loading routine is started on the owner, not on the placer, and its seed of -1 leaves the
// random channel untouched.
SceneryPlacer& StartScenery(platform::Component& zOwner, eStage zStage, float zSplineStart) {
    platform::Node* parent = zOwner.GetNode().Parent();
    platform::Node& holder = parent ? parent->AddChild("SceneryPlacer") : platform::Node::Create("SceneryPlacer");
    auto& placer = holder.Add<SceneryPlacer>();
    placer.SetWherePlayerIsSectionIndex(0);
    zOwner.StartRoutine(placer.LoadStage(zStage, false, zSplineStart, -1));
    return placer;
}

}  // namespace

// With no native camera, as on steps before the session is found, the rendered camera keeps its
// current pose.
void FollowNativeCamera(platform::Node& zCameraNode, const Engine::SceneObject* zNativeCamera) {
    if (!zNativeCamera) return;
    zCameraNode.SetPosition(zNativeCamera->Transform().WorldPosition().ToEngine());
    zCameraNode.SetRotation(zNativeCamera->Transform().WorldRotation().ToEngine());
}

// Makes one view per native child that has a usable car. Names carry the child's index, so if
// child 1 fails the views are Traffic0 and Traffic2, and a position in the returned list need not
// match the child index.
std::vector<platform::Ref<TrafficEntity>> BuildTrafficViews(const Engine::SceneObject& zController) {
    std::vector<platform::Ref<TrafficEntity>> views;
    // Loaded once and shared by all the cars built below.
    const auto lights = TrafficLights();
    for (int i = 0; i < zController.ChildCount(); ++i) {
        const auto native = zController.GetChild(i);
        auto desc = CarDesc(fmt::format("Traffic{}", i), VehicleFactory::GetModelFrom(native->Name()));
        desc.wheelModel = VehicleFactory::eWheelModel::Set0;
        desc.paintJob = VehicleFactory::ePaintJob::Default;
        desc.underCarLightColor = platform::WHITE;
        const auto built = CreateOrLog(desc);
        if (!built) continue;
        auto& view = built->rootNode->Add<TrafficEntity>();
        view.Init(native, *built, lights);
        views.emplace_back(&view);
    }
    return views;
}

// Builds the branching road used by the Endless kind and by test runs; the Classic kind does not
// come through here. Both sides get four stages, each followed by a split, then an endless
// NeonHighway and a finish. zStartStage goes only to ClearStages and does not alter the stages
// added.
void PlayStageControl::SetupClasic(eStage zStartStage) {
    Controller::ClearStages(zStartStage);
    // One row per leg, with the left route's stage first and the right route's second. Row two
    // therefore sends left to Casino and right to Marina, while both sides open in City.
    constexpr std::array<std::array<eStage, 2>, 4> ROUTES = {{{eStage_City, eStage_City},
                                                              {eStage_Casino, eStage_Marina},
                                                              {eStage_Desert, eStage_Industrial},
                                                              {eStage_Rural, eStage_Harbour}}};
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const auto add = [left](eStage zStage, float zLength) {
            // A fresh seed is drawn for every stage, so even the shared City leg is seeded
            // separately on the left and on the right.
            const int seed = Controller::GetRealRandomNumber();
            left ? Controller::AddStageForLeftRoutes(seed, zStage, true, zLength)
                 : Controller::AddStageForRightRoutes(seed, zStage, true, zLength);
        };
        const auto segment = [left](eSegmentType zType) {
            left ? Controller::AddStageForLeftRoutes(zType) : Controller::AddStageForRightRoutes(zType);
        };
        for (const auto& pair : ROUTES) {
            add(pair[side], GameDataHelper::GetStageLengthMeters(pair[side]));
            segment(eSegmentType_Split);
        }
        add(eStage_NeonHighway, ENDLESS);
        segment(eSegmentType_Finish);
    }
}

// Adds to the left route without clearing it, so the caller clears first. Desert with index 2
// gives seed 6 + 1 = 7 and length 2500; index 3 gives seed 8 and an endless road.
void PlayStageControl::SetupChallenges(eStage zStage, int zChallengeIndex) {
    const auto road = std::ranges::find(CHALLENGE_ROADS, zStage, &ChallengeRoad::stage);
    // An unlisted stage or an index outside 1 to 3 adds nothing, which BuildStageList detects by
    // the stage count.
    if (road == CHALLENGE_ROADS.end() || zChallengeIndex < 1 || zChallengeIndex > 3) return;
    const float length = zChallengeIndex == 3 ? ENDLESS : road->length;
    Controller::AddStageForLeftRoutes(road->firstSeed + zChallengeIndex - 1, zStage, true, length);
}

// Replaces the queued stages with those for the session's kind. Kind None throws, and false is
// returned only for a value outside the listed kinds.
bool PlayStageControl::BuildStageList(const IRaceStageSession& zSession) {
    using eKind = IRaceStageSession::eKind;
    switch (zSession.Kind()) {
        case eKind::None: throw std::logic_error("A race without a kind has no road");
        case eKind::Challenge: {
            const eStage stage = zSession.ChallengeStage();
            Controller::ClearStages(stage);
            SetupChallenges(stage, zSession.ChallengeIndex());
            // The stages were cleared just above, so a count of zero means SetupChallenges refused
            // the request. An endless Classic road with seed 0 stands in, and the finish segment
            // below is appended in either case.
            if (Controller::StageCount() == 0) {
                ConsoleOut::LogError("No challenge setup for: {}|{}", Controller::StageName(stage),
                                     zSession.ChallengeIndex());
                Controller::ClearStages(eStage_Classic);
                Controller::AddStageForLeftRoutes(0, eStage_Classic, true, ENDLESS);
            }
            Controller::AddStageForLeftRoutes(eSegmentType_Finish);
            return true;
        }
        case eKind::Classic:
            Controller::ClearStages(zSession.StartStage());
            Controller::AddStageForLeftRoutes(Controller::GetRealRandomNumber(), eStage_Classic, true, ENDLESS);
            Controller::AddStageForLeftRoutes(eSegmentType_Finish);
            return true;
        case eKind::Endless: SetupClasic(zSession.StartStage()); return true;
        case eKind::OnBoarding:
            Controller::ClearStages(eStage_OnBoarding);
            Controller::AddStageForLeftRoutes(eSegmentType_RoadEndless, eStage_OnBoarding);
            return true;
    }
    return false;
}

// The road and the car are handed to Controller before StartAutoTrans switches it to Play. A test
// run has no session to read, so it uses fixed choices and sets no upgrade stats.
void PlayStageControl::OnCreate() {
    if (IsRealGame()) {
        BuildStageList(*s_session);
        Controller::SetPlayerVehicleModel(s_session->CarModel());
        const auto upgrades = s_session->EffectiveUpgrades();
        Controller::SetPlayerVehicleStats(upgrades[0], upgrades[1], upgrades[2], upgrades[3]);
    } else {
        SetupClasic(eStage_City);
        Controller::SetPlayerVehicleModel(VehicleTypes::eVehicleModel::Lemons);
    }
    Controller::StartAutoTrans(Controller::eMode::Play);
    m_UCamera = GetNode().Get<platform::Camera>();
    // Drops an impact left from before this race, so it cannot cancel a near miss on the first
    // step.
    s_PlayerHadImpact = false;
}

// Leaves m_Session null when the root or the play session is not there yet, which makes
// OnFixedStep call again. Once m_Session is set this does not run again, so a part missing at that
// moment stays missing.
void PlayStageControl::InitSession() {
    const auto& root = Controller::Root();
    if (!root) return;
    m_Session = root->GetChild("PlaySession");
    if (!m_Session) return;
    m_MainCamera = root->GetChild("MainCamera");
    const bool realGame = IsRealGame();

    PlayerEntity::Templates templates{LoadTemplate("VisualEffects/light_rear_player"),
                                      LoadTemplate("VisualEffects/tyre_smoke_drift"),
                                      LoadTemplate("VisualEffects/impact_1"), nullptr};
    // With no boost selected, or in a test run, templates.boost stays null.
    const BoostGameData::eBoost boost = realGame ? s_session->SelectedBoost() : BoostGameData::eBoost::none;
    switch (boost) {
        case BoostGameData::eBoost::nitrous: templates.boost = LoadTemplate("VisualEffects/boost_nitro_cont"); break;
        case BoostGameData::eBoost::shield: templates.boost = LoadTemplate("VisualEffects/boost_shield_cont"); break;
        case BoostGameData::eBoost::repellent: templates.boost = LoadTemplate("VisualEffects/boost_repel_cont"); break;
        default: break;
    }

    std::shared_ptr<Engine::SceneObject> playerNode;
    std::optional<VehicleFactory::ResultInfo> built;
    std::string_view playerPath;
    for (const std::string_view path : PLAYER_PATHS) {
        if ((playerNode = m_Session->GetChild(path))) {
            playerPath = path;
            break;
        }
    }
    if (playerNode) {
        // Cuts the folder prefix, so "Player/Lemons" looks up the model "Lemons".
        auto desc =
            CarDesc("Player", VehicleFactory::GetModelFrom(playerPath.substr(std::string_view("Player/").size())));
        desc.wheelModel = realGame ? s_session->WheelModel() : VehicleFactory::eWheelModel::Set0;
        desc.paintJob = realGame ? s_session->PaintJob() : VehicleFactory::ePaintJob::Job0;
        desc.underCarLightColor = realGame ? s_session->UnderCarLightColor() : platform::BLACK;
        desc.wantPhysicsSetup = true;
        built = CreateOrLog(desc);
    }
    // Needs both the native car and its built view. Otherwise m_Player stays empty, which the step
    // code checks for, and health is not initialised.
    if (playerNode && built) {
        auto& player = built->rootNode->Add<PlayerEntity>();
        const float topSpeed = realGame ? Controller::GetPlayerVehicleMaxSpeed(s_session->EffectiveUpgrades()[0],
                                                                               s_session->EffectiveUpgrades()[2])
                                        : TEST_MODE_TOP_SPEED;
        player.Init(playerNode, *built, topSpeed, templates, realGame ? s_session->SmokeColor() : platform::WHITE,
                    boost);
        // Looks the session up when the reset happens instead of capturing it now, so a session
        // that has ended by then is skipped.
        player.m_onResetCar = [] {
            if (IRaceStageSession* session = Session()) session->RaiseResetCar();
        };
        m_Player = &player;
        if (realGame) Controller::InitHealth(s_session->MaxHitPoints());
    }

    if (const auto blockers = m_Session->GetChild("StaticObjectController")) {
        for (int i = 0; i < blockers->ChildCount(); ++i) {
            const auto native = blockers->GetChild(i);
            // The native child's name selects the template. A blocker without one gets no view,
            // while the rest are still built.
            platform::Node* view = platform::Resources::Instantiate("BuiltTemplates/Blockers/All/" + native->Name());
            if (!view) continue;
            auto& entity = view->Add<StaticObjectEntity>();
            entity.Init(native);
            m_StaticObjectLst.emplace_back(&entity);
        }
    }
    if (const auto traffic = m_Session->GetChild("TrafficController")) m_TrafficLst = BuildTrafficViews(*traffic);
    // Test runs stop here, without scenery, pick-ups, checkpoints or engine sound.
    if (!realGame) return;

    const sSectionInfo first = Controller::GetSectionInfo(0);
    // A challenge's first load starts at the road's start, as every other race's does.
    m_SceneryPlacer = &StartScenery(*this, static_cast<eStage>(first.Stage), 0.0f);
    platform::Node* parent = GetNode().Parent();
    const auto holder = [&](const char* zName) -> platform::Node& {
        return parent ? parent->AddChild(zName) : platform::Node::Create(zName);
    };
    if (s_session->IsCollection()) {
        auto& pickUps = holder("CollectablePlacer").Add<CollectablePlacer>();
        platform::Node* car = m_Player ? &m_Player->GetNode() : nullptr;
        pickUps.Init(car, s_session->CurrentStageNumber(), s_session->ChallengeDifficulty(), [] {
            if (IRaceStageSession* session = Session()) session->RaiseCollect();
        });
        m_CollectablePlacer = &pickUps;
    }
    auto& gates = holder("CheckpointPlacer").Add<CheckpointPlacer>();
    gates.Init();
    m_CheckpointPlacer = &gates;
    if (EngineSoundManager* sound = EngineSoundManager::Instance()) {
        sound->StartSession(static_cast<int>(s_session->CarModel()));
    }
}

// Order matters: transforms are copied before NearMissPass so that distances use this step's
// positions. Views are held by reference and checked before use, since one may be gone.
void PlayStageControl::OnFixedStep() {
    if (!m_Session) InitSession();
    if (platform::Camera* camera = m_UCamera) FollowNativeCamera(camera->GetNode(), m_MainCamera.get());
    PlayerEntity* player = m_Player;
    if (player) {
        if (IsRealGame() && s_session->IsInGamePhase()) s_session->RaiseSpeed(player->Speed());
        player->CopyTransforms();
    }
    for (const auto& blocker : m_StaticObjectLst) {
        if (StaticObjectEntity* view = blocker) view->CopyTransforms();
    }
    for (const auto& traffic : m_TrafficLst) {
        if (TrafficEntity* view = traffic) view->CopyTransforms();
    }
    // Reset on each step, so a crashed or absent player, or a test run, never reads as skidding.
    m_isPlayerSkidding = false;
    if (player && !player->HasCrashed() && IsRealGame()) {
        m_isPlayerSkidding = PlayerEntity::IsSkidding();
        NearMissPass(player->GetNode(), m_TrafficLst, s_PlayerHadImpact,
                     s_session->IsInGamePhase() ? s_session.get() : nullptr);
    }
    // Cleared after the pass, so an impact counts for one step, even when the pass was skipped.
    s_PlayerHadImpact = false;
}

// Moves each car through two flags: first it comes close, then it gets away, which scores once and
// retires the car. The flags advance even without a session in its game phase; only the horn and
// the score are withheld. Positions are local, so the distance is meaningful only if player and
// traffic share a parent frame.
void PlayStageControl::NearMissPass(const platform::Node& zPlayer,
                                    const std::vector<platform::Ref<TrafficEntity>>& zTraffic, bool zHadImpact,
                                    IRaceStageSession* zInGameSession) {
    for (const auto& reference : zTraffic) {
        TrafficEntity* traffic = reference;
        if (!traffic || traffic->m_hasHadNearMiss) continue;
        const platform::Vec3 apart = traffic->GetNode().LocalPosition() - zPlayer.LocalPosition();
        // Squared length, compared below with squared limits, which avoids a square root per car.
        const float distance2 = glm::dot(apart, apart);
        // An impact retires every car that is already close, without a score. Cars not yet close
        // are left alone for this step and can still score later.
        if (zHadImpact) {
            if (traffic->m_hasGotCloseToPlayer) traffic->m_hasHadNearMiss = true;
        } else if (traffic->m_hasGotCloseToPlayer) {
            // Scored on leaving rather than on approach, because a car that has come close may
            // still be hit.
            if (distance2 > NEAR_MISS_AWAY * NEAR_MISS_AWAY) {
                if (zInGameSession) zInGameSession->RaiseNearMiss();
                traffic->m_hasHadNearMiss = true;
            }
        } else if (distance2 < NEAR_MISS_CLOSE * NEAR_MISS_CLOSE) {
            traffic->m_hasGotCloseToPlayer = true;
            if (zInGameSession) Audio::PlayHornSound();
        }
    }
}

// Uses seed 0 on an endless City road, so the seed and stage behind the menus are the same each
// time.
void FrontendStageControl::OnCreate() {
    m_UCamera = GetNode().Get<platform::Camera>();
    Controller::ClearStages(eStage_City);
    Controller::AddStageForLeftRoutes(0, eStage_City, true, ENDLESS);
    Controller::AddStageForLeftRoutes(eSegmentType_Finish);
    Controller::StartAutoTrans(Controller::eMode::Frontend);
}

void FrontendStageControl::OnFixedStep() {
    // Setup is retried until the session node appears, then runs once. Unlike in a race, the
    // camera is looked up under the session, not under the root.
    if (!m_Session) {
        const auto& root = Controller::Root();
        m_Session = root ? root->GetChild("FrontendSession") : nullptr;
        m_DbgFoundSession = m_Session != nullptr;
        if (!m_Session) return;
        m_MainCamera = m_Session->GetChild("Walker/MainCamera");
        m_DbgFoundMainCamera = m_MainCamera != nullptr;
        if (const auto traffic = m_Session->GetChild("TrafficControllerFE")) m_TrafficLst = BuildTrafficViews(*traffic);
        m_SceneryPlacer = &StartScenery(*this, static_cast<eStage>(Controller::GetSectionInfo(0).Stage), 0.0f);
    }
    if (platform::Camera* camera = m_UCamera) FollowNativeCamera(camera->GetNode(), m_MainCamera.get());
    for (const auto& traffic : m_TrafficLst) {
        if (TrafficEntity* view = traffic) view->CopyTransforms();
    }
}

}  // namespace Tessarine::Game::KVEngine
