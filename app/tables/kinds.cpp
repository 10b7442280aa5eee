/*
 * Finds a kind's 1-based slot in KindCounterOrder by linear search; 0 when absent.
 */
#include "app/tables/kinds.h"

int kindCounterIndex(std::string_view kindText)
{
    for (std::size_t i = 0; i < KindCounterOrder.size(); ++i) {
        if (KindCounterOrder[i] == kindText)
            return static_cast<int>(i) + 1;
    }
    return 0;
}
