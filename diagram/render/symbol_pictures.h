#pragma once
// The 62 symbol pictures of the circuit diagram. Each one is built from a
// table of simple drawing elements (leads, rings, the meter circle, plates,
// levers, arrows, letters) into a 34 x 24 grid of pixels and handed to the
// picture loader as the bytes of a 24-bit BMP file. Nothing binary is kept
// in the sources: the bytes are made when they are asked for.
#include <array>
#include <string>
#include <string_view>

#include "app/tables/records.h"

// One slot per picture; the diagram window loads every slot when it opens
// and releases every slot when it closes.
enum class SymbolSlot {
    sourceSymbol1CellLeft, sourceSymbol1CellRight,
    sourceSymbol2CellsLeft, sourceSymbol2CellsRight,
    sourceSymbol3CellsLeft, sourceSymbol3CellsRight,
    sourceSymbol4CellsLeft, sourceSymbol4CellsRight,
    switchOpenSymbol, switchClosedSymbol,
    doubleThrowSymbol1, doubleThrowSymbol2, doubleThrowSymbol3, doubleThrowSymbol4,
    doubleThrowSymbol5, doubleThrowSymbol6, doubleThrowSymbol7, doubleThrowSymbol8,
    doubleThrowSymbol9, doubleThrowSymbol10, doubleThrowSymbol11, doubleThrowSymbol12,
    doubleThrowSymbol13, doubleThrowSymbol14, doubleThrowSymbol15, doubleThrowSymbol16,
    doubleThrowSymbol17, doubleThrowSymbol18, doubleThrowSymbol19, doubleThrowSymbol20,
    doubleThrowSymbol21, doubleThrowSymbol22, doubleThrowSymbol23, doubleThrowSymbol24,
    doubleThrowSymbol25, doubleThrowSymbol26, doubleThrowSymbol27,
    lampSymbol, bellSymbol, resistorSymbol, resistorBoxSymbol,
    rheostatSymbol1, rheostatSymbol2, rheostatSymbol3, rheostatSymbol4, rheostatSymbol5,
    rheostatSymbol6, rheostatSymbol7, rheostatSymbol8, rheostatSymbol9,
    galvanometerSymbolLeft, galvanometerSymbolRight,
    ammeterSymbolLeft, ammeterSymbolRight,
    voltmeterSymbolLeft, voltmeterSymbolRight,
    meterOffSymbolLeft, meterOffSymbolRight,
    ohmmeterSymbolLeft, ohmmeterSymbolRight,
    diodeRightSymbol, diodeLeftSymbol,
};

inline constexpr int SymbolSlotCount = 62;
inline constexpr int SymbolWidth = 34;
inline constexpr int SymbolHeight = 24;

// The double-throw picture with the given number (1 .. 27).
SymbolSlot doubleThrowSlot(int number);
// The rheostat picture with the given number (1 .. 9).
SymbolSlot rheostatSlot(int number);

// The slot's name as the program knows it ("sourceSymbol1CellLeft", ...).
std::string_view symbolSlotName(SymbolSlot slot);

// Colours of a symbol: 0x00BBGGRR like every colour of the program.
inline constexpr Color SymbolWhite = 0xFFFFFF;
inline constexpr Color SymbolBlack = 0x000000;

// A picture as its pixels, row 0 at the top.
struct SymbolPixels {
    std::array<Color, SymbolWidth * SymbolHeight> pixels{};

    SymbolPixels() { pixels.fill(SymbolWhite); }
    Color at(int column, int row) const { return pixels[row * SymbolWidth + column]; }
    void set(int column, int row, Color c)
    {
        if (column >= 0 && column < SymbolWidth && row >= 0 && row < SymbolHeight)
            pixels[row * SymbolWidth + column] = c;
    }
    bool isBlack(int column, int row) const { return at(column, row) == SymbolBlack; }
    bool isWhite(int column, int row) const { return at(column, row) == SymbolWhite; }
    friend bool operator==(const SymbolPixels&, const SymbolPixels&) = default;
};

// The pixels of one picture, drawn from its geometry.
SymbolPixels symbolPixels(SymbolSlot slot);

// A 34 x 24 grid as a complete 24-bit BMP file (2,550 bytes).
std::string encodeSymbolBmp(const SymbolPixels& picture);

// The BMP file of one picture.
std::string symbolPictureBytes(SymbolSlot slot);
