#pragma once
// What a component or wire read from an experiment file may hold. The
// program itself never writes anything else, so a value outside these
// ranges means a damaged or foreign file, and the file is refused.
#include <string>
#include <string_view>

#include "app/experiment_text.h"

// The running number in a component's name as its kind names components
// ("电灯3" of kind "电灯" gives 3, "理想电流表2" of kind "单流表" gives 2);
// 0 when the name does not have that form.
int componentNameNumber(std::string_view kind, std::string_view name);

// 1-based position in kindCounters of the counter that numbers components
// of this kind (single-range meters share the counters of the dual-range
// ones, since converting a meter keeps its number); 0 for no kind.
int counterIndexOfKind(std::string_view kind);

// Whether a text is a terminal of a component of this kind (the name plus
// one of the kind's terminal suffixes).
bool isTerminalOfKind(std::string_view kind, std::string_view componentName, std::string_view terminal);

// The first problem of the content as a message for the user, or "" when
// every value is within its range.
std::string checkExperimentContent(const ExperimentContent& content);
