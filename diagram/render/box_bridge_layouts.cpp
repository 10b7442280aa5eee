#include "diagram/render/layout_families.h"

namespace layout {

// No kind of this family is drawn yet.
std::span<const KindLayout> boxBridgeLayouts() { return {}; }

} // namespace layout
