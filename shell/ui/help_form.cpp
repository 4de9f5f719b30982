#include "shell/ui/help_form.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "base/program_options.h"
#include "shell/app/session.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

QString ReadmeLink(const std::string& programFolder) {
  const QString folder = Qs(programFolder);
  // A distribution keeps it with the package's documentation.
  for (const char* up : {"", "../", "../../", "../../doc/gravlin/"}) {
    const QFileInfo f(folder + up + "README.md");
    if (f.exists()) return QUrl::fromLocalFile(f.canonicalFilePath()).toString();
  }
  return QUrl::fromLocalFile(folder + "README.md").toString();
}

QString SoundFontLine(const std::string& soundFont) {
  if (soundFont.empty()) return "No MIDI sound font found: the title music stays silent.";
  return "Music played with the sound font " + Qs(soundFont) + ".";
}

THelpForm::THelpForm(Session& s, QWidget* mainWindow) : QDialog(mainWindow), s_(s), main_(mainWindow) {
  setObjectName("HelpForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  auto* name = new QLabel(Qs("<b>" + VersionLine("GRAVLIN") + "</b>"), this);
  name->setObjectName("ProgramName");
  QFont big = name->font();
  big.setPointSize(big.pointSize() + 6);
  name->setFont(big);
  auto* credits = new QLabel(
      "An arcade puzzle game: dig, collect the diamonds, leave by the exit.\n"
      "Game pads: D-pad or left stick to move, A, B or X to snap (Ctrl),\n"
      "Start for Space (start, next try), Back or Select for Escape.\n"
      "Program, pictures, sounds, music and caves made by the Gravlin project,\n"
      "free software under the GNU General Public License, version 3 or later.\n"
      "Built with Qt, SDL and SDL_mixer.\n" +
          SoundFontLine(s_.soundFont),
      this);
  credits->setAlignment(Qt::AlignCenter);
  ASLink1 = new QLabel(this);
  ASLink1->setObjectName("ASLink1");
  const QString link = ReadmeLink(s_.folders.data);
  ASLink1->setText("<a href=\"" + link + "\">README: how to play</a>");
  ASLink1->setCursor(Qt::PointingHandCursor);
  ASLink1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(ASLink1, &QLabel::linkActivated, this, [this](const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
    accept();
  });
  BAboutClose = new QPushButton(this);
  BAboutClose->setObjectName("BAboutClose");
  connect(BAboutClose, &QPushButton::clicked, this, &QDialog::accept);
  auto* column = new QVBoxLayout(this);
  // Room between the texts and the frame, and between the blocks.
  column->setContentsMargins(28, 24, 28, 20);
  column->setSpacing(12);
  column->addWidget(name, 0, Qt::AlignHCenter);
  column->addWidget(credits);
  column->addWidget(ASLink1, 0, Qt::AlignHCenter);
  column->addWidget(BAboutClose, 0, Qt::AlignHCenter);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void THelpForm::ShowAbout() {
  setWindowTitle(Qs(s_.language.Text("Menu", "Info")));
  BAboutClose->setText(Qs(s_.language.Text("Menu", "Close")));
  CentreOn(this, main_);
  exec();
}

}  // namespace gravlin
