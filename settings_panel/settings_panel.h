#pragma once
// The settings panel: shows the selected component's label, category,
// values, contact position or polarity and a description, and keeps the
// fields' enabled states in step with the wiring.
#include <string>
#include <string_view>

#include "app/tables/records.h"

// Makes component `index` (1-based, existing) the selected one and fills the
// panel for it. A selected source also sets sourceFlipped and sourceSubtype.
void fillSettingsPanel(int index);

// After a change of the wiring: resets every dual-range meter whose positive
// posts carry no wire and refreshes the wiring-dependent enabled states of
// the selected component's fields.
void refreshConnectionState();

// 1 when some wire or free wire has an end equal to the terminal, else 0.
int isTerminalWired(std::string_view terminal);

// "问对框" double-clicked: hides or reveals the selected component's values.
void onAnswerBoxDoubleClick();

// Whether a kind has values that may be hidden (a source by its state).
bool hasHideableValues(const ComponentRecord& c);

// How the resistance field shows a value: the text and its colour.
struct FieldShow {
    std::string text;
    Color color;
};
FieldShow sourceResistanceShow(double resistance);   // red when not 0
FieldShow ammeterResistanceShow(double resistance);  // "≈0" in black when 0
FieldShow voltmeterResistanceShow(double resistance); // "∞" in black when 0

// The diode colour names by `voltage` 0, 1, 2 ("红色", "黄色", "蓝色").
std::string diodeColorName(double voltage);
