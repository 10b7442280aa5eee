#pragma once
// The layouts of the formula kinds, one table per family. The renderer looks
// a kind up in these tables; a kind that no table holds has no layout yet and
// its element draws nothing. Each family lives in its own source file.
#include <span>
#include <string_view>

#include "diagram/render/layout.h"

namespace layout {

struct KindLayout {
    std::string_view kind;
    LayoutBuilder build;
};

// "*" the virtual source; "-" "|" "#" "@" "&".
std::span<const KindLayout> genericLayouts();
// "α" "ε" "γ" "ζ" "β" "☆" "△" "◇" "★" "▲" "◆" "≮" "∪" "∝" "≌" "≯" "∩" "∞" "∽".
std::span<const KindLayout> attachmentLayouts();
// "θ" "μ" "ν" "σ" "ι" "ξ" "τ" "η" "λ" "ρ" "κ" "π" "ο" "υ" and the stacked
// "а" "б" "в" "г" "д" "е".
std::span<const KindLayout> greekLayouts();
// The joined-post and stub kinds "≡" "\" "/" "∴" "∵" "$" "!" "^" "~", the
// across-post kinds "┾" "╆" "┿" "╁" "╉" "╀" "╂" and "〓".
std::span<const KindLayout> postLayouts();
// The staircase, top-strip and raised-member kinds "ё" ... "ы".
std::span<const KindLayout> cyrillicLayouts();
// Member i below, and both members in one row: "ь" ... "ㄑ".
std::span<const KindLayout> memberBelowLayouts();
// "ㄕ" ... "ㄏ", "ㄒ" ... "ω" and the box kinds "└" ... "┖".
std::span<const KindLayout> bopomofoLayouts();
// The box pair kinds "┎" ... "┪".
std::span<const KindLayout> boxLayouts();
// The box pair kinds "┢" ... "┽".
std::span<const KindLayout> boxBridgeLayouts();

} // namespace layout

namespace layout {

// The kind characters in the order a formula is searched for its kind.
std::span<const std::string_view> formulaKindOrder();
// The first kind character of that order found in the formula (on whole
// characters), or empty.
std::string_view formulaKind(std::string_view formula);
// The layout of a kind, or nullptr while the program has none for it.
LayoutBuilder layoutOf(std::string_view kind);
bool canDrawKind(std::string_view kind);

// What the layout of a virtual component reads, made exactly as the
// renderer makes it for `element` drawn into a box of the given size.
LayoutInput layoutInputFor(const VirtualComponent& record, std::string_view element,
                           const VirtualComponentTable& virtualComponents, double boxWidth, double boxHeight,
                           int thirdLeadDown, std::string_view sideMarker, int sourceDirection = 0,
                           int sourceSubtype = 0, int sourceFlipped = 0);

} // namespace layout
