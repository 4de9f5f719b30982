/*
 * A modal dialog that applies the speed while the slider moves, so closing it has nothing left to
 * store or undo. Each valueChanged goes to SetGameSpeed and to the label. The dialog is built once
 * and can be opened again through ShowSpeedDialog, which renews the texts in the language in use.
 * The S key is caught both at the two controls and at the dialog itself.
 */
#include "shell/ui/game_speed_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "engine/sounds.h"
#include "shell/app/commands.h"
#include "shell/app/session_host.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

TGameSpeedForm::TGameSpeedForm(Session& s, QWidget* mainWindow) : QDialog(mainWindow), s_(s), main_(mainWindow) {
  setObjectName("GameSpeedForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  LabelFast = new QLabel(this);
  LabelSlow = new QLabel(this);
  TrackBar_Speed = new QSlider(Qt::Horizontal, this);
  TrackBar_Speed->setObjectName("TrackBar_Speed");
  TrackBar_Speed->setRange(0, MaxDialogSpeed);
  TrackBar_Speed->setPageStep(1);
  TrackBar_Speed->setSingleStep(1);
  TrackBar_Speed->setTickInterval(2);
  TrackBar_Speed->setTickPosition(QSlider::TicksBelow);
  TrackBar_Speed->setMinimumWidth(260);
  // Set before the signal is connected, so this starting value reaches neither SetGameSpeed nor
  // the label.
  TrackBar_Speed->setValue(DefaultFrameMs);
  BGameSpeedClose = new QPushButton(this);
  BGameSpeedClose->setObjectName("BGameSpeedClose");
  QFont bold = BGameSpeedClose->font();
  bold.setBold(true);
  BGameSpeedClose->setFont(bold);
  auto* row = new QHBoxLayout;
  row->addWidget(LabelFast);
  row->addWidget(TrackBar_Speed, 1);
  row->addWidget(LabelSlow);
  LabelValue = new QLabel(this);
  LabelValue->setObjectName("LabelValue");
  LabelValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for two digits and a short unit, so the fixed-size layout need not resize the dialog when
  // 9 becomes 10.
  LabelValue->setMinimumWidth(LabelValue->fontMetrics().horizontalAdvance("00 mms"));
  row->addSpacing(8);
  row->addWidget(LabelValue);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(BGameSpeedClose, 0, Qt::AlignHCenter);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(TrackBar_Speed, &QSlider::valueChanged, this, [this](int v) {
    SetGameSpeed(s_, v);
    ShowValue(v);
  });
  connect(BGameSpeedClose, &QPushButton::clicked, this, &QDialog::accept);
  TrackBar_Speed->installEventFilter(this);
  BGameSpeedClose->installEventFilter(this);
  // Now the signal is connected: a value other than DefaultFrameMs goes through SetGameSpeed at
  // once. An equal one emits nothing, and the label waits for ShowSpeedDialog.
  TrackBar_Speed->setValue(SpeedForDialog(s_.config.speed));
}

void TGameSpeedForm::ShowSpeedDialog() {
  setWindowTitle(Qs(s_.language.Text("Speed", "GameSpeed")));
  LabelFast->setText(Qs(s_.language.Text("Speed", "Fast")));
  LabelSlow->setText(Qs(s_.language.Text("Speed", "Slow")));
  BGameSpeedClose->setText(Qs(s_.language.Text("Menu", "Close")));
  ShowValue(TrackBar_Speed->value());
  CentreOn(this, main_);
  TrackBar_Speed->setFocus();
  exec();
}

void TGameSpeedForm::ShowValue(int ms) {
  LabelValue->setText(QString::number(ms) + " " + Qs(s_.language.Text("Speed", "Milliseconds")));
  LabelValue->setAccessibleName(LabelValue->text());
}

bool TGameSpeedForm::HandleKey(QKeyEvent* e) {
  // key() carries no modifiers, so Shift+S closes the dialog as well.
  if (e->key() != Qt::Key_S) return false;
  SessionHost(s_).PlaySound(SoundClick);
  accept();
  return true;
}

bool TGameSpeedForm::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the key from the control and so from keyPressEvent, so one press clicks
  // once.
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void TGameSpeedForm::keyPressEvent(QKeyEvent* e) {
  if (!HandleKey(e)) QDialog::keyPressEvent(e);
}

}  // namespace gravlin
