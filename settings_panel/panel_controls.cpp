/*
 * Holds the one settings panel model in a function-local static and changes it in place. Controls
 * are looked up by name: operator[] creates a missing control on demand, and at() never creates
 * one. The reset, clear and empty functions rewrite the model and then call
 * notifySettingsPanelChanged. That call reaches the window only after an observer has been
 * installed.
 */
#include "settings_panel/panel_controls.h"

#include <utility>

PanelControl& SettingsPanelControls::operator[](std::string_view name)
{
    // A name not yet present gets a default control: empty text, enabled and black. A write to any
    // name therefore succeeds, and a read through operator[] also adds the entry.
    auto it = controls.find(name);
    if (it == controls.end())
        it = controls.emplace(std::string(name), PanelControl{}).first;
    return it->second;
}

const PanelControl& SettingsPanelControls::at(std::string_view name) const
{
    // The control returned for any unknown name. Because it is shared and const, at() never
    // changes the map.
    static const PanelControl none;
    auto it = controls.find(name);
    return it == controls.end() ? none : it->second;
}

SettingsPanelControls& settingsPanel()
{
    static SettingsPanelControls panelControls;
    return panelControls;
}

void resetSettingsPanel()
{
    using namespace panel;
    static const std::pair<std::string_view, std::string_view> initial[] = {
        {TitleLabel, "当前元件设置"},
        {NameLabel, "名称："},
        {NameField, "*"},
        {CategoryLabel, "类别："},
        {CategoryField, "*"},
        {VoltageLabel, "电压(Ⅴ)："},
        {VoltageField, "*"},
        {ResistanceLabel, "电阻(Ω)："},
        {ResistanceField, "*"},
        {ContactLabel, "触点位置(%)：\r\n"},
        {ContactField, "*"},
        {RatedVoltageLabel, "额定电压(V)："},
        {RatedVoltageField, "*"},
        {RatedCurrentLabel, "额定电流(A)："},
        {RatedCurrentField, "*"},
        {DescriptionTitleLabel, "当前元件说明"},
        {DescriptionLabel, ""},
    };
    SettingsPanelControls& p = settingsPanel();
    // Clearing first drops every control that operator[] added outside this table. All listed
    // controls then start enabled and black.
    p.controls.clear();
    for (const auto& [name, text] : initial)
        p[name] = PanelControl{std::string(text), true, PanelBlack};
    p.answerBox = AnswerPicture::ValuesShown;
    notifySettingsPanelChanged();
}

std::function<void()>& settingsPanelObserver()
{
    static std::function<void()> observer;
    return observer;
}

void notifySettingsPanelChanged()
{
    if (settingsPanelObserver())
        settingsPanelObserver()();
}

namespace {
// When the model has never been filled, it is reset first so that every caption and field exists.
// Only the value fields and the description are emptied. The name labels and titles keep their
// text. The resistance field gets its colour back because the dialog paints typed values red.
// Three captions are restored because other code may rewrite them; for example, the rated-current
// caption decides which dialog opens.
void blankPanel(AnswerPicture picture)
{
    using namespace panel;
    SettingsPanelControls& p = settingsPanel();
    if (p.controls.empty())
        resetSettingsPanel();
    for (std::string_view f : {NameField, CategoryField, VoltageField, ResistanceField, ContactField,
                               RatedCurrentField, RatedVoltageField, DescriptionLabel})
        p[f].text.clear();
    p[ResistanceField].textColor = PanelBlack;
    p[VoltageLabel].text = "电压(Ⅴ)：";
    p[ContactLabel].text = "触点位置(%)：";
    p[RatedCurrentLabel].text = "额定电流(A)：";
    p.answerBox = picture;
    notifySettingsPanelChanged();
}
}  // namespace

void clearSettingsPanel() { blankPanel(AnswerPicture::ValuesShown); }

void emptySettingsPanel() { blankPanel(AnswerPicture::None); }
