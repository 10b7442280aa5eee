// The main window's controls joined to the subsystems that own their
// behaviour: the tool box and the workbench canvas (editing), the settings
// panel; and the mirrors that copy those subsystems' control models into
// the window's controls.
#include "app/main_window_bindings.h"

#include <algorithm>

#include "app/main_window.h"
#include "app/tables/workbench_tables.h"
#include "platform/pictures.h"
#include "settings_panel/focus.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/panel_pictures.h"
#include "settings_panel/settings_panel.h"
#include "workbench_edit/press_dispatch.h"
#include "workbench_edit/tool_box.h"
#include "workbench_edit/tool_box_pictures.h"

namespace {

platform::ControlForm* find(platform::WindowForm& form, std::string_view name)
{
    auto it = std::find_if(form.controls.begin(), form.controls.end(),
                           [name](const platform::ControlForm& c) { return c.name == name; });
    return it == form.controls.end() ? nullptr : &*it;
}

template <class F>
void on(platform::WindowForm& form, std::string_view name, F bind)
{
    if (platform::ControlForm* c = find(form, name))
        bind(c->on);
}

// Pictures and pointers made once from the pictures drawn in code; they
// live until the program ends.
struct MadePictures {
    int brushPointer = 0;
    int deletePointer = 0;
    int pageDown = 0;
    int pageUp = 0;
    int colorBar = 0;
    int valuesShown = 0;
    int valuesHidden = 0;
};

MadePictures& madePictures()
{
    static MadePictures made = [] {
        MadePictures m;
        m.brushPointer = platform::makePointer(platform::addPicture(brushPointerPicture()), BrushHotSpotX, BrushHotSpotY);
        m.deletePointer =
            platform::makePointer(platform::addPicture(deletePointerPicture()), DeleteHotSpotX, DeleteHotSpotY);
        m.pageDown = platform::addPicture(pageDownTrianglePicture());
        m.pageUp = platform::addPicture(pageUpTrianglePicture());
        m.colorBar = platform::addPicture(colorBarPicture());
        m.valuesShown = platform::addPicture(valuesShownPicture());
        m.valuesHidden = platform::addPicture(valuesHiddenPicture());
        return m;
    }();
    return made;
}

int pointerOf(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Default: return platform::PointerDefault;
    case PointerShape::Cross: return platform::PointerCross;
    case PointerShape::Brush: return madePictures().brushPointer;
    case PointerShape::Delete: return madePictures().deletePointer;
    }
    return platform::PointerDefault;
}

// The last hint the tool box wrote, so that a change of another tool-box
// control does not write a stale hint over what the redraw put there.
std::string lastToolHint;

void mirrorToolBox()
{
    platform::Window w = mainWindow();
    if (!w.exists())
        return;
    const ToolBoxControls& t = toolBox();
    for (auto name : {toolbox::SelectButton, toolbox::DeleteButton, toolbox::WireButton})
        w.control(name).setChecked(t.isChecked(name));
    for (int slot = 1; slot <= 14; ++slot) {
        auto button = w.control(toolbox::SlotButtons[static_cast<std::size_t>(slot - 1)]);
        button.setChecked(t.isChecked(toolbox::SlotButtons[static_cast<std::size_t>(slot - 1)]));
        const int picture = t.slotPictures[static_cast<std::size_t>(slot)];
        button.setPicture(picture);
        // Without its picture a button shows its kind's name.
        static constexpr std::string_view shownNames[15] = {"电源", "开关", "双掷开关", "电灯", "电铃",
                                                            "电阻", "电阻箱", "变阻器", "电动机", "电流计",
                                                            "电流表", "电压表", "多用表", "二极管", "接线柱"};
        const std::string_view kindText = shownNames[slot - 1 + (t.pageLabelUp ? 1 : 0)];
        button.setText(picture == 0 ? kindText : std::string_view());
        button.setToolTip(kindText);
    }
    w.control(mainform::DisplayCanvas).setPointer(pointerOf(t.canvasPointer));
    w.control(mainform::ColorBar).setPointer(pointerOf(t.colorBarPointer));
    w.control(mainform::WireColorLabel).setBackgroundColor(t.wireColorLabel);
    w.control(mainform::PageLabel).setPicture(t.pageLabelUp ? madePictures().pageUp : madePictures().pageDown);
    if (t.hintBox != lastToolHint) {
        lastToolHint = t.hintBox;
        w.control(mainform::HintBox).setText(t.hintBox);
    }
}

void mirrorSettingsPanel()
{
    platform::Window w = mainWindow();
    if (!w.exists())
        return;
    const SettingsPanelControls& panel = settingsPanel();
    for (const auto& [name, state] : panel.controls) {
        auto c = w.control(name);
        c.setText(state.text);
        c.setEnabled(state.enabled);
        c.setTextColor(state.textColor);
    }
    const int picture = panel.answerBox == AnswerPicture::ValuesShown    ? madePictures().valuesShown
                        : panel.answerBox == AnswerPicture::ValuesHidden ? madePictures().valuesHidden
                                                                         : 0;
    w.control("问对框").setPicture(picture);
}

void abortOnMove(platform::ControlEvents& e)
{
    e.mouseMove = [](const platform::MouseEvent&) { abortWorkbenchActivity(); };
}

}  // namespace

void attachControlHandlers(platform::WindowForm& form)
{
    on(form, mainform::DisplayCanvas, [](platform::ControlEvents& e) {
        e.mouseDown = [](const platform::MouseEvent& m) {
            if (m.button == platform::LeftButton)
                onWorkbenchLeftButtonDown(m.x, m.y, m.keys);
        };
    });
    on(form, mainform::SelectTool, [](auto& e) { e.click = onSelectToolClick; });
    on(form, mainform::DeleteTool, [](auto& e) { e.click = onDeleteToolClick; });
    on(form, mainform::WireTool, [](auto& e) { e.click = onWireToolClick; });
    for (int slot = 1; slot <= 14; ++slot)
        on(form, mainform::Slots[slot - 1], [slot](auto& e) { e.click = [slot] { onComponentSlotClick(slot); }; });
    on(form, mainform::PageLabel, [](auto& e) {
        e.mouseDown = [](const platform::MouseEvent& m) {
            if (m.button == platform::LeftButton)
                onPageLabelLeftButtonDown();
        };
    });
    on(form, mainform::WireColorLabel, [](auto& e) {
        e.mouseDown = [](const platform::MouseEvent& m) {
            if (m.button == platform::LeftButton)
                onWireColorLabelLeftButtonDown();
        };
    });
    on(form, mainform::ColorBar, [](auto& e) {
        e.mouseDown = [](const platform::MouseEvent& m) {
            if (m.button == platform::LeftButton)
                onColorBarLeftButtonDown(m.x, m.y);
        };
        e.mouseMove = [](const platform::MouseEvent&) { onColorBarMouseMove(); };
    });
    on(form, "问对框", [](auto& e) { e.doubleClick = [](const platform::MouseEvent&) { onAnswerBoxDoubleClick(); }; });

    // Moving the pointer over these controls ends what the left button
    // started on the workbench.
    for (std::string_view name :
         {mainform::Toolbar, mainform::HintBox, mainform::ToolBoxTop, mainform::ToolBoxBottom, mainform::ComponentBoxTop,
          mainform::ComponentBoxBottom, mainform::SelectTool, mainform::DeleteTool, mainform::WireTool,
          std::string_view("单选框_电源"), std::string_view("单选框_开关"), std::string_view("单选框_电灯"),
          std::string_view("单选框_电阻"), std::string_view("单选框_电阻箱"), std::string_view("单选框_变阻器"),
          std::string_view("单选框_电动机"), std::string_view("单选框_电流计"), std::string_view("单选框_电流表"),
          std::string_view("单选框_电压表"), mainform::SettingsPanel, std::string_view("标签_设置"),
          std::string_view("名称标签"), std::string_view("类别标签"), std::string_view("电压标签"),
          std::string_view("额流标签"), std::string_view("额压标签"), std::string_view("触点位标签"),
          std::string_view("标签_说明"), std::string_view("元件说明标签")})
        on(form, name, abortOnMove);
    on(form, "电阻值标签", [](auto& e) {
        e.mouseUp = [](const platform::MouseEvent& m) {
            if (m.button == platform::RightButton)
                abortWorkbenchActivity();
        };
    });
    form.on.mouseMove = [](const platform::MouseEvent&) { abortWorkbenchActivity(); };
}

void installMainWindowMirrors()
{
    toolBoxObserver() = mirrorToolBox;
    settingsPanelObserver() = mirrorSettingsPanel;
    focusMover() = [](std::string_view name) { mainWindow().control(name).setFocus(); };
    lastToolHint.clear();
    platform::Window w = mainWindow();
    w.control(mainform::ColorBar).setPicture(madePictures().colorBar);
    mirrorToolBox();
    mirrorSettingsPanel();
}

void mirrorToolBoxNow()
{
    mirrorToolBox();
}
