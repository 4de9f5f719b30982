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

QString SoundFontLine(const Language& language, const std::string& soundFont) {
  if (soundFont.empty()) return Qs(language.Text("About", "NoSoundFont"));
  return Qs(language.Text("About", "SoundFont")).arg(Qs(soundFont));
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
  Credits = new QLabel(this);
  Credits->setObjectName("Credits");
  Credits->setAlignment(Qt::AlignCenter);
  ASLink1 = new QLabel(this);
  ASLink1->setObjectName("ASLink1");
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
  column->addWidget(name, 0, Qt::AlignHCenter);
  column->addWidget(Credits);
  column->addWidget(ASLink1, 0, Qt::AlignHCenter);
  column->addWidget(BAboutClose, 0, Qt::AlignHCenter);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void THelpForm::ShowAbout() {
  setWindowTitle(Qs(s_.language.Text("Menu", "Info")));
  BAboutClose->setText(Qs(s_.language.Text("Menu", "Close")));
  QString credits;
  for (const char* key : {"Game", "Pads", "PadButtons", "Made", "Licence", "Built"})
    credits += Qs(s_.language.Text("About", key)) + "\n";
  Credits->setText(credits + SoundFontLine(s_.language, s_.soundFont));
  const QString link = ReadmeLink(s_.folders.data);
  ASLink1->setText("<a href=\"" + link + "\">" + Qs(s_.language.Text("About", "Guide")).toHtmlEscaped() + "</a>");
  CentreOn(this, main_);
  exec();
}

}  // namespace gravlin
