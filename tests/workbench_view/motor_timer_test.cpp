// The 100 ms timer: motor frames by period and direction, the bell sound
// started and stopped with the bells, nothing during an analysis, no tick
// inside a tick.
#include "view_fixture.h"
#include "workbench_view/motor_timer.h"

namespace {

class MotorTimerTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // bellSoundPlaying is state that outlives a test, so it is cleared both before and after
        // each one.
        bellSoundPlaying = 0;
        // Start and stop requests are recorded as words in order, and the pending-events hook is
        // left empty here.
        timerServices() = {[this] { sound.push_back("start"); }, [this] { sound.push_back("stop"); }, {}};
    }
    void TearDown() override
    {
        bellSoundPlaying = 0;
        ViewTest::TearDown();
    }
    static MotorRecord motor(int frame, int direction, int period, int tickCount = 0)
    {
        // tickCount counts the ticks made towards the motor's next frame step.
        MotorRecord m;
        m.name = "电动机1";
        m.frame = frame;
        m.direction = direction;
        m.period = period;
        m.tickCount = tickCount;
        return m;
    }
    std::vector<std::string> sound;
};

TEST_F(MotorTimerTest, FramesStepEveryPeriodTicksInTheMotorsDirection)
{
    struct Case {
        MotorRecord before;
        int ticks;
        int frame, tickCount, changes;
    } cases[] = {
        {motor(1, 1, 1), 1, 2, 0, 1},
        {motor(4, 1, 1), 1, 1, 0, 1},    // 4 wraps to 1
        {motor(1, -1, 1), 1, 4, 0, 1},   // backwards 1 wraps to 4
        {motor(1, 1, 3), 2, 1, 2, 0},    // medium: not yet
        {motor(1, 1, 3), 3, 2, 0, 1},
        {motor(2, -1, 6), 12, 4, 0, 2},  // slow, two frames back
        {motor(3, 0, 3), 10, 3, 0, 0},   // no direction: still
        {motor(3, 1, 0), 10, 3, 0, 0},   // stopped
        {motor(1, 1, 1), 5, 2, 0, 5},
    };
    // Each tick increments tickCount. When it reaches the period, the frame moves one step in the
    // motor's direction, wrapping between 1 and 4, and tickCount returns to 0. stepMotorFrames
    // returns how many frames changed. A zero direction or period leaves both frame and count
    // untouched, and period 6 over 12 ticks moves frame 2 back to 1 and then to 4.
    for (const Case& c : cases) {
        MotorTable table;
        table.append(c.before);
        int changes = 0;
        for (int t = 0; t < c.ticks; ++t)
            changes += stepMotorFrames(table);
        EXPECT_EQ(table[1].frame, c.frame) << c.before.frame << " " << c.before.direction << " " << c.before.period;
        EXPECT_EQ(table[1].tickCount, c.tickCount);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(MotorTimerTest, ATickRedrawsOnlyWhenAFrameChanged)
{
    motorTable.append(motor(1, 1, 3));
    // With period 3 the first two ticks change no frame and cause no redraw. The third steps to
    // frame 2 and redraws with 0, which is not an analysis.
    onMotorTimerTick();
    onMotorTimerTick();
    EXPECT_TRUE(redraws.empty());
    onMotorTimerTick();
    EXPECT_EQ(redraws, std::vector<int>{0});
    EXPECT_EQ(motorTable[1].frame, 2);
}

TEST_F(MotorTimerTest, BellSoundFollowsTheBells)
{
    BellRecord quiet{"电铃1", 0}, ringing{"电铃2", 1};
    // Both bells start quiet, and each step sets their ringing flags before it ticks.
    bellTable.append(quiet);
    bellTable.append(quiet);
    struct Step {
        int ring1, ring2;
        int playing;
        std::vector<std::string> sound;
    } steps[] = {
        {0, 0, 0, {}},
        {0, 1, 1, {"start"}},
        {1, 1, 1, {"start"}},  // already playing: not started again
        {1, 0, 1, {"start"}},
        {0, 0, 0, {"start", "stop"}},
        {0, 0, 0, {"start", "stop"}},
        {1, 0, 1, {"start", "stop", "start"}},
    };
    // The sound starts when any bell rings and it is not already playing, and it stops once no
    // bell rings. Further quiet ticks add no second stop.
    for (const Step& s : steps) {
        bellTable[1].ringing = s.ring1;
        bellTable[2].ringing = s.ring2;
        onMotorTimerTick();
        EXPECT_EQ(bellSoundPlaying, s.playing);
        EXPECT_EQ(sound, s.sound);
    }
    // stopBellSound stops the sound directly and clears the playing flag.
    stopBellSound();
    EXPECT_EQ(bellSoundPlaying, 0);
    EXPECT_EQ(sound.back(), "stop");
}

TEST_F(MotorTimerTest, NothingHappensWhileAnAnalysisRuns)
{
    motorTable.append(motor(1, 1, 1));
    bellTable.append(BellRecord{"电铃1", 1});
    // While analysisRunning is set, a tick neither steps the motors, touches the sound nor
    // redraws. The first tick after it is cleared does all of these.
    analysisRunning = 1;
    onMotorTimerTick();
    EXPECT_EQ(motorTable[1].frame, 1);
    EXPECT_TRUE(sound.empty());
    EXPECT_TRUE(redraws.empty());
    analysisRunning = 0;
    onMotorTimerTick();
    EXPECT_EQ(motorTable[1].frame, 2);
    EXPECT_EQ(sound, std::vector<std::string>{"start"});
}

TEST_F(MotorTimerTest, ATickDeliveredWhilePendingEventsRunIsSkipped)
{
    motorTable.append(motor(1, 1, 1));
    int nested = 0;
    // The hook re-enters the tick handler, as an event loop can. The inner tick must be dropped,
    // so the motor steps once and only one redraw happens.
    timerServices().processPendingEvents = [&] {
        ++nested;
        onMotorTimerTick();  // the event loop delivers the next tick
    };
    onMotorTimerTick();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(motorTable[1].frame, 2);  // stepped once, not twice
    EXPECT_EQ(redraws.size(), 1u);
}

}  // namespace
