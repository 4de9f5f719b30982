/*
 * Builds the About box and finds the guide its link leads to. The constructor lays out empty
 * labels once, and ShowAbout fills them from the language at each opening, so a change of language
 * needs no new dialog. The link's address is worked out at the same time, from the data folder and
 * the language file in use. Clicking the link opens the guide outside the program and closes the
 * box.
 */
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

// dataFolder must end with a separator, since "guide/" is put straight behind it.
QString GuideLink(const std::string& dataFolder, const std::string& languageFile) {
  const QString guides = Qs(dataFolder) + "guide/";
  // completeBaseName drops the folder and only the last suffix, so a name with an inner dot keeps
  // it.
  const QFileInfo own(guides + QFileInfo(Qs(languageFile)).completeBaseName() + ".html");
  // The English page is the answer both when no language file is in use and when the language has
  // no guide of its own. It is not looked for on disk first.
  const QFileInfo file = !languageFile.empty() && own.isFile() ? own : QFileInfo(guides + "English.html");
  return QUrl::fromLocalFile(file.absoluteFilePath()).toString();
}

QString SoundFontLine(const Language& language, const std::string& soundFont) {
  if (soundFont.empty()) return Qs(language.Text("About", "NoSoundFont"));
  // arg puts the font's name in the place of the text's %1 mark.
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
  // The link can be reached with Tab and pressed with Enter, not only clicked. The label does not
  // open links by itself, so both ways arrive at the handler below.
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
  column->addWidget(Credits);
  column->addWidget(ASLink1, 0, Qt::AlignHCenter);
  column->addWidget(BAboutClose, 0, Qt::AlignHCenter);
  // Ties the dialog to its layout's size hint: it grows or shrinks with the texts and cannot be
  // resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void THelpForm::ShowAbout() {
  setWindowTitle(Qs(s_.language.Text("Menu", "Info")));
  BAboutClose->setText(Qs(s_.language.Text("Menu", "Close")));
  QString credits;
  for (const char* key : {"Game", "Pads", "PadButtons", "Made", "Licence", "Built"})
    credits += Qs(s_.language.Text("About", key)) + "\n";
  Credits->setText(credits + SoundFontLine(s_.language, s_.soundFont));
  // The language may have changed since the last time.
  const QString guide = Qs(s_.language.Text("Messages", "Guide"));
  // The caption goes into HTML, so it is escaped; a "<" or "&" in the language's words would
  // otherwise be read as markup.
  ASLink1->setText("<a href=\"" + GuideLink(s_.folders.data, s_.language.Source()) + "\">" + guide.toHtmlEscaped() +
                   "</a>");
  ASLink1->setAccessibleName(guide);
  // Comes after the texts, because they decide the size that is centred.
  CentreOn(this, main_);
  exec();
}

}  // namespace gravlin
