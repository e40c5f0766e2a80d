/*
 * Checks the small helpers of the core layer: the server time estimate, error logging,
 * conversions, node paths and view creation, random channels, blends and value types. The server
 * time tests share a fixture that swaps in a simulated clock, while the others stand alone. Tests
 * that expect an error capture it with a test::ErrorLog declared before the call. Tests that
 * create nodes or draw from random channels finish with platform::EndRun.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/framework/core/blend_value.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/random_gen.h"
#include "game/framework/core/utils.h"
#include "game/framework/core/value_types.h"
#include "platform/core/run_scope.h"
#include "support/test_support.h"

namespace Tessarine {
namespace {

using namespace std::chrono_literals;

// The clock and the stored server offset are both process-wide, so the destructor must undo both
// or they would leak into the next test. The simulated clock moves when Advance is called, which
// lets the tests compare exact milliseconds.
struct ServerClockTest : testing::Test {
    ServerClockTest() { platform::Clock::Simulate(platform::DateTime{} + 1'700'000'000'000ms, 2h); }
    ~ServerClockTest() override {
        Utils::ResetServerTime();
        platform::Clock::UseSystemClock();
    }
};

TEST_F(ServerClockTest, EstimateKeepsTheMeasuredOffsetAsTheDeviceClockRuns) {
    const int64_t device = platform::Clock::UtcMilliseconds();
    Utils::StoreServerTimeDifference(device + 5'000);
    platform::Clock::Advance(90s);
    // The measured offset of 5,000 ms stays fixed while the device clock runs 90,000 ms, which
    // gives device + 95,000.
    EXPECT_EQ(Utils::GetEstimatedServerTimeTicksNow(), device + 95'000);
    EXPECT_EQ(Utils::GetLocalDateTimeNow(), platform::Clock::LocalNow());
}

TEST_F(ServerClockTest, ServerTimeZeroCountsUpFromTheEpoch) {
    // Zero counts as a real measurement, not as "nothing stored". The offset becomes minus the
    // device time, so 3 s later the estimate is 3,000.
    Utils::StoreServerTimeDifference(0);
    platform::Clock::Advance(3s);
    EXPECT_EQ(Utils::GetEstimatedServerTimeTicksNow(), 3'000);
}

// Depends on the offset being unset: one left by an earlier test would change the result and keep
// the line from being logged.
TEST_F(ServerClockTest, AskingTooEarlyIsLoggedAndGivesTheDeviceClock) {
    test::ErrorLog errors;
    EXPECT_EQ(Utils::GetEstimatedServerTimeTicksNow(), platform::Clock::UtcMilliseconds());
    EXPECT_THAT(errors.Lines(), testing::ElementsAre("GetEstimatedServerTimeTicksNow called too early."));
}

TEST(ConsoleOutTest, EachErrorIsLoggedAndCounted) {
    test::ErrorLog errors;
    // The counter is shared by the whole process, so the test compares the growth and not an
    // absolute count.
    const int before = ConsoleOut::LogErrorCount;
    ConsoleOut::LogError("No stage {}", 42);
    ConsoleOut::LogError("plain");
    EXPECT_EQ(ConsoleOut::LogErrorCount, before + 2);
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("No stage 42"), testing::HasSubstr("plain")));
}

TEST(UtilsTest, JavaScriptTimeTruncatesToMilliseconds) {
    // This span is shorter than a millisecond, so nothing of it is left.
    EXPECT_EQ(Utils::GetJavaScriptTimeFromDateTime(platform::DateTime{} + platform::TimeSpan(9'000)), 0);
    EXPECT_EQ(Utils::GetJavaScriptTimeFromDateTime(platform::DateTime{} + 1s), 1'000);
    // A time before the epoch must survive the round trip with its sign and last digit.
    EXPECT_EQ(Utils::GetJavaScriptTimeFromDateTime(Utils::GetDateTimeFromJavaScriptTime(-1'234)), -1'234);
}

TEST(UtilsTest, NumbersAndDistances) {
    EXPECT_EQ(Extensions::ToNumberString(1'234'567), "1,234,567");
    EXPECT_EQ(Extensions::ToNumberString(999), "999");
    EXPECT_EQ(Extensions::ToNumberString(-1'000), "-1,000");
    EXPECT_EQ(Extensions::ToNumberString(0), "0");
    // The expected 328.0 fixes the factor at 3.28; the finer 3.28084 would give 328.084 and fail.
    EXPECT_FLOAT_EQ(Utils::ConvertMetersToFeet(100.0f), 328.0f);
}

TEST(UtilsTest, ParentingStringAndRoot) {
    platform::Node& top = platform::Node::Create("Top");
    platform::Node& leaf = top.AddChild("Middle").AddChild("Leaf");
    EXPECT_EQ(Utils::GetParentingString(leaf), "Top->Middle->Leaf");
    // Compares addresses, since a node with the same name would not prove that the root was found.
    EXPECT_EQ(&Utils::GetRootParent(leaf), &top);
    platform::EndRun();
}

// Empty on purpose: it is just a type for the view lookup to find or miss.
struct RowView final : platform::Component {};

TEST(UtilsTest, AnInstancesViewIsHandedBackAndOneWithoutItIsLoggedAndGone) {
    test::ErrorLog errors;
    platform::Node& list = platform::Node::Create("List");
    const platform::Template row = [](platform::Node& zRow) {
        // The template moves its own node, so the zero position expected later proves that the
        // instance was reset to identity.
        zRow.SetLocalPosition(platform::Vec3(5.0f));
        zRow.Add<RowView>();
    };
    const platform::Template bare = [](platform::Node& zRow) { zRow.SetLocalScale(platform::Vec3(2.0f)); };

    RowView* view = Utils::InstantiateViewAtIdentity<RowView>(row, "Row", &list);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetNode().Parent(), &list);
    EXPECT_EQ(view->GetNode().LocalPosition(), platform::Vec3(0.0f));
    EXPECT_TRUE(errors.Lines().empty());

    EXPECT_EQ(Utils::InstantiateViewAtIdentity<RowView>(bare, "Bare", &list), nullptr);
    // Still one child, so the node built from the bare template did not stay behind under the
    // list.
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("Bare")));
    platform::EndRun();
}

TEST(RandomGenTest, ChannelsRepeatWhateverOthersDraw) {
    RandomChannel& scenery = RandomGen::GetChannel("scenery");
    RandomChannel& collectable = RandomGen::GetChannel("collectable");
    scenery.SetSeed(7);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(scenery.Range(0.0f, 1.0f));

    scenery.SetSeed(7);
    std::vector<float> again;
    for (int i = 0; i < 5; ++i) {
        // Draws from another channel and from the shared generator in between. If the channels had
        // common state, the second sequence would drift away from the first.
        collectable.Range(0, 100);
        platform::Random::Shared().Next();
        again.push_back(scenery.Range(0.0f, 1.0f));
    }
    EXPECT_EQ(first, again);
    EXPECT_EQ(&RandomGen::GetChannel("scenery"), &scenery);

    std::set<int> seen;
    // The upper bound of the integer Range is exclusive, so 3 must not appear. With 200 draws,
    // missing one of the three values is practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(scenery.Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    platform::EndRun();
}

TEST(BlendValueTest, EasesAtItsRateAndLandsExactly) {
    // The last two arguments are the falling and rising rates per second: 0.1 s at 6 gives 0.6,
    // and the next step would reach 1.2 but stops at exactly 1.0.
    BlendValue value(0.0f, 1.0f, -6.0f, 6.0f);
    value.UpdateByTime(0.1f);
    EXPECT_FLOAT_EQ(value.Value(), 0.6f);
    EXPECT_FALSE(value.IsAtTarget());
    value.UpdateByTime(0.1f);
    EXPECT_TRUE(value.IsAtTarget());
    EXPECT_EQ(value.Value(), 1.0f);

    value.SetTarget(0.0f);
    // Unclamped, 5 s at -6 would overshoot to -29.
    value.UpdateByTime(5.0f);
    EXPECT_EQ(value.Value(), 0.0f);
}

TEST(ValueTypesTest, MatrixKeepsRowsAndColumns) {
    platform::Mat4 engine{};
    engine[3][0] = 7.0f;  // column 3, row 0: a translation along x
    const auto core = Core::Matrix4x4::From(engine);
    // M14 names row 1, column 4 counting from one, and At(0, 3) is the same cell counting from
    // zero. A transposed copy would put the 7 in M41.
    EXPECT_EQ(core.M14, 7.0f);
    EXPECT_EQ(core.At(0, 3), 7.0f);
    EXPECT_EQ(core.M41, 0.0f);
}

TEST(ValueTypesTest, RectAndColourText) {
    Core::Rect bounds;
    bounds.Init();
    bounds.ExpandBy({2.0f, -3.0f});
    // After Init the first point becomes both corners. A rectangle that started at the origin
    // would instead give (0, -3) and (2, 0).
    EXPECT_EQ(bounds.min, (Core::Vector2{2.0f, -3.0f}));
    EXPECT_EQ(bounds.max, (Core::Vector2{2.0f, -3.0f}));
    EXPECT_EQ((Core::Color{1.0f, 0.5f, 0.0f, 1.0f}.ToString()), "RGBA(1.000, 0.500, 0.000, 1.000)");
}

}  // namespace
}  // namespace Tessarine
