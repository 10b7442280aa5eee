/*
 * Hands the loaded main window's controls to the subsystems that serve them. Its second function
 * fills the slot buttons from the kind tables, which must already be loaded.
 */
#include "app/main_window_bindings.h"

#include "app/main_window.h"
#include "app/tables/workbench_tables.h"
#include "settings_panel/panel_window.h"
#include "workbench_edit/edit_state.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/tool_box_window.h"
#include "workbench_view/workbench_redraw.h"

void bindMainWindow(platform::Window w)
{
    bindToolBox(w);
    bindSettingsPanel(w);
    registerWorkbenchCanvases(w.canvas(mainform::BackCanvas), w.canvas(mainform::DisplayCanvas));
    // The callback looks the main window up by name on each call instead of keeping w.
    registerHintBox([](const std::string& text) { mainWindow().control(mainform::HintBox).setText(text); });
}

void showComponentBoxPictures(platform::Window w)
{
    ToolBoxControls& t = toolBox();
    for (int slot = 1; slot <= 14; ++slot) {
        // Slot s reads entry s + kindPageOffset; for example, slot 3 with offset 0 reads entry 3.
        // An entry outside either table gives picture 0 or an empty tooltip. slotPictures is
        // indexed 1 to 14, like the slots.
        const int entry = slot + kindPageOffset;
        const int picture = kindButtonPictures.valid(entry) ? kindButtonPictures[entry] : 0;
        t.slotPictures[static_cast<std::size_t>(slot)] = picture;
        auto button = w.control(mainform::Slots[slot - 1]);
        button.setPicture(picture);
        button.setToolTip(kindNames.valid(entry) ? std::string_view(kindNames[entry]) : std::string_view());
    }
}
