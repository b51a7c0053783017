/*
 * Lays out the window once, then recomputes and redraws its results on each change. A change in
 * the calculator's two boxes, the window's own inputs or the series list runs Size, which gathers
 * the texts into a request and passes the resulting table to Draw. Draw fills the labels and rows,
 * keeps the table in shown_ for Copy and drawMessages, and ends by fitting the height. OpenLibrary
 * joins the same path by changing the stock box. All widgets must exist before the first Size, so
 * the constructor calls it last. The two placement functions are plain rectangle arithmetic.
 */
#include "window/parts_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "form/hidden_inputs.h"
#include "form/input_limits.h"

namespace kvg {
namespace {

namespace parts = form::parts;

QString Text(const std::string& text) { return QString::fromStdString(text); }
QString FormText(std::string_view text) { return QString::fromUtf8(text); }

// A message that word-wraps, can be selected and reads as it is shown.
QLabel* AddMessage(QWidget* parent, std::string_view name) {
  auto* label = new QLabel(parent);
  label->setObjectName(FormText(name));
  // Plain text keeps a message that holds "<" or "&" from being read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A table whose size hint is all its columns and rows, with room for the
// sideways scrollbar when the columns are wider than it, so no row sits under it.
class RowsTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    // The header's length is the sum of the column widths, so the hint follows the columns as they
    // are resized.
    const int columns = horizontalHeader()->length();
    int width = frame + columns;
    if (verticalScrollBar()->isVisible()) width += verticalScrollBar()->sizeHint().width();
    int height = frame + horizontalHeader()->sizeHint().height() + verticalHeader()->length();
    // This compares with the width the table has now, so the hint is right only after the layout
    // has given it one. With columns of 700, a frame of 2 and a table 600 wide, 702 > 600 adds the
    // scrollbar's height. The local width hides the method, hence this->.
    if (columns + frame > this->width()) height += horizontalScrollBar()->sizeHint().height();
    return {width, height};
  }
};

}  // namespace

// QRect::right() and bottom() are the last pixel inside, so + 1 is the first one outside. On a
// 1920 x 1080 screen, with a 600 x 400 calculator at (100, 300) and a size of 700 x 900, the first
// candidate is x = 700 and y = min(300, 1080 - 900) = 180, which fits. A size too tall for the
// screen gets a top above it and fails the contains test.
std::optional<QPoint> PlaceBeside(const QRect& calculator, const QSize& size, const QRect& screen) {
  // Moved up or left only as far as the screen needs, never onto the calculator.
  for (const QPoint at : {QPoint(calculator.right() + 1, std::min(calculator.top(), screen.bottom() + 1 - size.height())),
                          QPoint(std::min(calculator.left(), screen.right() + 1 - size.width()), calculator.bottom() + 1)}) {
    if (screen.contains(QRect(at, size))) return at;
  }
  return std::nullopt;
}

// On a 1024 x 768 screen, take a 700 x 500 calculator at the origin, inputs ending at x = 299 and
// a frame of 800 x 400. Neither side has room, so left = max(300, 1024 - 800) = 300 and the width
// shrinks to 724. With a narrowest of 750 that is too little: the width becomes 750 and left 274,
// over the last 26 pixels of the inputs.
QRect PlaceParts(const QRect& calculator, const QRect& inputs, const QSize& frame, int narrowest, const QRect& screen) {
  if (const auto at = PlaceBeside(calculator, frame, screen)) return {*at, frame};
  int left = std::max(inputs.right() + 1, screen.right() + 1 - frame.width());
  int width = std::min(frame.width(), screen.right() + 1 - left);
  // Where even its narrowest does not fit right of them, it covers as little of them as it can.
  if (width < narrowest) {
    width = std::min(narrowest, screen.width());
    left = screen.right() + 1 - width;
  }
  const int height = std::min(frame.height(), screen.height());
  // The top is the calculator's, moved up if the bottom would leave the screen, but never above
  // the screen's own top.
  const int top = std::max(screen.top(), std::min(calculator.top(), screen.bottom() + 1 - height));
  return {left, top, width, height};
}

PartsWindow::PartsWindow(const QLineEdit* current, const QLineEdit* capacity, QWidget* parent)
    : QDialog(parent), current_(current), capacity_(capacity) {
  setObjectName(FormText(parts::kWindowName));
  setWindowTitle(FormText(parts::kTitle));
  setModal(false);
  setSizeGripEnabled(true);

  auto* area = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addLayout(buildInputs(), 1);
  top->addWidget(buildBudget(), 1, Qt::AlignTop);
  area->addLayout(top);

  auto* idealRow = new QHBoxLayout;
  PartsIdealLbl = AddMessage(this, parts::kIdealName);
  PartsIdealLbl->setWordWrap(false);
  PartsCopyBtn = new QPushButton(FormText(parts::kCopyCaption), this);
  PartsCopyBtn->setObjectName(FormText(parts::kCopyName));
  PartsCopyBtn->setAccessibleDescription(FormText(parts::kCopyDescription));
  // Push buttons in a QDialog are auto-default, and Enter in an input would press one.
  PartsCopyBtn->setAutoDefault(false);
  idealRow->addWidget(PartsIdealLbl, 1);
  area->addLayout(idealRow);

  PartsFailureLbl = AddMessage(this, parts::kFailureName);
  area->addWidget(PartsFailureLbl);
  buildTable();
  area->addWidget(PartsTable, 1);
  PartsNotesLbl = AddMessage(this, parts::kNotesName);
  area->addWidget(PartsNotesLbl);
  PartsRecommendationLbl = AddMessage(this, parts::kRecommendationName);
  area->addWidget(PartsRecommendationLbl);
  PartsHelpLbl = AddMessage(this, parts::kHelpName);
  PartsHelpLbl->setText(FormText(parts::kAccuracyHelp) + QLatin1Char('\n') + FormText(parts::kBreaksHelp));
  area->addWidget(PartsHelpLbl);
  // Under the table it copies, so the tab order follows what is seen.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(PartsCopyBtn);
  area->addLayout(buttons);
  buildTabOrder();

  // Size reads both of the calculator's boxes through these pointers at every change, whichever
  // input caused it, so they must stay alive as long as this window is in use.
  connect(current_, &QLineEdit::textChanged, this, &PartsWindow::Size);
  connect(capacity_, &QLineEdit::textChanged, this, &PartsWindow::Size);
  connect(PartsCopyBtn, &QPushButton::clicked, this, &PartsWindow::Copy);
  Size();
}

PartsWindow::~PartsWindow() = default;

bool PartsWindow::OpenLibrary(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // The library and the stock text stay as they were; this message stands until the next Draw
    // rewrites the label.
    PartsFailureLbl->setText(file.errorString());
    PartsFailureLbl->setVisible(true);
    return false;
  }
  const QByteArray bytes = file.readAll();
  // The bytes and the name are stored before the box's text changes, because that change runs Size
  // at once, which compares the box with libraryName_ and then reads library_.
  library_.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  libraryName_ = QFileInfo(path).fileName();
  inputs_[parts::kStock]->setText(libraryName_);  // sizes again
  return true;
}

QFormLayout* PartsWindow::buildInputs() {
  auto* inputs = new QFormLayout;
  // One index serves kInputs, its mnemonics and message names, and inputs_, messages_ and cut_, so
  // their orders must agree.
  for (std::size_t i = 0; i < parts::kInputCount; ++i) {
    const parts::Input& input = parts::kInputs[i];
    // The start text is given here, before any signal is connected, so it does not run Size on a
    // half-built window.
    auto* box = new QLineEdit(FormText(input.start), this);
    box->setObjectName(FormText(input.name));
    box->setAccessibleName(FormText(input.accessibleName));
    box->setPlaceholderText(FormText(input.placeholder));
    box->setMaxLength(input::kMaxTextLength);
    auto* caption = new QLabel(Text(parts::WithMnemonic(input.caption, parts::kInputMnemonics[i])), this);
    caption->setBuddy(box);
    messages_[i] = AddMessage(this, parts::kInputMessageNames[i]);
    messages_[i]->setVisible(false);
    auto* field = new QVBoxLayout;
    field->setSpacing(0);
    if (i == parts::kStock) {
      PartsOpenBtn = new QPushButton(FormText(parts::kOpenCaption), this);
      PartsOpenBtn->setObjectName(FormText(parts::kOpenName));
      PartsOpenBtn->setAccessibleDescription(FormText(parts::kOpenDescription));
      PartsOpenBtn->setAutoDefault(false);
      connect(PartsOpenBtn, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, FormText(parts::kOpenDescription), QString(),
                                                          FormText(parts::kOpenFilter));
        // The path is empty when the dialog is cancelled; the stock then stays as it is.
        if (!path.isEmpty()) OpenLibrary(path);
      });
      auto* row = new QHBoxLayout;
      row->addWidget(box, 1);
      row->addWidget(PartsOpenBtn);
      field->addLayout(row);
    } else {
      field->addWidget(box);
    }
    field->addWidget(messages_[i]);
    inputs->addRow(caption, field);
    // Qt cuts a paste at the bound and says so only by this signal; the window says it at the box.
    connect(box, &QLineEdit::inputRejected, this, [this, i, box] {
      // The signal can also come for other refusals; only a box filled to its bound has lost text
      // to it.
      if (box->text().size() < box->maxLength()) return;
      cut_[i] = true;
      // A full box that refuses another key keeps its text, so textChanged does not come and the
      // note has to be drawn from here.
      drawMessages();
    });
    // Slots run in the order they were connected. This one stands before Size so that the flag is
    // already cleared when Size ends in drawMessages.
    connect(box, &QLineEdit::textChanged, this, [this, i, box] {
      if (box->text().size() < box->maxLength()) cut_[i] = false;
    });
    connect(box, &QLineEdit::textChanged, this, &PartsWindow::Size);
    inputs_[i] = box;
  }
  PartsSeriesComb = new QComboBox(this);
  PartsSeriesComb->setObjectName(FormText(parts::kSeriesName));
  PartsSeriesComb->setAccessibleName(FormText(parts::kSeriesAccessibleName));
  PartsSeriesComb->addItem(FormText(parts::kEverySeries));
  for (const Series series : kAllSeries) PartsSeriesComb->addItem(FormText(SeriesName(series)));
  auto* caption = new QLabel(Text(parts::WithMnemonic(parts::kSeriesCaption, parts::kSeriesMnemonic)), this);
  caption->setBuddy(PartsSeriesComb);
  inputs->addRow(caption, PartsSeriesComb);
  // Connected after the items are added: the first addItem moves the index from -1 to 0, and Size
  // would then use labels and a table that do not exist yet.
  connect(PartsSeriesComb, &QComboBox::currentIndexChanged, this, &PartsWindow::Size);
  return inputs;
}

QGroupBox* PartsWindow::buildBudget() {
  PartsBudgetFrame = new QGroupBox(FormText(parts::kAccuracyCaption), this);
  PartsBudgetFrame->setObjectName(FormText(parts::kBudgetName));
  auto* figures = new QVBoxLayout(PartsBudgetFrame);
  for (std::size_t i = 0; i < budget_.size(); ++i) {
    budget_[i] = AddMessage(PartsBudgetFrame, parts::kBudgetFigures[i].name);
    budget_[i]->setWordWrap(false);
    figures->addWidget(budget_[i]);
  }
  figures->addStretch();
  return PartsBudgetFrame;
}

void PartsWindow::buildTable() {
  PartsTable = new RowsTable(0, static_cast<int>(parts::kColumns.size()), this);
  PartsTable->setObjectName(FormText(parts::kTableName));
  PartsTable->setAccessibleName(FormText(parts::kTableAccessibleName));
  PartsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PartsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab leaves the table; the arrow keys move within it.
  PartsTable->setTabKeyNavigation(false);
  PartsTable->setWordWrap(false);
  PartsTable->setAlternatingRowColors(true);
  PartsTable->verticalHeader()->hide();
  PartsTable->horizontalHeader()->setStretchLastSection(true);
  for (std::size_t i = 0; i < parts::kColumns.size(); ++i) {
    const parts::Column& column = parts::kColumns[i];
    auto* heading = new QTableWidgetItem(Text(parts::Heading(column, "\n")));
    // A screen reader hears the heading on one line.
    heading->setData(Qt::AccessibleTextRole, Text(parts::Heading(column, " ")));
    PartsTable->setHorizontalHeaderItem(static_cast<int>(i), heading);
  }
  PartsTable->installEventFilter(this);
}

void PartsWindow::buildTabOrder() {
  QWidget* previous = nullptr;
  // setTabOrder only puts the second widget after the first, so the pairs have to be linked from
  // front to back: a to b, then b to c.
  const auto next = [&previous](QWidget* widget) {
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  };
  for (QLineEdit* box : inputs_) next(box);
  next(PartsOpenBtn);
  next(PartsSeriesComb);
  next(PartsTable);
  next(PartsCopyBtn);
}

// Wide enough for every column when first made; then as tall as the rows and messages need, as far as the
// screen allows below the window's top. What does not fit scrolls inside the table, never under a message.
void PartsWindow::fitToRows() {
  const QScreen* shown = screen();
  if (!shown) return;
  const QRect room = shown->availableGeometry();
  // The window frame's extra size is known only once the window is shown; until then it counts as
  // nothing.
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  // Before the first fit the window has no place of its own, so the whole height of the screen is
  // taken as available.
  const int top = widthSet_ ? std::max(room.top(), frameGeometry().top()) : room.top();
  // With the screen's last row at 1079, a top at 100 and a frame 30 high, the content may be 1080
  // - 100 - 30 = 950 high.
  const int most = room.bottom() + 1 - top - frame.height();
  // The rows and columns may have changed since the layout last asked, so its stored hint for the
  // table is dropped before it is used.
  PartsTable->updateGeometry();
  layout()->activate();
  if (!widthSet_) resize(std::min(sizeHint().width(), room.width() - frame.width()), height());
  widthSet_ = true;
  // Twice: the first height may bring the sideways scrollbar, which the second makes room for.
  for (int pass = 0; pass < 2; ++pass) {
    layout()->activate();
    // Word-wrapped labels grow taller as the window gets narrower, so the height is asked for at
    // the present width.
    const int wanted = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    resize(width(), std::min(wanted, most));
  }
  // A frame wider than the one guessed for it is kept on the screen.
  if (isVisible() && frameGeometry().right() > room.right())
    move(std::max(room.left(), pos().x() - (frameGeometry().right() - room.right())), pos().y());
}

void PartsWindow::Size() {
  // The views borrow their bytes from texts, or from library_ for the stock, so neither may change
  // until the table has been computed.
  std::array<std::string, parts::kInputCount> texts;
  std::array<std::string_view, parts::kInputCount> views;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = inputs_[i]->text().toStdString();
    views[i] = texts[i];
  }
  const std::string current = current_->text().toStdString();
  const std::string capacity = capacity_->text().toStdString();
  const int chosen = PartsSeriesComb->currentIndex();
  // Entry 0 of the list stands for every series, so entry 1 is kAllSeries[0]. No selection, -1,
  // also leaves the series open.
  const std::optional<Series> only =
      chosen > 0 ? std::optional(kAllSeries[static_cast<std::size_t>(chosen - 1)]) : std::nullopt;
  // The file's library stands in for the box while the box shows its name; a typed text takes over.
  if (!library_.empty() && inputs_[parts::kStock]->text() == libraryName_) views[parts::kStock] = library_;
  Draw(form::TabulateRequest(parts::RequestFrom(current, capacity, views, only)));
}

void PartsWindow::Draw(const parts::PartsTable& table) {
  PartsIdealLbl->setText(FormText(parts::kIdealResistorCaption) +
                         (table.sized ? Text(table.idealResistor) : FormText(parts::kNone)));
  // A sized table starts with no failure text. One that is not sized gives its reason, or the line
  // for nothing to size when it has none; the faults then follow, one to a line.
  QString failure = table.sized ? QString()
                    : table.failure.empty() ? FormText(parts::kNothingToSize)
                                            : Text(table.failure);
  // An input at fault blanks only some figures: the rest stay, with its message.
  for (const parts::Fault& fault : table.faults) failure += (failure.isEmpty() ? "" : "\n") + Text(fault.message);
  PartsFailureLbl->setText(failure);
  PartsFailureLbl->setVisible(!failure.isEmpty());
  PartsRecommendationLbl->setText(table.recommendation.empty()
                                      ? QString()
                                      : FormText(parts::kRecommendationCaption) + Text(table.recommendation));
  PartsRecommendationLbl->setVisible(!table.recommendation.empty());

  for (std::size_t i = 0; i < budget_.size(); ++i) {
    const std::string_view key = parts::kBudgetFigures[i].key;
    const auto cell = std::ranges::find(table.accuracy, key, &parts::Cell::key);
    // A figure missing from the table shows the text for none instead of keeping its old value.
    const std::string_view figure = cell == table.accuracy.end() ? parts::kNone : std::string_view(cell->text);
    budget_[i]->setText(Text(parts::BudgetLine(parts::AccuracyColumn(key), figure)));
  }

  QStringList notes;
  // Warnings come before notes in the one label.
  for (const std::string& warning : table.hidden) notes << Text(warning);
  for (const std::string& note : table.notes) notes << Text(note);
  PartsNotesLbl->setText(notes.join(QLatin1Char('\n')));
  PartsNotesLbl->setVisible(!notes.isEmpty());
  DrawRows(table);
  // Stored before drawMessages, which reads the faults from shown_ and not from the argument.
  shown_ = table;
  drawMessages();
}

// Each box's message under it; a screen reader hears what is wrong with a box when it reaches it.
void PartsWindow::drawMessages() {
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    QString why;
    for (const parts::Fault& fault : shown_.faults) {
      // If several faults name the same input, the last one is shown.
      if (fault.input == parts::kInputs[i].key) why = Text(fault.message);
    }
    inputs_[i]->setAccessibleDescription(why);
    // The cut note takes a line of its own under a fault, or stands alone when there is none.
    if (cut_[i]) why += (why.isEmpty() ? "" : "\n") + Text(input::CutNote(parts::kInputs[i].accessibleName));
    messages_[i]->setText(why);
    messages_[i]->setVisible(!why.isEmpty());
  }
  // Last, because showing or hiding a message changes the height that the window needs.
  fitToRows();
}

void PartsWindow::DrawRows(const parts::PartsTable& table) {
  // This deletes the old cells but keeps the headings, which are set only once, in buildTable.
  PartsTable->clearContents();
  PartsTable->setRowCount(static_cast<int>(table.rows.size()));
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const parts::Row& row = table.rows[r];
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      auto* cell = new QTableWidgetItem(Text(row.cells[c].text));
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      const bool words = parts::IsWordColumn(row.cells[c].key);
      cell->setTextAlignment(Qt::AlignVCenter | (words ? Qt::AlignLeft : Qt::AlignRight));
      // The row's name goes on its first cell only, so it is not repeated in every column.
      if (c == 0) cell->setData(Qt::AccessibleDescriptionRole, Text(parts::RowName(row)));
      if (row.recommended) {
        QFont bold = cell->font();
        bold.setBold(true);
        cell->setFont(bold);
      }
      // The table takes ownership of the cell and deletes it when it is cleared or replaced.
      PartsTable->setItem(static_cast<int>(r), static_cast<int>(c), cell);
    }
  }
  // Done after all cells are set, so the widths are measured from the new texts, bold ones
  // included; fitToRows later relies on them.
  PartsTable->resizeColumnsToContents();
}

// The text comes from the table last drawn, not from the widget, so the selection plays no part.
void PartsWindow::Copy() { QGuiApplication::clipboard()->setText(Text(parts::TabSeparated(shown_))); }

// Ctrl+C in the table copies all of it, not only the current cell.
bool PartsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PartsTable && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    Copy();
    // True stops the key here; otherwise the table's own copy would replace the clipboard's text
    // with the current cell.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kvg
