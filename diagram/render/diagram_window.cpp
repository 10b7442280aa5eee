#include "diagram/render/diagram_window.h"

#include <optional>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/render/symbol_drawer.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/settings.h"

int diagramShown = 0;
int diagramCellWidth = 0;
int diagramCellHeight = 0;
std::string diagramSnapshot;
int diagramWindowMinimized = 0;
std::function<void(int direction)> diagramSourceDirectionCheckMarks;

namespace {

DiagramWindowPort* installedPort = nullptr;

// While the driver sets the window's width and height, the resized handler
// leaves the layout to it.
bool holdLayout = false;

// The installed port, or the real window when none is installed.
DiagramWindowPort* port() { return installedPort != nullptr ? installedPort : &platformDiagramWindowPort(); }

constexpr std::string_view Canvas = "电路图画板";
constexpr std::string_view RefreshButton = "刷新按钮";
constexpr std::string_view SaveButton = "保存按钮";
constexpr std::string_view DirectionLabel = "电源方向标签";
constexpr std::string_view DirectionCombo = "电源方向组合框";

bool windowExists() { return port()->exists(); }

// Draws, and lets diagramShown follow the result.
void drawAndRecord() { diagramShown = drawCircuitDiagram() == 0 ? 1 : 0; }

// A canvas that swallows everything, for a driver that draws while no
// window exists.
class NullCanvas : public DiagramCanvas {
public:
    void setPenWidth(int) override {}
    void setPenColor(Color) override {}
    void setTextColor(Color) override {}
    void setFontName(std::string_view) override {}
    void setFontSize(int) override {}
    void line(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void picture(int, int, int, int, int, Color) override {}
    void text(int, int, std::string_view) override {}
};

} // namespace

DiagramWindowPort* installDiagramWindowPort(DiagramWindowPort* replacement)
{
    DiagramWindowPort* old = installedPort;
    installedPort = replacement;
    return old;
}

// ---- openers ---------------------------------------------------------------------

void diagramToolbarButtonPressed()
{
    if (diagramShown == 0) {
        port()->load();
        return;
    }
    if (!windowExists())
        return;
    if (port()->state() == 2)
        port()->setState(0);
    port()->bringToFront();
    drawCircuitDiagram();
}

void diagramMenuItemChosen()
{
    if (diagramShown == 0) {
        port()->load();
        return;
    }
    if (!windowExists())
        return;
    drawCircuitDiagram();
    // A refusal has only queued the close: the window still exists here.
    if (windowExists())
        port()->bringToFront();
}

void redrawDiagramForSourceDirection()
{
    if (diagramShown != 1 || !windowExists())
        return;
    port()->setComboIndex(diagramSourceDirection);
    drawAndRecord();
}

// ---- handlers --------------------------------------------------------------------

void onDiagramWindowCreated()
{
    loadDiagramSymbolPictures();
    diagramCellWidth = 96;
    diagramCellHeight = 56;
    port()->setComboIndex(diagramSourceDirection);
    drawAndRecord();
}

void onDiagramWindowDestroyed()
{
    diagramShown = 0;
    releaseDiagramSymbolPictures();
}

void onDiagramRefreshClick() { drawAndRecord(); }

void onDiagramSourceDirectionSelected()
{
    const int index = port()->comboIndex();
    if (index >= 0 && index <= 2) {
        diagramSourceDirection = index;
        if (diagramSourceDirectionCheckMarks)
            diagramSourceDirectionCheckMarks(index);
        // A setting that cannot be stored changes nothing for this run.
        platform::writeSetting("V4.5DLDY", std::to_string(index));
    }
    drawAndRecord();
}

void onDiagramSaveClick()
{
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Save;
    request.fileName = "";
    request.defaultExtension = "BMP";
    request.title = "保存电路图：";
    request.filter = "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*";
    const std::optional<std::string> path = platform::fileDialog(request);
    if (!path)
        return;
    platform::Canvas* canvas = port()->canvas();
    const platform::Bytes picture = canvas != nullptr ? canvas->snapshotBmp() : platform::Bytes();
    // Only a picture that is really on the disk is offered for viewing.
    if (canvas == nullptr || !platform::writeFile(*path, picture)) {
        platform::messageBox("电路图片没有保存成功，请检查文件名、文件夹和磁盘空间。", "提示：",
                             platform::MbOk | platform::MbIconExclamation);
        return;
    }
    const int answer = platform::messageBox("成功保存电路图片，是否查看？", {},
                                            platform::MbYesNo | platform::MbIconQuestion |
                                                platform::MbDefaultButton2);
    if (answer == platform::AnswerYes)
        platform::openWithAssociatedProgram(*path);
}

void onDiagramWindowPositionChanged()
{
    if (diagramWindowMinimized == 1 && port()->state() == 0) {
        if (platform::Canvas* canvas = port()->canvas())
            canvas->setBackgroundPicture(diagramSnapshot);
        diagramWindowMinimized = 0;
    } else if (port()->state() == 2) {
        diagramWindowMinimized = 1;
    }
}

void onDiagramWindowResized()
{
    if (holdLayout)
        return;
    const int w = port()->width(), h = port()->height();
    port()->setControlSize(Canvas, w - 15, h - 77);
    port()->setControlTop(RefreshButton, h - 65);
    port()->setControlLeft(RefreshButton, w - 179);
    port()->setControlTop(SaveButton, h - 65);
    port()->setControlLeft(SaveButton, w - 97);
    port()->setControlTop(DirectionLabel, (h - 65) + 2);
    port()->setControlTop(DirectionCombo, (h - 65) + 4);
}

// ---- for the driver ----------------------------------------------------------------

bool diagramWindowExists() { return windowExists(); }

void setDiagramWindowVisible(bool visible)
{
    if (windowExists())
        port()->setVisible(visible);
}

void setDiagramWindowSize(int width, int height)
{
    if (!windowExists())
        return;
    // Each write runs the resized handler; the layout waits for the second,
    // since every layout resizes the canvas, a raster of the whole drawing.
    const int oldWidth = port()->width(), oldHeight = port()->height();
    holdLayout = true;
    port()->setWidth(width);
    port()->setHeight(height);
    holdLayout = false;
    if (windowExists() && (port()->width() != oldWidth || port()->height() != oldHeight))
        onDiagramWindowResized();
}

void queueDiagramWindowClose()
{
    if (windowExists())
        port()->close();
}

void clearDiagramCanvas()
{
    if (!windowExists())
        return;
    if (platform::Canvas* canvas = port()->canvas()) {
        canvas->setBackgroundColor(platform::White);
        canvas->setBackgroundPicture({}); // paints the raster white
    }
}

int diagramCanvasWidth()
{
    platform::Canvas* canvas = windowExists() ? port()->canvas() : nullptr;
    return canvas != nullptr ? canvas->width() : 0;
}

int diagramCanvasHeight()
{
    platform::Canvas* canvas = windowExists() ? port()->canvas() : nullptr;
    return canvas != nullptr ? canvas->height() : 0;
}

DiagramCanvas& diagramDrawingCanvas()
{
    static NullCanvas nothing;
    static std::optional<PlatformDiagramCanvas> adapter;
    platform::Canvas* canvas = windowExists() ? port()->canvas() : nullptr;
    if (canvas == nullptr)
        return nothing;
    adapter.emplace(*canvas);
    return *adapter;
}

void storeDiagramSnapshot()
{
    platform::Canvas* canvas = windowExists() ? port()->canvas() : nullptr;
    // Written over the previous snapshot in its own storage: a large diagram
    // drawn again costs no fresh buffer of its size.
    if (canvas != nullptr)
        canvas->snapshotBmp(diagramSnapshot);
    else
        clearDiagramSnapshot();
}

// Empty, and its storage given back: a refused drawing keeps no picture.
void clearDiagramSnapshot() { platform::Bytes().swap(diagramSnapshot); }
