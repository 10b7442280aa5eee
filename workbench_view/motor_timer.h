#pragma once
// The 100 ms timer of the main window: it keeps the bell ringing while a
// bell rings and turns the motors.
#include <functional>

#include "app/tables/records.h"

// 1 while the looping bell sound plays.
extern int bellSoundPlaying;

// The timer's tick. Does nothing while `analysisRunning` is set, and never
// runs inside itself (processing pending events may deliver another tick).
// Otherwise: lets pending events be processed, starts or stops the bell
// sound with the bells, steps the motor frames and redraws the workbench
// when a frame changed.
void onMotorTimerTick();

// Advances the motors by one tick: a turning motor (period above 0,
// direction not 0) counts its ticks and, every `period` ticks, moves one
// frame forward (clockwise) or back, 4 following 1 and 1 following 4.
// Returns true when a frame changed.
bool stepMotorFrames(MotorTable& motors);

// Stops the bell sound and clears `bellSoundPlaying` (emptying the
// workbench does so).
void stopBellSound();

// What the tick uses of the platform; tests put recorders here.
struct TimerServices {
    std::function<void()> startBell;             // plays the bell WAV in a loop
    std::function<void()> stopBell;
    std::function<void()> processPendingEvents;
};
TimerServices& timerServices();
