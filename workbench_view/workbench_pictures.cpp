/*
 * Keeps the workbench's picture handles in one process-wide map keyed by picture name, filled from
 * the embedded picture bytes and emptied by release. Loading walks every embedded picture, keeps
 * those whose names pass the workbench prefix filter and skips names already in the map, so
 * repeated loads add only what is missing. A failed load (handle 0) leaves no entry. Lookups give
 * 0 for a missing name, and componentPictureName builds the name that lookup expects from a
 * component's kind and state, turning most out-of-range states into a default picture.
 */
#include "workbench_view/workbench_pictures.h"

#include <map>

#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "platform/pictures.h"
#include "resources/pictures/embedded_pictures.h"

namespace {

// A function-local static, so the map exists before the first load whatever the start-up order;
// std::less<> lets find and count take a string_view without building a std::string.
std::map<std::string, int, std::less<>>& loaded()
{
    static std::map<std::string, int, std::less<>> pictures;
    return pictures;
}

// Pictures named with these prefixes belong to the workbench; the others
// are loaded by the windows that show them.
constexpr std::string_view workbenchPrefixes[] = {
    "source_", "switch_", "double_throw_", "lamp_", "bell_", "resistor", "rheostat", "motor_",
    "galvanometer", "dual_ammeter", "dual_voltmeter", "ammeter", "voltmeter", "multimeter",
    "diode_", "binding_post", "probe_", "fire", "meter_face_",
};

bool isWorkbenchPicture(std::string_view name)
{
    // These names start with workbench prefixes ("multimeter", "resistor") but are left to the
    // windows that show them, so they are excluded before the prefix loop.
    if (name.starts_with("multimeter_big_") || name.starts_with("multimeter_face") || name.starts_with("resistor_dial"))
        return false;
    for (std::string_view prefix : workbenchPrefixes)
        if (name.starts_with(prefix))
            return true;
    return false;
}

}  // namespace

int loadEmbeddedPicture(std::string_view name)
{
    std::span<const unsigned char> bytes = embeddedPicture(name);
    return platform::loadPicture(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void loadWorkbenchPictures()
{
    for (std::size_t i = 0; i < embeddedPictureCount(); ++i) {
        EmbeddedPicture p = embeddedPictureAt(i);
        // The count test keeps an already loaded picture, so its handle stays the same across
        // repeated loads.
        if (!isWorkbenchPicture(p.name) || loaded().count(p.name))
            continue;
        int handle = loadEmbeddedPicture(p.name);
        // Handle 0 means the load failed; no entry is stored, so a later lookup of that name also
        // gives 0.
        if (handle)
            loaded().emplace(std::string(p.name), handle);
    }
}

void releaseWorkbenchPictures()
{
    for (auto& [name, handle] : loaded())
        platform::releasePicture(handle);
    // Every handle is released before the map is emptied, so a later loadWorkbenchPictures loads
    // everything again.
    loaded().clear();
}

int workbenchPicture(std::string_view name)
{
    auto it = loaded().find(name);
    return it == loaded().end() ? 0 : it->second;
}

std::string componentPictureName(const ComponentRecord& c, int motorFrame, int bellRinging)
{
    const std::string& k = c.kind;
    if (k == kind::Source) {
        // A source sub-type outside GeneralDc..StorageCells3 has no picture; the empty name tells
        // the caller to draw nothing.
        if (c.state < GeneralDc || c.state > StorageCells3)
            return {};
        return "source_" + text::fromInt(c.state) + (c.flipped ? "_flipped" : "");
    }
    if (k == kind::Switch)
        return c.state == Closed ? "switch_1" : "switch_0";
    if (k == kind::DoubleThrow)
        return "double_throw_" + text::fromInt(c.state >= 0 && c.state <= 3 ? c.state : 0);
    if (k == kind::Lamp)
        return "lamp_" + text::fromInt(c.state >= 0 && c.state <= 5 ? c.state : 0);
    if (k == kind::Bell)
        return bellRinging ? "bell_1" : "bell_0";
    if (k == kind::Resistor)
        return "resistor";
    if (k == kind::ResistorBox)
        return "resistor_box";
    if (k == kind::Rheostat)
        return "rheostat";
    if (k == kind::Motor)
        return "motor_" + text::fromInt(motorFrame >= 1 && motorFrame <= 4 ? motorFrame : 1);
    if (k == kind::Galvanometer)
        return "galvanometer";
    if (k == kind::DualAmmeter)
        return "dual_ammeter";
    if (k == kind::DualVoltmeter)
        return "dual_voltmeter";
    if (k == kind::Ammeter)
        return "ammeter";
    if (k == kind::Voltmeter)
        return "voltmeter";
    if (k == kind::Multimeter)
        return "multimeter";
    if (k == kind::Diode) {
        // The colour is voltage rounded to the nearest whole number and must be 0, 1 or 2, else 0:
        // voltage 1.6 gives int(2.1) = 2, and voltage 2.0 with state 1 and flipped 0 gives
        // "diode_2_1_0".
        int colour = int(c.voltage + 0.5);
        if (colour < 0 || colour > 2)
            colour = 0;
        return "diode_" + text::fromInt(colour) + "_" + (c.state ? "1" : "0") + "_" + (c.flipped ? "1" : "0");
    }
    if (k == kind::BindingPost)
        return "binding_post";
    return {};
}
