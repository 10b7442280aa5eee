/*
 * Runs the main window's periodic tick. On each tick it starts or stops the looping bell sound to
 * match the bell table, advances the motor frames and asks for a workbench redraw when a frame
 * moved. Platform actions go through `timerServices()`, whose members can be swapped out.
 * `tickRunning` and `analysisRunning` keep the tick out of the work while processing events or
 * analysis could re-enter it.
 */
#include "workbench_view/motor_timer.h"

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "resources/sounds/embedded_sounds.h"
#include "platform/sound.h"
#include "platform/window.h"

int bellSoundPlaying = 0;

namespace {

// Set for the whole tick, so a tick delivered while pending events are processed returns at once.
bool tickRunning = false;


void call(const std::function<void()>& f)
{
    if (f)
        f();
}

}  // namespace

TimerServices& timerServices()
{
    // Built on the first call; any member replaced later is what every following tick calls.
    static TimerServices services{
        [] {
            std::span<const unsigned char> wav = bellSoundWav();
            platform::playLoopingSound(std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
        },
        [] { platform::stopSound(); },
        [] { platform::processPendingEvents(); },
    };
    return services;
}

bool stepMotorFrames(MotorTable& motors)
{
    bool changed = false;
    for (int i = 1; i <= motors.size(); ++i) {
        MotorRecord& m = motors[i];
        if (m.period <= 0 || m.direction == 0)
            continue;
        if (++m.tickCount < m.period)
            continue;
        m.tickCount = 0;
        int step = m.direction > 0 ? 1 : -1;
        // Frames cycle over 1 to 4. Stepping back from 1 gives ((0 - 1) % 4 + 4) % 4 + 1 = 4. The
        // added 4 undoes C++'s negative remainder.
        m.frame = ((m.frame - 1 + step) % 4 + 4) % 4 + 1;
        changed = true;
    }
    return changed;
}

void stopBellSound()
{
    call(timerServices().stopBell);
    bellSoundPlaying = 0;
}

void onMotorTimerTick()
{
    if (tickRunning || analysisRunning)
        return;
    tickRunning = true;
    call(timerServices().processPendingEvents);
    // Checked again because the events just processed may have started an analysis.
    if (!analysisRunning) {
        bool ringing = false;
        // A single ringing bell is enough. The sound is started or stopped only when that changes,
        // so the loop is not restarted every tick.
        for (int i = 1; i <= bellTable.size(); ++i)
            ringing = ringing || bellTable[i].ringing;
        if (ringing && !bellSoundPlaying) {
            call(timerServices().startBell);
            bellSoundPlaying = 1;
        } else if (!ringing && bellSoundPlaying) {
            stopBellSound();
        }
        if (stepMotorFrames(motorTable))
            redrawWorkbench(0);
    }
    tickRunning = false;
}
