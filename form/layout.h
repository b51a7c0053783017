// Where every control of the calculator window stands and what it shows at
// start. Places and sizes are in twips (15 to a pixel) from the top-left
// corner of the client area, below the menu bar; a control inside a frame is
// placed from the frame's corner. Every edition builds its window from here:
//   kLabel1.rect.left == 1080, so Label1 stands 72 px from the left edge.
#pragma once

#include <array>
#include <string_view>

#include "form/captions.h"
#include "form/picture_files.h"
#include "sizing/chip.h"

namespace kvg::form {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr std::string_view kWindowTitle = "KVG3310/KVG3320 Calculator Tool";
inline constexpr int kClientWidth = 11385;
inline constexpr int kClientHeight = 8760;

enum class Kind { Label, TextBox, Button, List, Frame, Picture, Shape };
enum class Align { None, Left, Right, Centre };
// Named fonts are bold; Default is the window's own font.
enum class Font { None, Default, Bold12, Bold12Underlined, Bold975 };

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Control {
  std::string_view name;
  Kind kind = Kind::Label;
  Rect rect;
  std::string_view text = {};  // caption, or the text at start
  Align align = Align::None;
  Font font = Font::None;
  int tabIndex = -1;  // -1: no place in the tab order
  bool shown = true;
  bool enabled = true;
  bool locked = false;           // takes no typing; the commands still set it
  std::string_view frame = {};   // the frame it stands in
  std::string_view picture = {}; // file names of a picture at 1x and 2x
  std::string_view picture2x = {};
  std::string_view accessibleName = {};  // for a control that shows no text, or a box without its colon
  std::string_view buddy = {};           // the input this caption names
  bool result = false;                   // a caption the commands complete with a figure
  std::string_view description = {};     // what a screen reader adds to a result's caption
};

// The face "MS Sans Serif" first, then close sans faces for systems without
// it; Liberation Sans comes early because the set-up installs it everywhere.
inline constexpr std::array<std::string_view, 7> kNamedFontFamilies = {
    "MS Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica", "Nimbus Sans", "DejaVu Sans"};
inline constexpr double kNamedPoints = 12;
inline constexpr double kScalePoints = 9.75;

// First column.
inline constexpr Control kLabel1{.name = "Label1", .rect = {1080, 360, 2895, 255}, .text = "Maximum Current (mA):",
                                 .align = Align::Right, .font = Font::Bold12, .tabIndex = 6, .buddy = "ImaxTxt"};
inline constexpr Control kImaxTxt{.name = "ImaxTxt", .kind = Kind::TextBox, .rect = {4200, 360, 1215, 360},
                                  .align = Align::Right, .font = Font::Bold12, .tabIndex = 0,
                                  .accessibleName = "Maximum Current (mA)"};
inline constexpr Control kLabel2{.name = "Label2", .rect = {1080, 960, 2895, 375}, .text = "Battery Capacity (mAh):",
                                 .align = Align::Right, .font = Font::Bold12, .tabIndex = 7, .buddy = "BattCapTxt"};
inline constexpr Control kBattCapTxt{.name = "BattCapTxt", .kind = Kind::TextBox, .rect = {4200, 960, 1215, 360},
                                     .align = Align::Right, .font = Font::Bold12, .tabIndex = 1,
                                     .accessibleName = "Battery Capacity (mAh)"};
inline constexpr Control kLabel11{.name = "Label11", .rect = {1080, 1320, 2895, 375}, .text = "(Ideal ACR Full Scale)",
                                  .align = Align::Left, .font = Font::Bold12, .tabIndex = 22};
inline constexpr Control kCalc1Btn{.name = "Calc1Btn", .kind = Kind::Button, .rect = {4080, 1560, 1455, 495},
                                   .text = "Calculate", .font = Font::Bold12, .tabIndex = 2};

// Results: the heading, then the bare prefixes the commands complete.
inline constexpr Control kLabel12{.name = "Label12", .rect = {6360, 240, 2535, 375}, .text = "Select Values",
                                  .align = Align::Left, .font = Font::Bold12Underlined, .tabIndex = 29};
inline constexpr Control kSnsRCalcLbl{.name = "SnsRCalcLbl", .rect = {6360, 840, 4455, 255},
                                      .text = caption::kSenseResistor, .align = Align::Left, .font = Font::Bold12,
                                      .tabIndex = 27,
                                      .result = true, .description = "The sense resistor to fit, in milliohms"};
inline constexpr Control kPreSclrCalcLbl{.name = "PreSclrCalcLbl", .rect = {6360, 1440, 4335, 255},
                                         .text = caption::kPreScaler, .align = Align::Left, .font = Font::Bold12,
                                         .tabIndex = 28,
                                         .result = true,
                                         .description = "The prescaler M that suits the battery and current"};
inline constexpr Control kChrgLSBlbl{.name = "ChrgLSBlbl", .rect = {720, 3480, 3735, 375},
                                     .text = caption::kChargeLsb, .align = Align::Left, .font = Font::Bold12,
                                     .tabIndex = 12,
                                     .result = true,
                                     .description = "The charge one count of the accumulated charge register stands for, "
                                                    "in microampere-hours"};
inline constexpr Control kACRLbl{.name = "ACRLbl", .rect = {5640, 3480, 5055, 375}, .text = caption::kFullScaleAcr,
                                 .align = Align::Left, .font = Font::Bold12, .tabIndex = 13,
                                 .result = true,
                                 .description = "The charge the full register of 65536 counts holds, in milliampere-hours"};

// Capacity scale.
inline constexpr Control kBattCapLbl{.name = "BattCapLbl", .rect = {720, 2400, 5220, 315},
                                     .text = "Battery Capacity (mAh):", .align = Align::Left, .font = Font::Bold12,
                                     .tabIndex = 23,
                                     .result = true,
                                     .description = "The capacity the bar below shows against the register"};
inline constexpr Control kBattCapBarShape{.name = "BattCapBarShape", .kind = Kind::Shape,
                                          .rect = {720, 2760, 9975, 135}, .accessibleName = "Battery capacity bar"};
inline constexpr Control kLabel15{.name = "Label15", .rect = {720, 3000, 855, 255}, .text = "LSBs ->",
                                  .align = Align::Left, .font = Font::Bold975, .tabIndex = 26};
inline constexpr Control kLabel14{.name = "Label14", .rect = {5280, 3000, 855, 255}, .text = "32768",
                                  .align = Align::Centre, .font = Font::Bold975, .tabIndex = 25};
inline constexpr Control kLabel13{.name = "Label13", .rect = {9960, 3000, 735, 255}, .text = "65536",
                                  .align = Align::Right, .font = Font::Bold975, .tabIndex = 24};

// The bar's fill (red, green, blue); its corners round by a third of its height.
inline constexpr std::array<int, 3> kBarColour = {128, 128, 255};
inline constexpr int kBarCornerDivisor = 3;

// Pictures, shown at their natural size; the logo stands in front of the chart.
inline constexpr Control kImage1{.name = "Image1", .kind = Kind::Picture, .rect = {240, 4800, 10905, 3630},
                                 .picture = picture::kChart, .picture2x = picture::kChart2x,
                                 .accessibleName = "Prescaler selection chart"};
inline constexpr Control kImage2{.name = "Image2", .kind = Kind::Picture, .rect = {4320, 7800, 2145, 495},
                                 .picture = picture::kLogo, .picture2x = picture::kLogo2x,
                                 .accessibleName = "ORVANTIS logo"};
// Its bottom row lies one pixel below the client area.
inline constexpr Control kLabel16{.name = "Label16", .rect = {10800, 8520, 375, 255}, .text = "v0.2",
                                  .align = Align::Left, .font = Font::Default, .tabIndex = 30};

// Hidden second column: nothing shows or enables it.
inline constexpr Control kPreSclrLbl{.name = "PreSclrLbl", .rect = {5760, 8520, 3015, 375},
                                     .text = caption::kIdealPreScaler, .align = Align::Left, .font = Font::Bold12,
                                     .tabIndex = 8, .shown = false, .enabled = false, .result = true};
inline constexpr Control kLabel4{.name = "Label4", .rect = {240, 8760, 3135, 255}, .text = "Sense Resistor  (mOhm): ",
                                 .align = Align::Right, .font = Font::Bold12, .tabIndex = 11, .shown = false,
                                 .enabled = false, .buddy = "SnsRtxt"};
inline constexpr Control kSnsRtxt{.name = "SnsRtxt", .kind = Kind::TextBox, .rect = {3480, 8760, 1215, 345},
                                  .align = Align::Right, .font = Font::Bold12, .tabIndex = 3, .shown = false,
                                  .enabled = false, .locked = true};
inline constexpr Control kSnsRLbl{.name = "SnsRLbl", .rect = {5760, 8880, 4215, 375}, .text = "Sense Resistor (mOhm):",
                                  .align = Align::Left, .font = Font::Bold12, .tabIndex = 9, .shown = false,
                                  .enabled = false, .result = true};
inline constexpr Control kLabel3{.name = "Label3", .rect = {1440, 9360, 1815, 255}, .text = "Pre-Scaler M:",
                                 .align = Align::Right, .font = Font::Bold12, .tabIndex = 10, .shown = false,
                                 .enabled = false, .buddy = "PreSclrComb"};
inline constexpr Control kPreSclrComb{.name = "PreSclrComb", .kind = Kind::List, .rect = {3480, 9360, 1215, 420},
                                      .font = Font::Bold12, .tabIndex = 4, .shown = false, .enabled = false};
inline constexpr Control kCalc2Btn{.name = "Calc2Btn", .kind = Kind::Button, .rect = {5040, 9360, 3615, 495},
                                   .text = "Calculate Self Adjusted M", .font = Font::Bold12, .tabIndex = 5,
                                   .shown = false, .enabled = false};
inline constexpr Control kMaxIlbl{.name = "MaxIlbl", .rect = {6240, 9360, 4335, 375}, .text = "Maximum Current (mA):",
                                  .align = Align::Left, .font = Font::Bold12, .tabIndex = 14, .shown = false,
                                  .enabled = false, .result = true};

// The list's items are the prescaler ladder; the load step selects this one.
inline constexpr std::string_view kPreScalerAtLoad = chip::kPreScalerLadder[chip::kTopStep].text;

// Hidden frame of formulas; its labels are placed from its corner.
inline constexpr Control kFrame1{.name = "Frame1", .kind = Kind::Frame, .rect = {9240, 8640, 9615, 1695},
                                 .text = "Equations", .font = Font::Default, .tabIndex = 15, .shown = false,
                                 .enabled = false};
constexpr Control FrameLabel(std::string_view name, Rect rect, std::string_view text, int tabIndex) {
  return {.name = name, .rect = rect, .text = text, .align = Align::Left, .font = Font::Default,
          .tabIndex = tabIndex, .frame = "Frame1"};
}
inline constexpr Control kLabel5 = FrameLabel("Label5", {360, 480, 2055, 255}, "R_SENSE = 50mV / I_MAX", 16);
inline constexpr Control kLabel7 =
    FrameLabel("Label7", {360, 840, 3015, 255}, "Charge_LSB = Battery_Capacity / 2^16", 18);
inline constexpr Control kLabel6 =
    FrameLabel("Label6", {360, 1200, 4335, 255}, "M = Charge_LSB * 128 * R_SENSE / 50mOhm / 0.085mAh", 17);
inline constexpr Control kLabel8 = FrameLabel("Label8", {5160, 480, 2175, 255}, "I_MAX = 50mV / R_SENSE", 19);
inline constexpr Control kLabel9 =
    FrameLabel("Label9", {5160, 840, 4335, 255}, "Charge_LSB = 0.085mAh * 50mOhm / R_SENSE * M / 128", 20);
inline constexpr Control kLabel10 =
    FrameLabel("Label10", {5160, 1200, 4335, 255}, "Battery_Capacity = Charge_LSB * 2^16", 21);

// Every control with a rectangle, in drawing order (later ones in front); a
// frame comes before the labels inside it.
inline constexpr auto kControls = std::to_array<const Control*>({
    &kLabel1,      &kImaxTxt,    &kLabel2,         &kBattCapTxt, &kLabel11,  &kCalc1Btn,
    &kLabel12,     &kSnsRCalcLbl, &kPreSclrCalcLbl, &kChrgLSBlbl, &kACRLbl,
    &kBattCapLbl,  &kBattCapBarShape, &kLabel15,    &kLabel14,    &kLabel13,
    &kImage1,      &kImage2,     &kLabel16,
    &kPreSclrLbl,  &kLabel4,     &kSnsRtxt,        &kSnsRLbl,    &kLabel3,   &kPreSclrComb, &kCalc2Btn, &kMaxIlbl,
    &kFrame1,      &kLabel5,     &kLabel7,         &kLabel6,     &kLabel8,   &kLabel9,      &kLabel10,
});

// A line control, 3 pixels wide, between two end points.
inline constexpr int kLinePixels = 3;
struct Line {
  std::string_view name;
  int x1, y1, x2, y2;
  std::string_view accessibleName = {};
};

// The capacity scale: its base line's ends are the span of the register.
inline constexpr Line kLine1{"Line1", 720, 3360, 10680, 3360, "Register scale, 0 to 65536 counts"};
inline constexpr Line kLine8{"Line8", 720, 3240, 720, 3360, "Scale tick at 0 counts"};
inline constexpr Line kLine6{"Line6", 5640, 3240, 5640, 3360, "Scale tick at 32768 counts"};
inline constexpr Line kLine5{"Line5", 10680, 3360, 10680, 3240, "Scale tick at 65536 counts"};
inline constexpr std::array<const Line*, 4> kScaleLines = {&kLine1, &kLine8, &kLine6, &kLine5};

// The marker arrows: per slot a shaft and two head strokes, all from the tip,
// named after their control array and slot ("Line3_4").
inline constexpr std::array<int, chip::kMarkerSlots> kMarkerX = {480, 1080, 2160, 3120, 4200, 5280, 6360, 7440, 9360};
inline constexpr int kArrowTipY = 4680;
struct ArrowPart {
  std::string_view array;
  int dx;  // the far end's x from the tip's
  int y;   // the far end's y
  std::string_view role;
};
inline constexpr std::array<ArrowPart, 3> kArrowParts = {{
    {"Line2", 0, 4200, "Shaft"},
    {"Line3", 120, 4440, "Right stroke of the head"},
    {"Line4", -120, 4440, "Left stroke of the head"},
}};
inline constexpr int kMarkerShownAtStart = 0;

struct MenuItem {
  std::string_view name;
  std::string_view caption;  // "&" marks the access key
};
inline constexpr MenuItem kMnuEquationsItem{"mnuEquationsItem", "&Equations"};
inline constexpr MenuItem kMnuHelpItem{"mnuHelpItem", "&Help"};
// The third item, after Help, opens the Parts window or the page's Parts panel.
inline constexpr MenuItem kMnuPartsItem{"mnuPartsItem", "&Parts"};
inline constexpr std::array<const MenuItem*, 3> kMenu = {&kMnuEquationsItem, &kMnuHelpItem, &kMnuPartsItem};

}  // namespace kvg::form
