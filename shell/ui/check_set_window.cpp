/*
 * Shows the results of checking a whole cave set in a table while worker threads are still
 * solving. Start hands the set to a new SetCheck and starts a timer; each Poll fetches the check's
 * rows, redraws those that have become filled and updates the progress line, so the workers need
 * not touch the widgets. rows_ is the copy the table shows, with the same row numbers. finished_
 * decides how unfilled rows and the time are shown, so it is set before they are redrawn.
 */
#include "shell/ui/check_set_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

#include "shell/app/editor_check_set.h"
#include "shell/ui/error_event.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

namespace {

QPushButton* Button(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

void Caption(QPushButton* b, const std::string& text) {
  b->setText(Qs(text));
  b->setAccessibleName(Qs(text));
}

// The answer's cell in a colour that tells the three answers apart at a glance.
QColor AnswerColour(const SetCheckRow& r) {
  // An unfilled row is grey whether its check is pending or was cut off by a stop; r.answer is
  // looked at only once the row is filled.
  if (!r.filled) return QColor(110, 110, 110);
  switch (r.answer.outcome) {
    case SolveOutcome::Way: return QColor(0, 120, 0);
    case SolveOutcome::CannotBeWon: return QColor(180, 0, 0);
    case SolveOutcome::NotFound: break;
  }
  return QColor(170, 100, 0);
}

}  // namespace

TCheckSetWindow::TCheckSetWindow(Session& s, QWidget* parent) : QWidget(parent, Qt::Window), s_(s) {
  setObjectName("CheckSet");
  auto* column = new QVBoxLayout(this);
  progress_ = new QLabel(this);
  progress_->setObjectName("CheckSetProgress");
  column->addWidget(progress_);
  table_ = new QTableWidget(0, kCheckSetColumns, this);
  table_->setObjectName("CheckSetTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  // Sized to the texts once per batch of rows: sizing every column to its
  // contents on each cell's change costs seconds on a busy machine.
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  column->addWidget(table_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  stop_ = Button(this, "CheckSetStop");
  refresh_ = Button(this, "CheckSetRefresh");
  close_ = Button(this, "CheckSetClose");
  buttons->addWidget(stop_);
  buttons->addWidget(refresh_);
  buttons->addWidget(close_);
  column->addLayout(buttons);

  connect(stop_, &QPushButton::clicked, this, [this] { Stop(); });
  connect(refresh_, &QPushButton::clicked, this, [this] { Guarded([this] { CheckSetClick(s_); }); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    // The row number is an index into rows_ because the table is not sorted; switching sorting on
    // would make this and ShowRow hit the wrong rows.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const SetCheckRow& r = rows_[static_cast<size_t>(row)];
    Guarded([&] { ShowCheckedLevel(s_, r.cave, r.level); });
    if (parentWidget()) parentWidget()->activateWindow();
  });
  poll_.setInterval(100);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });

  ApplyLanguage();
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1200, 800);
  resize(std::min(1180, room.width()), std::min(760, room.height()));
}

TCheckSetWindow::~TCheckSetWindow() { check_.reset(); }

void TCheckSetWindow::ApplyLanguage() {
  const Language& lang = s_.language;
  const QString title = Qs(lang.Text("Editor", "CheckSet"));
  setWindowTitle(title);
  table_->setAccessibleName(title);
  QStringList headers;
  for (const std::string& h : CheckSetHeaders(lang)) headers << Qs(h);
  table_->setHorizontalHeaderLabels(headers);
  Caption(stop_, lang.Text("Editor", "CheckStop"));
  Caption(refresh_, lang.Text("Editor", "CheckRefresh"));
  Caption(close_, lang.Text("Menu", "Close"));
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) ShowRow(i);
  table_->resizeColumnsToContents();
  ShowProgress();
}

void TCheckSetWindow::Start() {
  // The old check is dropped before the new one is made, so that two sets of worker threads do not
  // compete.
  check_.reset();
  // hardware_concurrency may return 0 when the number is unknown; the check then gets one thread.
  threads_ = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  check_ = std::make_unique<SetCheck>(s_.document.Set(), SolveBudget{}, threads_);
  clock_.start();
  seconds_ = 0;
  // Cleared before ApplyLanguage, which redraws the rows and the progress line and passes this
  // flag on to their texts.
  finished_ = false;
  rows_ = check_->Rows();
  table_->setRowCount(static_cast<int>(rows_.size()));
  ApplyLanguage();
  stop_->setEnabled(true);
  poll_.start();
  show();
  raise();
  activateWindow();
}

void TCheckSetWindow::Stop() {
  if (check_) check_->Stop();
}

bool TCheckSetWindow::Running() const { return check_ && !finished_; }

void TCheckSetWindow::closeEvent(QCloseEvent* e) {
  poll_.stop();
  // The rows stay in the table, but with the check gone Running is false until the next Start.
  check_.reset();
  finished_ = true;
  e->accept();
}

void TCheckSetWindow::Poll() {
  // The window belongs to the editor: leaving it ends the check.
  if (!s_.editor.testMode && isVisible()) {
    close();
    return;
  }
  // The timer keeps going after the check is done, since Refresh must still follow the editor's
  // state and the window must still close when the editor is left.
  refresh_->setEnabled(InEditor(s_));
  if (!check_ || finished_) return;
  const bool done = check_->Done();  // before the rows, so that none filled meanwhile is missed
  const std::vector<SetCheckRow> now = check_->Rows();
  bool changed = false;
  // Rows are compared by filled alone, so a row is redrawn here once, when its answer arrives.
  for (size_t i = 0; i < now.size() && i < rows_.size(); ++i)
    if (now[i].filled != rows_[i].filled) {
      rows_[i] = now[i];
      ShowRow(static_cast<int>(i));
      changed = true;
    }
  if (done) {
    // Set before the redraw below, as ShowRow passes it to CheckSetCells to word the rows that
    // will get no answer.
    finished_ = true;
    seconds_ = static_cast<double>(clock_.elapsed()) / 1000;
    stop_->setEnabled(false);
    // Rows left unfilled by a stop say so.
    for (size_t i = 0; i < rows_.size(); ++i)
      if (!rows_[i].filled) {
        ShowRow(static_cast<int>(i));
        changed = true;
      }
  }
  if (changed) table_->resizeColumnsToContents();
  ShowProgress();
}

void TCheckSetWindow::ShowRow(int i) {
  const SetCheckRow& r = rows_[static_cast<size_t>(i)];
  const std::vector<std::string> cells = CheckSetCells(s_.language, r, finished_);
  for (int c = 0; c < kCheckSetColumns; ++c) {
    QTableWidgetItem* item = table_->item(i, c);
    // Cells are made the first time a row is shown and belong to the table from setItem on; later
    // calls only change their text and colour.
    if (!item) {
      item = new QTableWidgetItem;
      table_->setItem(i, c, item);
    }
    item->setText(Qs(cells[static_cast<size_t>(c)]));
  }
  table_->item(i, static_cast<int>(CheckSetColumn::Solver))->setForeground(AnswerColour(r));
}

void TCheckSetWindow::ShowProgress() {
  QString text;
  if (!rows_.empty()) {
    // While the check runs the time is read from the clock; afterwards the stored time holds it
    // still.
    const double seconds = finished_ ? seconds_ : static_cast<double>(clock_.elapsed()) / 1000;
    text = Qs(CheckSetProgressText(s_.language, ProgressOf(rows_, threads_, finished_, seconds)));
  }
  progress_->setText(text);
  progress_->setAccessibleName(text);
}

}  // namespace gravlin
