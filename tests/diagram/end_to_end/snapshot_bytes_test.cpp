// The diagram window's snapshot (the last diagram as BMP bytes) on the
// generated school circuits: drawn one after another in one real window,
// growing and shrinking, each snapshot must be exactly the BMP file of the
// canvas that a plain writer makes, byte for byte. The window writes its
// snapshot over the previous one in the same storage; a byte of an earlier,
// larger diagram left behind, or a row written with the wrong padding,
// shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "diagram/end_to_end/circuit_generator.h"
#include "diagram/reduce/driver.h"
#include "diagram/render/diagram_window.h"
#include "platform/bmp.h"
#include "platform/canvas.h"
#include "platform/desktop.h"
#include "platform/window.h"

namespace {

void put(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 24-bit BMP file written the plain way: headers, then every row from the
// bottom up as B, G, R, padded with zeros to a multiple of four bytes.
std::string plainBmp(const platform::Image& image)
{
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
    const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(image.height);
    std::string out = "BM";
    put(out, 54 + dataBytes, 4);
    put(out, 0, 4);
    put(out, 54, 4);
    put(out, 40, 4);
    put(out, static_cast<std::uint32_t>(image.width), 4);
    put(out, static_cast<std::uint32_t>(image.height), 4);
    put(out, 1, 2);
    put(out, 24, 2);
    put(out, 0, 4);
    put(out, dataBytes, 4);
    put(out, 3780, 4);
    put(out, 3780, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const platform::Color c = image.at(x, y);
            out.push_back(static_cast<char>(platform::blueOf(c)));
            out.push_back(static_cast<char>(platform::greenOf(c)));
            out.push_back(static_cast<char>(platform::redOf(c)));
        }
        out.append(rowBytes - static_cast<std::uint32_t>(image.width) * 3, '\0');
    }
    return out;
}

class DiagramSnapshotBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        installDiagramWindow();
        installDiagramDriver();
        diagramShown = 0;
        clearDiagramSnapshot();
    }
    void TearDown() override
    {
        if (platform::Window w = platform::findWindow("电路图"); w.exists()) {
            w.close();
            platform::processPendingEvents();
        }
        upcalls().drawCircuitDiagram = nullptr;
        resetProgramTables();
    }
    platform::ScriptedDesktop desktop; // answers the refusals' message boxes
};

}  // namespace

TEST_F(DiagramSnapshotBytes, EverySnapshotIsTheCanvasAsAPlainBmpFile)
{
    int drawn = 0;
    int sizeChanges = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    // Five of every shape, drawn again in the open window as its refresh
    // button does (the window is opened anew after a refusal closed it).
    for (std::uint32_t seed = 0; seed < 5 * circuitgen::ShapeCount; ++seed) {
        const circuitgen::GeneratedCircuit circuit = circuitgen::generateCircuit(seed);
        if (diagramShown == 1)
            onDiagramRefreshClick();
        else
            diagramToolbarButtonPressed();
        platform::processPendingEvents();
        if (diagramShown != 1) {
            EXPECT_TRUE(diagramSnapshot.empty()) << circuitgen::describe(circuit);
            continue;
        }
        const platform::Canvas* canvas = platform::findWindow("电路图").canvas("电路图画板");
        ASSERT_NE(canvas, nullptr);
        ++drawn;
        if (canvas->width() != lastWidth || canvas->height() != lastHeight)
            ++sizeChanges;
        lastWidth = canvas->width();
        lastHeight = canvas->height();
        // Compared whole; a mismatch prints only where it starts.
        const std::string expected = plainBmp(canvas->image());
        ASSERT_EQ(diagramSnapshot.size(), expected.size()) << circuitgen::describe(circuit);
        const auto [at, _] = std::mismatch(diagramSnapshot.begin(), diagramSnapshot.end(), expected.begin());
        EXPECT_TRUE(at == diagramSnapshot.end())
            << circuitgen::describe(circuit) << ": the bytes differ from offset " << (at - diagramSnapshot.begin());
        // The same picture as the one on the canvas: the snapshot put back
        // after minimizing shows this diagram.
        const std::optional<platform::Image> back = platform::decodeBmp(diagramSnapshot);
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == canvas->image()) << circuitgen::describe(circuit);
    }
    // The run drew diagrams of many sizes one after another in the window.
    EXPECT_GT(drawn, 4 * circuitgen::ShapeCount);
    EXPECT_GT(sizeChanges, 2 * circuitgen::ShapeCount);
}
