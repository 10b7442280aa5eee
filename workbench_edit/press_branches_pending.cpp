// The wire, delete, dye and select presses are not built yet; until they
// are, a press with these tools only records the press. Whoever builds one
// removes its line here.
#include "workbench_edit/press_branches.h"

void wireToolPress(int, int) {}
void deletePress(int, int) {}
void dyePress(int, int) {}
void selectPress(int, int) {}
