// Writes valid experiment texts into a folder, as the fuzzer's starting
// corpus: mutating a real file reaches far deeper than random bytes.
#include <cstdio>
#include <fstream>
#include <string>

#include "app/experiment_text.h"
#include "app/experiment_fixtures.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    for (int step : {0, 3, 7, 20}) {
        std::ofstream out(folder + "/seed" + std::to_string(step) + ".txt", std::ios::binary);
        out << buildExperimentText(fixtures::everyKindWorkbench(step));
        if (!out)
            return 1;
    }
    // The analysis fuzzer starts from circuits the reader accepts.
    for (int variant = 0; variant < 6; ++variant) {
        const std::string text = buildExperimentText(fixtures::closedCircuit(variant));
        ExperimentContent read;
        std::string message;
        if (!readExperimentText(text, read, message)) {
            std::fprintf(stderr, "circuit %d is refused: %s\n", variant, message.c_str());
            return 1;
        }
        std::ofstream out(folder + "/circuit" + std::to_string(variant) + ".txt", std::ios::binary);
        out << text;
        if (!out)
            return 1;
    }
    std::ofstream empty(folder + "/empty.txt", std::ios::binary);
    empty << buildExperimentText(ExperimentContent{});
    return empty ? 0 : 1;
}
