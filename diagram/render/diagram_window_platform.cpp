// The diagram window built with the platform's window toolkit.
#include <memory>

#include "diagram/render/diagram_window.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace {

using platform::ControlForm;
using platform::ControlKind;

platform::WindowForm diagramWindowForm()
{
    platform::WindowForm form;
    // This name is also the one findWindow looks up in win(), so the two strings must stay the
    // same.
    form.name = "电路图";
    form.caption = "电路图";
    form.left = 50;
    form.top = 50;
    form.width = 447;
    form.height = 381;
    form.centred = true;
    // The window is created hidden; it appears only when setVisible(true) is called through the
    // port.
    form.visible = false;
    form.resizable = false;
    form.minimizeButton = true;
    form.maximizeButton = false;
    form.on.created = onDiagramWindowCreated;
    form.on.destroyed = onDiagramWindowDestroyed;
    form.on.resized = onDiagramWindowResized;
    form.on.moved = onDiagramWindowPositionChanged;

    // The label spans x 8 to 88 and the combo box starts at 88, so they sit side by side. All
    // bottom controls start at y 316 or more, below the canvas, which ends at 4 + 304 = 308.
    ControlForm combo = platform::controlForm(ControlKind::ComboBox, "电源方向组合框", 88, 320, 56, 20);
    // The item order gives the indices that comboIndex and setComboIndex use: 0, 1 and 2 in the
    // order listed.
    combo.items = {"左侧", "右侧", "实际"};
    combo.on.choice = onDiagramSourceDirectionSelected;
    ControlForm label = platform::controlForm(ControlKind::Label, "电源方向标签", 8, 318, 80, 24, "电源正极方向：");
    label.fontSize = 8; // the caption fits its 80 pixels on one line
    ControlForm refresh = platform::controlForm(ControlKind::Button, "刷新按钮", 268, 316, 64, 27, "刷 新");
    refresh.on.click = onDiagramRefreshClick;
    ControlForm save = platform::controlForm(ControlKind::Button, "保存按钮", 350, 316, 64, 27, "保 存");
    save.on.click = onDiagramSaveClick;
    // The class looks controls up by the names given here, so renaming a control here also means
    // changing the literals in comboIndex, setComboIndex and canvas().
    ControlForm canvas = platform::controlForm(ControlKind::Canvas, "电路图画板", 4, 4, 432, 304);
    canvas.backgroundColor = platform::White;
    canvas.fontName = "Arial";
    form.controls = {combo, label, refresh, save, canvas};
    return form;
}

// Forwards every DiagramWindowPort call to the platform window returned by win(), and looks up
// each control by name on every call.
class PlatformDiagramWindow : public DiagramWindowPort {
public:
    void load() override
    {
        // Clearing window_ first makes win() ignore any earlier window's handle while loadWindow
        // runs, so handlers called during loading find the new window by name.
        window_ = platform::Window();
        window_ = platform::loadWindow(diagramWindowForm());
    }
    bool exists() const override { return win().exists(); }
    int width() const override { return win().width(); }
    int height() const override { return win().height(); }
    void setWidth(int width) override { win().setWidth(width); }
    void setHeight(int height) override { win().setHeight(height); }
    int state() const override { return win().state(); }
    void setState(int state) override { win().setState(state); }
    // Raising a minimized window would restore it; the menu item that draws
    // again leaves a minimized diagram minimized.
    void bringToFront() override
    {
        if (win().state() != platform::WindowMinimized)
            win().bringToFront();
    }
    void setVisible(bool visible) override { win().setVisible(visible); }
    void close() override { win().close(); }
    void setControlLeft(std::string_view c, int v) override { win().control(c).setLeft(v); }
    void setControlTop(std::string_view c, int v) override { win().control(c).setTop(v); }
    void setControlWidth(std::string_view c, int v) override { win().control(c).setWidth(v); }
    void setControlHeight(std::string_view c, int v) override { win().control(c).setHeight(v); }
    void setControlSize(std::string_view c, int w, int h) override { win().control(c).setSize(w, h); }
    int comboIndex() const override { return win().control("电源方向组合框").currentIndex(); }
    void setComboIndex(int index) override { win().control("电源方向组合框").setCurrentIndex(index); }
    // Returns nullptr when no window exists, so callers must check the result before drawing.
    platform::Canvas* canvas() override { return win().exists() ? win().canvas("电路图画板") : nullptr; }

private:
    // loadWindow runs the created handler (which draws) before it returns,
    // so while loading the handle is found by the window's name.
    platform::Window win() const { return window_.exists() ? window_ : platform::findWindow("电路图"); }
    platform::Window window_;
};

} // namespace

DiagramWindowPort& platformDiagramWindowPort()
{
    // A function-local static gives all callers the same single instance, which is built on the
    // first call.
    static PlatformDiagramWindow window;
    return window;
}

void installDiagramWindow()
{
    installDiagramWindowPort(nullptr);
}
