#pragma once
// The analysis entry points the instrument windows call. Declared weak so
// that the view builds and its tests run on their own; the program links
// the analysis, which provides them.
#include <string>

void analyzeCircuit() __attribute__((weak));

inline void runAnalysis()
{
    if (analyzeCircuit)
        analyzeCircuit();
}
