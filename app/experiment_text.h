#pragma once
// The text inside an experiment file "*.aie": the whole workbench (the
// component table, the wire table with the multimeter's probe contacts, and
// the free-wire table) as lines of tab-separated fields. docs/app.md
// describes the format. The text is enciphered before it is written
// (experiment_file.h).
#include <string>
#include <string_view>

#include "app/tables/limits.h"
#include "app/tables/records.h"

// The workbench as an experiment file stores it.
struct ExperimentContent {
    ComponentTable components;
    WireTable wires;
    WireTable freeWires;
    friend bool operator==(const ExperimentContent&, const ExperimentContent&) = default;
};

inline constexpr int ExperimentFormatVersion = 1;


// The text of the given content / of the workbench tables.
std::string buildExperimentText(const ExperimentContent& content);
std::string buildExperimentText();

// Reads a text into `out` (replaced as a whole) and checks every value
// (experiment_check.h) against the limits of the workbench
// (app/tables/limits.h); a count beyond them is refused before anything is
// allocated for it. Returns 1 when the text is a valid experiment,
// 0 otherwise with a message for the user in `message`; `out` then holds
// whatever was read before the problem.
int readExperimentText(std::string_view text, ExperimentContent& out, std::string& message);

// Reads a text and, only when it is valid, makes it the workbench: the
// component, wire and free-wire tables are replaced and what they imply is
// rebuilt (installExperiment). Returns 1 on success; on failure returns 0
// with the message and leaves every table and flag as it was.
int parseExperimentText(std::string_view text, std::string& message);

// Makes the content the workbench and rebuilds from it: the motor and bell
// records, sourceEmf, sourceInternalResistance, sourceSubtype,
// sourceFlipped, multimeterIndex, every labelIsAscii and kindCounters.
// The content must have passed the checks of readExperimentText.
void installExperiment(ExperimentContent content);
