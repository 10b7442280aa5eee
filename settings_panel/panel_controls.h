#pragma once
// The controls of the settings panel "分组框1" as the program keeps them:
// the text, enabled state and text colour of every label and edit box, and
// which picture "问对框" shows. The panel logic reads and writes this model;
// the main window mirrors it into its controls through the observer, so the
// logic runs and is tested without any window.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/tables/records.h"

inline constexpr Color PanelBlack = 0x000000;
inline constexpr Color PanelRed = 0x0000FF;  // 0x00BBGGRR: red 255

struct PanelControl {
    std::string text;
    bool enabled = true;
    Color textColor = PanelBlack;
    friend bool operator==(const PanelControl&, const PanelControl&) = default;
};

// Names of the panel's controls.
namespace panel {
inline constexpr std::string_view TitleLabel = "标签_设置";
inline constexpr std::string_view NameLabel = "名称标签";
inline constexpr std::string_view NameField = "名称编辑框";
inline constexpr std::string_view AnswerBox = "问对框";
inline constexpr std::string_view CategoryLabel = "类别标签";
inline constexpr std::string_view CategoryField = "类别编辑框";
inline constexpr std::string_view VoltageLabel = "电压标签";
inline constexpr std::string_view VoltageField = "电压编辑框";
inline constexpr std::string_view ResistanceLabel = "电阻值标签";
inline constexpr std::string_view ResistanceField = "电阻值编辑框";
inline constexpr std::string_view ContactLabel = "触点位标签";
inline constexpr std::string_view ContactField = "触点位编辑框";
inline constexpr std::string_view RatedVoltageLabel = "额压标签";
inline constexpr std::string_view RatedVoltageField = "额压编辑框";
inline constexpr std::string_view RatedCurrentLabel = "额流标签";
inline constexpr std::string_view RatedCurrentField = "额流编辑框";
inline constexpr std::string_view DescriptionTitleLabel = "标签_说明";
inline constexpr std::string_view DescriptionLabel = "元件说明标签";
}  // namespace panel

enum class AnswerPicture { None, ValuesShown, ValuesHidden };

struct SettingsPanelControls {
    std::map<std::string, PanelControl, std::less<>> controls;
    // The picture of "问对框". The value dialogs open only while it shows
    // the values-shown picture.
    AnswerPicture answerBox = AnswerPicture::ValuesShown;
    bool valuesShown() const { return answerBox == AnswerPicture::ValuesShown; }

    PanelControl& operator[](std::string_view name);
    const PanelControl& at(std::string_view name) const;
};

SettingsPanelControls& settingsPanel();

// The panel as the window is created: "*" in every edit box, the first
// captions, the values-shown picture. Also what an emptied workbench shows.
void resetSettingsPanel();

// What an emptied workbench shows: every field and the description empty,
// the first captions, the values-shown picture.
void clearSettingsPanel();

// What deleting the selected component leaves: as clearSettingsPanel, but
// "问对框" shows no picture at all.
void emptySettingsPanel();

// Called after every change of the panel; the main window installs the
// function that copies the model into its controls.
std::function<void()>& settingsPanelObserver();
void notifySettingsPanelChanged();
