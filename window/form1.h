// The calculator's window. Every control carries its own name as its
// objectName (the members of a control array as Line2_0 ... Line2_8), so
// tests and accessibility tools find it by that name.
#pragma once

#include <QMainWindow>
#include <array>

#include "form/commands.h"
#include "sizing/chip.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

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

 private:
  // Shows what a command computed: the marker arrows over the prescaler
  // chart, the figures, the bar under the capacity caption, then the warning.
  void Draw(const form::CommandRecord& record);
  void HideAllMarkers();
  void ShowMarker(int markerSlot);
  void Write(const form::Control& control, const std::string& text);
  // Tells the user why a sizing gave no figures; the guards stay quiet.
  void Warn(const std::string& explanation);
  // Every control of the layout table, by its entry, once the window is built.
  void indexControls();
  QWidget* widgetOf(const form::Control& control) const;

  void buildInputs(QWidget* client);
  void buildResults(QWidget* client);
  void buildScale(QWidget* client);
  void buildArrows(QWidget* client);
  void buildPictures(QWidget* client);
  void buildHiddenColumn(QWidget* client);
  void buildEquationsFrame(QWidget* client);
  void buildMenus();
  void buildTabOrder();
  void buildAccessibility();
  void Form_Load();

  void Calc1Btn_Click();
  void Calc2Btn_Click();
  void mnuEquationsItem_Click();
  void mnuHelpItem_Click();
  // Opens the one Parts window, made on first use, or raises it.
  void mnuPartsItem_Click();

  // First column.
  QLabel* Label1 = nullptr;
  QLineEdit* ImaxTxt = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* BattCapTxt = nullptr;
  QLabel* Label11 = nullptr;
  QPushButton* Calc1Btn = nullptr;

  // Results.
  QLabel* Label12 = nullptr;
  QLabel* SnsRCalcLbl = nullptr;
  QLabel* PreSclrCalcLbl = nullptr;
  QLabel* ChrgLSBlbl = nullptr;
  QLabel* ACRLbl = nullptr;

  // Capacity scale.
  QLabel* BattCapLbl = nullptr;
  FilledShape* BattCapBarShape = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  LineControl* Line1 = nullptr;
  LineControl* Line5 = nullptr;
  LineControl* Line6 = nullptr;
  LineControl* Line8 = nullptr;

  // Marker arrows: shaft, right and left stroke of the head, by slot.
  std::array<LineControl*, chip::kMarkerSlots> Line2{};
  std::array<LineControl*, chip::kMarkerSlots> Line3{};
  std::array<LineControl*, chip::kMarkerSlots> Line4{};

  // Pictures and version label.
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label16 = nullptr;

  // Hidden second column.
  QLabel* PreSclrLbl = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* SnsRtxt = nullptr;
  QLabel* SnsRLbl = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* PreSclrComb = nullptr;
  QPushButton* Calc2Btn = nullptr;
  QLabel* MaxIlbl = nullptr;

  // Hidden equations frame.
  QGroupBox* Frame1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;

  QAction* mnuEquationsItem = nullptr;
  QAction* mnuHelpItem = nullptr;
  QAction* mnuPartsItem = nullptr;
  PartsWindow* partsWindow_ = nullptr;

  Announcer* announcer_ = nullptr;
  std::array<QWidget*, form::kControls.size()> widgets_{};
};

}  // namespace kvg
