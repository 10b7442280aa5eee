// libFuzzer target: any bytes given to the experiment reader must either be
// refused with a message and leave the workbench as it was, or be read as a
// workbench that saves and reads back unchanged. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/experiment_text.h"
#include "app/tables/workbench_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    resetProgramTables();
    ExperimentContent before{componentTable, wireTable, freeWireTable};

    std::string message;
    ExperimentContent content;
    if (!readExperimentText(text, content, message)) {
        if (message.empty())
            std::abort();  // a refusal always says why
        if (parseExperimentText(text, message) != 0)
            std::abort();
        if (!(ExperimentContent{componentTable, wireTable, freeWireTable} == before))
            std::abort();
        return 0;
    }
    ExperimentContent again;
    if (!readExperimentText(buildExperimentText(content), again, message) || !(again == content))
        std::abort();
    installExperiment(content);
    if (!(buildExperimentText() == buildExperimentText(content)))
        std::abort();
    return 0;
}
