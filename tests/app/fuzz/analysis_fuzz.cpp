// libFuzzer target over experiments the reader accepts: opening one and
// analysing it must give finite readings (no "inf" or "nan" in the hint or
// the meter readings), end with exactly one redraw after the analysis, give
// the same readings when analysed a second time, and leave a bench that
// saves into a text the reader accepts again.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/analyze.h"
#include "app/experiment_text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The hint and the readings show labels, which may spell anything; with
// the labels made plain first, an "inf" or "nan" in them is a number.
bool showsOnlyFiniteNumbers(std::string text)
{
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

struct Readings {
    std::vector<double> values;
    std::vector<int> states;
    std::string meters;
    bool operator==(const Readings&) const = default;
};

Readings readings()
{
    Readings r;
    for (const ComponentRecord& c : componentTable) {
        for (double v : {c.measuredCurrent, c.measuredVoltage, c.measuredResistance}) {
            require(std::isfinite(v));
            r.values.push_back(v);
        }
        r.states.push_back(c.state);
        r.states.push_back(c.inSolvedCircuit);
    }
    r.meters = meterReadingsText();
    return r;
}

// Numbers that sit at the edges of what a file or the analysis can hold.
constexpr const char* EdgeNumbers[] = {
    "0", "-0", "1e-7", "1.0000001e-7", "2e-7", "9e-7", "5e-324", "1e-300", "0.9999999", "1", "4.0000001",
    "9999.9", "1e6", "1e9", "1000000001", "1e10", "91929394959", "1e200", "1e300", "1.7976931348623157e308",
    "-1", "-1e9", "1000000", "-1000000", "1000001", "2147483647", "20000",
};

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '-' || c == '+';
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Half the time one number of the text becomes an edge value or a random
// magnitude, which keeps the text an experiment the reader accepts far more
// often than byte-wise mutation does; otherwise libFuzzer mutates as usual.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::mt19937 random(seed);
    if (random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every number of the text, and apart the electrical values of the
    // component lines (fields 8 to 12 of 21), which matter most.
    std::vector<std::pair<std::size_t, std::size_t>> numbers, values;  // start, length
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        const bool componentLine = std::count(text.begin() + static_cast<std::ptrdiff_t>(lineStart),
                                              text.begin() + static_cast<std::ptrdiff_t>(lineEnd), '\t') == 20;
        int field = 0;
        for (std::size_t i = lineStart; i < lineEnd;) {
            if (text[i] == '\t') {
                ++field;
                ++i;
                continue;
            }
            if (!isNumberCharacter(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < lineEnd && isNumberCharacter(text[end]))
                ++end;
            numbers.emplace_back(i, end - i);
            if (componentLine && field >= 7 && field <= 11)
                values.emplace_back(i, end - i);
            i = end;
        }
        lineStart = lineEnd + 1;
    }
    if (numbers.empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    const auto& from = !values.empty() && random() % 4 != 0 ? values : numbers;
    const auto [start, length] = from[random() % from.size()];
    std::string replacement;
    if (random() % 2 == 0) {
        replacement = EdgeNumbers[random() % std::size(EdgeNumbers)];
    } else {
        char buffer[64];
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 640) - 320.0);
        std::snprintf(buffer, sizeof buffer, "%.*g", 1 + static_cast<int>(random() % 17),
                      (random() % 2 ? 1.0 : -1.0) * magnitude * (1.0 + (random() % 1000) / 1000.0));
        replacement = buffer;
    }
    const std::string mutated = text.substr(0, start) + replacement + text.substr(start + length);
    if (mutated.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    resetProgramTables();
    ExperimentContent content;
    std::string message;
    if (!readExperimentText(text, content, message))
        return 0;  // refusals are the reader fuzzer's concern
    for (ComponentRecord& c : content.components)
        c.label = "元件";
    installExperiment(content);

    std::vector<int> redraws;
    upcalls().redrawWorkbench = [&](int afterAnalysis) { redraws.push_back(afterAnalysis); };
    analyzeCircuit();
    require(redraws == std::vector<int>{1});
    require(analysisRunning == 0);
    const Readings first = readings();
    require(showsOnlyFiniteNumbers(hintText));
    require(showsOnlyFiniteNumbers(first.meters));

    ExperimentContent saved;
    require(readExperimentText(buildExperimentText(), saved, message) == 1);

    analyzeCircuit();
    require(redraws == (std::vector<int>{1, 1}));
    require(readings() == first);
    require(showsOnlyFiniteNumbers(hintText));
    upcalls() = Upcalls{};
    return 0;
}
