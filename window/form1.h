// The calculator's window, built from the shared layout table. Every control
// carries its own name as its objectName (the members of a control array as
// Line2_0 ... Line2_8), so tests and accessibility tools find it by that name.
#pragma once

#include <QMainWindow>
#include <array>
#include <string>

#include "form/commands.h"
#include "sizing/chip.h"

class QComboBox;
class QLineEdit;

namespace kvg {

class Announcer;
class FilledShape;
class LineControl;
class PartsWindow;

class Form1 : public QMainWindow {
  Q_OBJECT

 public:
  // Lays out every control, picture and menu item, then runs the load step.
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

 private slots:
  // The two Calculate buttons.
  void calculateIdeal();
  void calculateAdjusted();
  // The menu items.
  void showEquations();
  void showHelp();
  // Opens the one Parts window, made on first use, or raises it.
  void showParts();

 private:
  void buildScaleLines(QWidget* client);
  void buildArrows(QWidget* client);
  void buildMenus();
  void buildTabOrder();
  void buildAccessibility();
  // The control of a table entry, once the window is built.
  QWidget* widgetOf(const form::Control& control) const;

  // Shows what a command computed: the marker arrows over the prescaler
  // chart, the figures, the bar under the capacity caption, then the warning.
  void draw(const form::CommandRecord& record);
  void hideAllMarkers();
  void showMarker(int markerSlot);
  void write(const form::Control& control, const std::string& text);
  // Tells the user why a sizing gave no figures; the guards stay quiet.
  void warn(const std::string& explanation);

  // Every control of the layout table, in its order.
  std::array<QWidget*, form::kControls.size()> widgets_{};
  // Those the commands read and draw.
  QLineEdit* ImaxTxt = nullptr;
  QLineEdit* BattCapTxt = nullptr;
  QLineEdit* SnsRtxt = nullptr;
  QComboBox* PreSclrComb = nullptr;
  FilledShape* BattCapBarShape = nullptr;
  // Marker arrows: shaft, right and left stroke of the head, by slot.
  std::array<LineControl*, chip::kMarkerSlots> Line2{};
  std::array<LineControl*, chip::kMarkerSlots> Line3{};
  std::array<LineControl*, chip::kMarkerSlots> Line4{};

  Announcer* announcer_ = nullptr;
  PartsWindow* partsWindow_ = nullptr;
};

}  // namespace kvg
