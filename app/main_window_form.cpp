// The main window's form: every control under its Chinese name at its
// place for the form's size (client 842 x 621); onMainWindowResized lays
// them out again for every other size.
#include "app/main_window.h"

#include "app/main_window_layout.h"
#include "workbench_view/motor_timer.h"

namespace {

using platform::ControlForm;
using platform::ControlKind;
using platform::MenuForm;

// Every control passes through platform::controlForm. Text and container stay empty unless given,
// and only the settings panel's controls name a container.
ControlForm control(ControlKind kind, std::string_view name, int left, int top, int width, int height,
                    std::string_view text = {}, std::string_view container = {})
{
    return platform::controlForm(kind, name, left, top, width, height, text, container);
}

ControlForm label(std::string_view name, int left, int top, int width, int height, std::string_view text,
                  std::string_view container = {})
{
    return control(ControlKind::Label, name, left, top, width, height, text, container);
}

// The tool box and the component box: one group of radio buttons.
void addToolAndComponentBoxes(std::vector<ControlForm>& controls)
{
    using namespace layout;
    // With Top 64 and LeftColumnWidth 112, the caption stands at (2, 64) and is 108 wide, leaving
    // 2 pixels at each side of the column.
    auto caption = label(mainform::ToolBoxTop, 2, Top, LeftColumnWidth - 4, 20, "工具箱");
    caption.backgroundColor = BoxCaptionColor;
    caption.textColor = platform::White;
    caption.bold = true;
    controls.push_back(caption);
    const std::pair<std::string_view, const char*> tools[] = {
        {mainform::SelectTool, "选择"}, {mainform::DeleteTool, "删除"}, {mainform::WireTool, "导线"}};
    // The tool buttons step by 28 (height 26 plus a 2-pixel gap), standing at 86, 114 and 142, so
    // top is 170 after the loop.
    int top = ToolButtonsTop;
    for (const auto& [name, text] : tools) {
        auto button = control(ControlKind::RadioButton, name, 4, top, LeftColumnWidth - 8, ToolButtonHeight, text);
        button.graphical = true;
        // Tools and slots share one group, so checking any button unchecks every other one, tool
        // or component.
        button.group = std::string(ToolGroup);
        controls.push_back(button);
        top += ToolButtonHeight + 2;
    }
    // The 4-high colour strip sits right under the last tool button, at 170.
    auto color = label(mainform::WireColorLabel, 4, top, LeftColumnWidth - 8, 4, "");
    color.backgroundColor = 0;  // black wires at start-up
    controls.push_back(color);
    // The tool box's bottom edge lies 2 pixels lower, at 176.
    controls.push_back(label(mainform::ToolBoxBottom, 2, top + 6, LeftColumnWidth - 4, 4, ""));

    auto boxCaption = label(mainform::ComponentBoxTop, 2, ComponentBoxTop, LeftColumnWidth - 4, 20, "元件箱");
    boxCaption.backgroundColor = BoxCaptionColor;
    boxCaption.textColor = platform::White;
    boxCaption.bold = true;
    controls.push_back(boxCaption);
    // slotLeft alternates between 4 and 58, and slotTop steps by 42 from 204. So slots 0 and 1
    // share the row at 204, and slot 13 stands at (58, 456).
    for (int slot = 0; slot < 14; ++slot) {
        auto button = control(ControlKind::RadioButton, mainform::Slots[slot], slotLeft(slot), slotTop(slot),
                              SlotWidth, SlotHeight);
        button.graphical = true;
        button.group = std::string(ToolGroup);
        button.checked = slot == 0;  // the source is the tool at start-up
        controls.push_back(button);
    }
    // slotTop(14) is the row after the last, 498. The page label sits at its right (left 96), and
    // the box's bottom edge is 14 pixels lower, at 512.
    controls.push_back(label(mainform::PageLabel, LeftColumnWidth - 16, slotTop(14), 12, 12, ""));
    controls.push_back(label(mainform::ComponentBoxBottom, 2, slotTop(14) + 14, LeftColumnWidth - 4, 4, ""));
}

// The settings panel at the right: its fields, captions and the colour bar.
void addSettingsPanel(std::vector<ControlForm>& controls)
{
    using namespace layout;
    // At left 710 and 132 wide, the panel ends at 842, the form's client width. Its height of 506
    // matches the canvases.
    auto group = control(ControlKind::GroupBox, mainform::SettingsPanel, 710, Top, PanelWidth, 506);
    controls.push_back(group);
    const std::string_view in = mainform::SettingsPanel;
    // Every field is a read-only edit inside the panel, 20 high, whose text starts as "*".
    auto field = [&](std::string_view name, int left, int top, int width) {
        auto edit = control(ControlKind::Edit, name, left, top, width, 20, "*", in);
        edit.readOnly = true;
        controls.push_back(edit);
    };
    // Captions and fields come in rows 20 apart, from 32 to 152. Each field begins where its
    // caption ends and reaches 128; for example, 40 + 88 or 81 + 47.
    controls.push_back(label("标签_设置", 4, 8, 124, 24, "当前元件设置", in));
    controls.push_back(label("名称标签", 4, 32, 36, 20, "名称：", in));
    field("名称编辑框", 40, 32, 88);
    // This box, 113 to 125 across, lies over the right end of the name field (40 to 128).
    controls.push_back(control(ControlKind::PictureBox, "问对框", 113, 36, 12, 12, "", in));
    controls.push_back(label("类别标签", 4, 52, 36, 20, "类别：", in));
    field("类别编辑框", 40, 52, 88);
    controls.push_back(label("电压标签", 4, 72, 56, 20, "电压(Ⅴ)：", in));
    field("电压编辑框", 60, 72, 68);
    controls.push_back(label("电阻值标签", 4, 92, 56, 20, "电阻(Ω)：", in));
    field("电阻值编辑框", 60, 92, 68);
    controls.push_back(label("触点位标签", 4, 112, 77, 20, "触点位置(%)：\r\n", in));
    field("触点位编辑框", 81, 112, 47);
    controls.push_back(label("额压标签", 4, 132, 76, 20, "额定电压(V)：", in));
    field("额压编辑框", 80, 132, 48);
    controls.push_back(label("额流标签", 4, 152, 76, 20, "额定电流(A)：", in));
    field("额流编辑框", 80, 152, 48);
    // A 4-high strip in the caption colour divides the settings from the description.
    auto rule = label("标签3", 4, 172, 124, 4, "", in);
    rule.backgroundColor = BoxCaptionColor;
    controls.push_back(rule);
    controls.push_back(label("标签_说明", 4, 176, 124, 24, "当前元件说明", in));
    auto description = label("元件说明标签", 6, 208, 120, 272, "", in);
    description.fontSize = 9;
    controls.push_back(description);
    // The colour bar fills the panel's last 24 pixels, 482 to 506.
    controls.push_back(control(ControlKind::PictureBox, mainform::ColorBar, 0, 482, 130, 24, "", in));
    // The three long captions are narrow: a small font keeps each on one line.
    for (auto& c : controls)
        if (c.name == "触点位标签" || c.name == "额压标签" || c.name == "额流标签")
            c.fontSize = 8;
}

// Each item's text equals its name, so the names that menuItem looks up are the texts shown.
std::vector<MenuForm> fileMenu()
{
    auto item = [](std::string_view name, std::function<void()> click) {
        MenuForm m;
        m.name = std::string(name);
        m.text = std::string(name);
        m.click = std::move(click);
        return m;
    };
    // A setting is a plain item with checkable added.
    auto setting = [&item](std::string_view name, std::function<void()> click) {
        MenuForm m = item(name, std::move(click));
        m.checkable = true;  // the settings carry their check marks
        return m;
    };
    // A separator has the text "-" and no name or click handler.
    auto separator = [] {
        MenuForm m;
        m.text = "-";
        return m;
    };
    // The two submenu parents have no click of their own; checkOne in the handlers keeps one of
    // each group's three children checked.
    MenuForm direction = item(mainform::MenuSourceDirection, {});
    direction.items = {setting(mainform::MenuSourceLeft, onMenuSourcePositiveLeft),
                       setting(mainform::MenuSourceRight, onMenuSourcePositiveRight),
                       setting(mainform::MenuSourceActual, onMenuSourceActualDirection)};
    MenuForm thickness = item(mainform::MenuWireThickness, {});
    // The widths 1, 2 and 3 match the ones that wireWidthItem maps back to these items.
    thickness.items = {setting(mainform::MenuWireThin, [] { onMenuWireWidth(1); }),
                       setting(mainform::MenuWireMedium, [] { onMenuWireWidth(2); }),
                       setting(mainform::MenuWireThick, [] { onMenuWireWidth(3); })};

    MenuForm file;
    file.name = std::string(mainform::FileMenu);
    file.text = "文件(&F)";
    file.visible = false;  // popped up by the menu toolbar's first button
    file.items = {item(mainform::MenuNew, onMenuNew),
                  item(mainform::MenuOpen, onMenuOpen),
                  item(mainform::MenuSave, onMenuSave),
                  item(mainform::MenuSavePicture, onMenuSavePicture),
                  separator(),
                  item(mainform::MenuDrawDiagram, onMenuDrawDiagram),
                  direction,
                  separator(),
                  thickness,
                  setting(mainform::MenuShowLabels, onMenuShowLabels),
                  setting(mainform::MenuShowFire, onMenuShowFire),
                  separator(),
                  item(mainform::MenuHelp, onMenuHelp),
                  item(mainform::MenuAbout, onMenuAbout),
                  separator(),
                  item(mainform::MenuExit, onMenuExit)};
    // A one-element list: everything else hangs under the file menu.
    return {file};
}

void addToolbars(std::vector<ControlForm>& controls)
{
    using namespace layout;
    // Both toolbars start 842 wide; onMainWindowResized sets them to the window's client width.
    auto menuBar = control(ControlKind::Toolbar, mainform::MenuToolbar, 0, 0, 842, MenuToolbarHeight);
    // This single button arrives as index 1 in onMenuToolbarButtonClick.
    menuBar.buttons = {{"文件", "文件菜单", 0, "文件(F)", false}};
    menuBar.on.toolbarClick = onMenuToolbarButtonClick;
    controls.push_back(menuBar);

    auto tools = control(ControlKind::Toolbar, mainform::Toolbar, 0, MenuToolbarHeight, 842, ToolbarHeight);
    // These ten buttons are numbered 1 to 10 in this order for onToolbarButtonClick, and the exit
    // button that onMainWindowCreated adds becomes 11.
    tools.buttons = {
        {"开始", "清空实验区，开始新的实验", 0, "开始", false},
        {"打开", "打开实验", 0, "打开", false},
        {"保存", "保存实验", 0, "保存", false},
        {"存图", "把实验区保存为图片", 0, "存图", false},
        {"名称", "显示或隐藏元件名称", 0, "名称", false},
        {"电路图", "画出电路图", 0, "电路图", false},
        {"火花", "显示或隐藏短路火花", 0, "火花", false},
        {"粗细", "改变导线粗细", 0, "粗细", false},
        {"帮助", "使用帮助", 0, "帮助", false},
        {"关于", "关于Zirkelow", 0, "关于", false},
    };
    tools.on.toolbarClick = onToolbarButtonClick;
    controls.push_back(tools);
}

}  // namespace

// The window starts at 850 x 655, the same minimum that onMainWindowResized enforces on a normal
// window.
platform::WindowForm mainWindowForm()
{
    using namespace layout;
    platform::WindowForm form;
    form.name = std::string(mainform::Window);
    form.caption = std::string(mainform::Caption);
    form.width = mainform::MinimumWidth;
    form.height = mainform::MinimumHeight;
    form.centred = true;
    form.menus = fileMenu();

    // Order matters where controls overlap: later controls lie above earlier ones.
    auto& controls = form.controls;
    addToolbars(controls);
    addToolAndComponentBoxes(controls);
    // A small edit box that takes the keyboard focus after a polarity change;
    // made before the canvases, which cover it.
    controls.push_back(control(ControlKind::Edit, mainform::FocusBox, LeftColumnWidth + 20, Top + 20, 12, 16));
    // The back canvas lies under the display canvas: drawn on, never seen,
    // and the place the input focus rests.
    auto back = control(ControlKind::Canvas, mainform::BackCanvas, LeftColumnWidth + 2, Top, 594, 506);
    // Both canvases stand at (114, 64), 594 x 506, ending 2 pixels before the panel at 710.
    controls.push_back(back);
    auto display = control(ControlKind::Canvas, mainform::DisplayCanvas, LeftColumnWidth + 2, Top, 594, 506);
    display.pointer = platform::PointerCross;
    controls.push_back(display);
    addSettingsPanel(controls);
    // The 100 ms timer that turns the motors and keeps the bell ringing.
    auto timer = control(ControlKind::Timer, "定时器1", 0, 0, 0, 0);
    timer.interval = 100;
    timer.on.timer = onMotorTimerTick;
    controls.push_back(timer);
    // The hint box spans 114 to 842, from 574 down to 618, 3 pixels above the bottom of the
    // 621-high client, where mainLayout also puts it.
    auto hint = control(ControlKind::RichEdit, mainform::HintBox, LeftColumnWidth + 2, 574, 728, HintHeight);
    hint.multiLine = true;
    hint.readOnly = true;
    controls.push_back(hint);

    // The handlers are in startup.cpp.
    form.on.created = onMainWindowCreated;
    form.on.firstActivated = onMainWindowFirstActivated;
    form.on.resized = onMainWindowResized;
    form.on.closeQuery = onMainWindowCloseQuery;
    form.on.destroyed = onMainWindowDestroyed;
    return form;
}
