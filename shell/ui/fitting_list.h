// TFittingList: the drop-down list of the editor's dialogs. Its lists are
// narrower than some entries in some languages; the entry shown in the
// closed list then takes a smaller font rather than being cut off, while the
// open list keeps the dialog's font.
#pragma once

#include <QComboBox>

namespace gravlin {

class TFittingList final : public QComboBox {
 public:
  explicit TFittingList(QWidget* parent) : QComboBox(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace gravlin
