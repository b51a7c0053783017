// The Parts window: the real resistors for the calculator's current inputs,
// a modeless companion of the calculator window. It reads the calculator's
// two boxes and never writes them, and sizes again whenever they or its own
// inputs change; a failure is said in the window, never in a box.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>
#include <string>
#include <optional>

#include "form/parts_table.h"
#include "form/parts_texts.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvg {

// Where the window first stands: right of the calculator's frame, else below
// it, wherever the screen has room for all of it; else nowhere in particular,
// and the window system places it.
std::optional<QPoint> PlaceBeside(const QRect& calculator, const QSize& size, const QRect& screen);
// The frame's place and size: beside the calculator as above; else right of
// the calculator's inputs, over the rest of it, as far as the screen allows and
// no narrower than narrowest; on a screen too small for that, at its right edge.
QRect PlaceParts(const QRect& calculator, const QRect& inputs, const QSize& frame, int narrowest, const QRect& screen);

class PartsWindow : public QDialog {
  Q_OBJECT

 public:
  // current and capacity are the calculator's ImaxTxt and BattCapTxt.
  PartsWindow(const QLineEdit* current, const QLineEdit* capacity, QWidget* parent);
  ~PartsWindow() override;

  // Reads a parts library from a file for the stock, whatever its length; what "Open..." does once a file is
  // chosen. False, with the reason shown, when it cannot be read.
  bool OpenLibrary(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // As tall as its rows and messages need, up to the screen below its top.
  void fitToRows();

 private:
  QFormLayout* buildInputs();
  QGroupBox* buildBudget();
  void buildTable();
  void buildTabOrder();
  void drawMessages();
  void Size();
  void Draw(const form::parts::PartsTable& table);
  void DrawRows(const form::parts::PartsTable& table);
  void Copy();

  const QLineEdit* current_;
  const QLineEdit* capacity_;

  std::array<QLineEdit*, form::parts::kInputCount> inputs_{};
  std::array<QLabel*, form::parts::kInputCount> messages_{};  // under each box
  std::array<bool, form::parts::kInputCount> cut_{};          // a paste ran past the box's bound
  QComboBox* PartsSeriesComb = nullptr;
  QGroupBox* PartsBudgetFrame = nullptr;
  std::array<QLabel*, form::parts::kBudgetFigures.size()> budget_{};
  QLabel* PartsIdealLbl = nullptr;
  QLabel* PartsFailureLbl = nullptr;
  QTableWidget* PartsTable = nullptr;
  QLabel* PartsNotesLbl = nullptr;
  QLabel* PartsRecommendationLbl = nullptr;
  QLabel* PartsHelpLbl = nullptr;
  QPushButton* PartsCopyBtn = nullptr;
  QPushButton* PartsOpenBtn = nullptr;

  form::parts::PartsTable shown_;  // what Copy copies
  bool widthSet_ = false;          // the first fit sets the width; the user's is kept after
  std::string library_;            // the stock read by OpenLibrary
  QString libraryName_;            // its file's name, which the stock box shows while it stands
};

}  // namespace kvg
