/*
 * Checks the life of nodes and components by letting Probe write a word into a trace from each
 * hook, so that comparing the whole string fixes both the order and the number of calls.
 * SceneTest::Frame moves time on by 0.1 seconds and runs one scene frame with the update phase
 * alone. Scene loads and asynchronous requests are asked for first and complete during such a
 * frame. The tests of transforms, time and resources use the same fixture.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"
#include "platform/resources/resources.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Probe : Component {
    explicit Probe(std::string& zTrace) : trace(zTrace) {}
    void OnCreate() override { trace += "create "; }
    void OnStart() override { trace += "start "; }
    void OnDestroy() override { trace += "destroy "; }
    void OnUpdate() override {
        trace += "update ";
        if (whenUpdated) whenUpdated();
    }
    Routine Count() {
        for (;;) {
            trace += "tick ";
            co_await WaitSeconds{0.15f};
        }
    }

    std::string& trace;
    std::function<void()> whenUpdated;
};

struct SceneTest : testing::Test {
    // The body of the destructor runs before the members are destroyed, so probes that are
    // destroyed here can still write to trace.
    ~SceneTest() override { EndRun(); }

    void Frame() {
        Time::BeginFrame(0.1f);
        scene.BeginFrame();
        scene.Run(ePhase::update);
        scene.EndFrame();
    }
    // Empties the trace as well, so the next comparison covers only what happened since.
    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
    Scene& scene = Scene::Instance();
};

TEST_F(SceneTest, CreationWaitsForTheFirstActivationAndRunsOnce) {
    Node& parent = Node::Create("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Probe>(trace);
    Frame();
    EXPECT_EQ(TakeTrace(), "");

    // Switching on twice without a frame between gives one create; start and update wait for the
    // Frame.
    for (bool isActive : {true, false, true}) parent.SetActive(isActive);
    Frame();
    EXPECT_EQ(TakeTrace(), "create start update ");
}

TEST_F(SceneTest, AHookMayDestroyItsOwnNodeAndAddOthers) {
    const Ref<Probe> probe = Node::Create("Doomed").Add<Probe>(trace);
    probe->whenUpdated = [&] {
        probe->GetNode().DestroyNow();
        Node::Create("Heir").Add<Probe>(trace);
    };
    Frame();
    EXPECT_FALSE(probe);
    // The heir, made during the update, is started and updated within the same frame.
    EXPECT_EQ(TakeTrace(), "create start update destroy create start update ");
}

TEST_F(SceneTest, ARoutineRunsAtOnceThenWaitsAndDiesWithItsOwner) {
    Probe& probe = Node::Create("Owner").Add<Probe>(trace);
    probe.SetEnabled(false);
    probe.StartRoutine(probe.Count());
    // The first tick comes from StartRoutine itself. The wait of 0.15 seconds ends in the second
    // frame, at 0.2, and the next one is not over by the third. The disabled probe gets no start
    // or update, but its routine runs on.
    for (int i = 0; i < 3; ++i) Frame();
    probe.GetNode().DestroyNow();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(TakeTrace(), "create tick tick destroy ");
}

TEST_F(SceneTest, ALoadHappensBetweenFramesAndSparesPersistentNodes) {
    scene.Register("Stage", [](Node& zRoot) { zRoot.AddChild("Lights").AddChild("Sun"); });
    scene.AddLoadListener([&](const std::string& zName) { trace += zName; });
    const Ref<Node> kept = Node::Create("Kept");
    kept->KeepAcrossSceneLoads();

    scene.Load("Stage");
    EXPECT_FALSE(scene.Find("Sun"));
    Frame();
    const Ref<Node> firstSun = scene.Find("/Lights/Sun");
    ASSERT_TRUE(firstSun);

    // Loading by number gives the same scene again, yet its nodes are new, so the reference to the
    // first sun goes empty.
    scene.Load(0);
    Frame();
    EXPECT_FALSE(firstSun);
    EXPECT_TRUE(kept);
    EXPECT_EQ(trace, "StageStage");
}

TEST_F(SceneTest, AChildFollowsItsParentsTransform) {
    Node& parent = Node::Create("Parent");
    Node& child = parent.AddChild("Child");
    child.SetPosition({0, 0, 2});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 2));
    parent.SetLocalRotation(EulerDegrees({0, 90, 0}));
    parent.SetLocalPosition({1, 0, 0});
    // Keeps the place in the world: the quarter turn takes (0, 0, 2) to (2, 0, 0), and the
    // parent's offset makes it (3, 0, 0).
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
}

TEST_F(SceneTest, FixedStepsFollowScaledTimeAndStopCatchingUpAtTheClamp) {
    EXPECT_EQ(Time::BeginFrame(1.0f / 60.0f), 1);
    // Five seconds are cut to LONGEST_FRAME, which limits the fixed steps to be caught up.
    EXPECT_LE(Time::BeginFrame(5.0f), 6);
    EXPECT_EQ(Time::Delta(), Time::LONGEST_FRAME);
    Time::SetScale(0.0f);
    EXPECT_EQ(Time::BeginFrame(0.05f), 0);
}

TEST_F(SceneTest, ResourcesComeByPathByFolderAndOnALaterFrame) {
    for (std::string path : {"Cars/b", "Cars/a", "Cars/Old/c"}) {
        // The path is captured by value, because the loader can run after the loop variable is
        // gone.
        Resources::Add<std::string>(path, [path] { return std::make_shared<std::string>(path); });
    }
    // Sorted although b was added first, and without the entry of the subfolder.
    EXPECT_THAT(Resources::List<std::string>("Cars"), ElementsAre("Cars/a", "Cars/b"));
    EXPECT_FALSE(Resources::Load<std::string>("Cars/z"));

    const auto request = Resources::LoadAsync<std::string>("Cars/a");
    EXPECT_FALSE(request.IsDone());
    Frame();
    EXPECT_EQ(*request.Asset(), "Cars/a");
}

}  // namespace
}  // namespace platform
