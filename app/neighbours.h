#pragma once
// What the frame asks of the subsystems beside it when an experiment has
// been opened.

// Analyses the circuit on the workbench, which ends with a redraw.
void analyzeWorkbench();

// Makes the select tool current: its button on, every other tool and slot
// button off, no tool text, the standard pointer on the workbench and the
// last analysis message in the hint box.
void makeSelectToolCurrent();
