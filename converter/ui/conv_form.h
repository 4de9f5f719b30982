// The converter's main window: the preview of the current cave and level, its
// parameters, navigation, the cave shifts and the file commands.
#pragma once

#include "settings/language_file.h"

#include <QString>
#include <QWidget>
#include <memory>

#include "converter/converter_set.h"
#include "converter/ui/converter_dialogs.h"
#include "converter/ui/tile_pictures.h"
#include "base/startup_stamp.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace gravlin {

class Info;

class GFConvForm : public QWidget {
  Q_OBJECT

 public:
  // programFolder is where the tile pictures live (in tiles/); dialogs answers
  // the file dialogs and message boxes (the real ones when null).
  // language gives the window's words (section Converter).
  explicit GFConvForm(const QString& programFolder, std::unique_ptr<ConverterDialogs> dialogs = nullptr,
                      QWidget* parent = nullptr, const Language& language = Language());
  ~GFConvForm() override;

  ConverterSet& Set() { return conv_; }
  const QString& SetName() const { return setName_; }
  const TilePictures& Tiles() const { return tiles_; }
  Info& InfoDialog() { return *info_; }
  // Opens a file named on the command line by its kind: a cave set (.gvc),
  // a single cave (.gvl, into the current cave and level) or C64 data.
  void OpenFile(const QString& path);

  // The preview's top-left corner and cell size in window coordinates.
  static constexpr int PreviewLeft = 4, PreviewTop = 40, CellSize = 16;

  QPushButton *OpenMD, *ImportOneLevel, *ExportOneLevel, *OpenGVC, *SaveGVC;
  QPushButton *InfoButton, *IntDown, *IntRight;
  QPushButton *CaveInc, *CaveDec, *LevelInc, *LevelDec;
  QGroupBox *GroupBox1, *GroupBox2;
  QLabel *CaveLevelLabel;
  QLabel *LabelTime, *LabelMagic, *LabelAmoeba, *LabelSlime, *LabelNeed, *LabelValue, *LabelASpeed1;
  QTimer* Timer1;

 public slots:
  void OpenC64Click();
  void ImportOneLevelClick();
  void ExportOneLevelClick();
  void OpenGVCClick();
  void SaveGVCClick();
  void InfoButtonClick();
  void IntDownClick();
  void IntRightClick();
  void CaveIncClick();
  void CaveDecClick();
  void LevelIncClick();
  void LevelDecClick();
  void Timer1Timer();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The window's word for a key of section Converter.
  QString Word(const char* key) const;
  Language language_;
  void Creation(const QString& programFolder);
  void momove(int x, int y);
  void MoDown(bool ctrlHeld);
  void Say(const std::string& text);
  void ReadC64(const QString& path);
  void ReadSet(const QString& path);
  void ReadSingleCave(const QString& path);
  uint8_t Parameter(int column) const;

  std::unique_ptr<ConverterDialogs> dialogs_;
  std::unique_ptr<Info> info_;
  ConverterSet conv_;
  QString setName_;
  TilePictures tiles_;
  StartupStamp firstPaint_{"frame"};
  int mouseCellX_ = -1, mouseCellY_ = -1;
};

}  // namespace gravlin
