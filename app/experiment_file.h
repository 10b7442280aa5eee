#pragma once
// Experiment files "*.aie" on disk: the experiment text enciphered with DES
// in ECB mode. The key comes from the setting "V4.5SYMY", whose default is
// the program's built-in key, so files open on every machine while a school
// may choose a key of its own. The key is never written into a file.
#include <string>
#include <string_view>

#include "app/experiment_text.h"

inline constexpr std::string_view ExperimentKeySetting = "V4.5SYMY";
inline constexpr std::string_view BuiltInExperimentKey = "Zk!45Lab";

// The key in force: the setting when it holds a text that is not empty,
// else the built-in key.
std::string experimentKey();

std::string encipherExperimentText(std::string_view text, std::string_view key);

// Reads, deciphers and reads the text of an experiment file into `out`.
// Returns 1 on success; 0 with the whole message for the user (naming the
// file and the reason) otherwise. Changes no table.
int readExperimentFile(const std::string& path, std::string_view key, ExperimentContent& out,
                       std::string& message);

// Writes the workbench tables as an experiment file. 1 when the file is in
// place, 0 when it could not be written (an existing file is then left as
// it was).
int writeExperimentFile(const std::string& path, std::string_view key);
