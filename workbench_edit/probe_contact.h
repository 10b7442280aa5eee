#pragma once
// Putting a picked-up multimeter probe down with the select tool, the only
// place where probe contacts are made: the probe gives up its contacts and
// then touches the other probe, a component terminal, the loose end of a
// free wire, or nothing.

// The contact names of the two probes.
inline constexpr const char* Probe1Contact = "多用表1∧";
inline constexpr const char* Probe2Contact = "多用表1∨";

// The put-down press at (x, y); grabbedProbe is 1 or 2.
void putProbeDown(int x, int y);
