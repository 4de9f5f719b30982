// A file's failure in each language's words: the English is the command
// line's to the letter, the translations put the figures where their words
// want them, and an error without words keeps the system's text.
#include "settings/failure_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "tools/tests/translated_language.h"

namespace gravlin {
namespace {

// Builds file problems, turns them into sentences and compares those with fixed texts in English,
// German, French and Spanish. The small builders start from SystemProblem and then overwrite its
// reason, so a test can pick a reason that no error number gives. Two tests go from problem to
// text, through FailureIn and FolderProblemText. The last goes the other way and reads a finished
// English sentence back into a problem, which makes the English wording an interface as well as a
// message.
FileProblem Problem(FileAction action, const std::string& path, FailureReason reason, int error = 0) {
  FileProblem p = SystemProblem(action, path, error);
  p.reason = reason;
  return p;
}

// The error number stays 0 because the reason lies in the size. Callers pass 6 or 50000, both
// below the least size of 96000.
FileProblem WrongSize(uint64_t size) {
  FileProblem p = Problem(FileAction::kRead, "a.gvc", FailureReason::kNotCaveSet);
  p.size = size;
  p.least = 96000;
  p.most = 96127;
  return p;
}

// The folder goes into detail as well as into the path, because the sentence names both:
// "/full/a.gvc" is what cannot be written and "/full" is where nothing can be created. The error
// number supplies the last part.
FileProblem NoRoomIn(const std::string& folder, int error) {
  FileProblem p = Problem(FileAction::kWrite, folder + "/a.gvc", FailureReason::kCannotCreateIn, error);
  p.detail = folder;
  return p;
}

// The language read from the file gravgen writes for it.
TEST(FailureWords, EnglishIsTheCommandLinesWording) {
  // No file is loaded into this Language, so its texts are the built-in English.
  const Language english;
  const FileProblem problems[] = {
      SystemProblem(FileAction::kOpen, "/x/a.gvc", ENOENT),
      SystemProblem(FileAction::kOpen, "/x", EISDIR),
      SystemProblem(FileAction::kWrite, "a.gvc", EROFS),
      SystemProblem(FileAction::kWrite, "a.gvc", ENOSPC),
      SystemProblem(FileAction::kRead, "a.gvc", EXDEV),  // no words of ours: the system's
      WrongSize(6),
      Problem(FileAction::kWrite, "/dev/null", FailureReason::kNotPlainFile),
      NoRoomIn("/ro", EROFS),
      Problem(FileAction::kImport, "Gravlin.gvc", FailureReason::kGravlinSet),
  };
  for (const FileProblem& p : problems) EXPECT_EQ(FailureIn(english, p), FileFailure(p));
  // The loop above compares two routes with each other and would pass if both changed alike. This
  // literal pins the wording itself.
  EXPECT_EQ(FileFailure(WrongSize(6)), "cannot read a.gvc: not a cave set: 6 bytes, a cave set has 96000 to 96127");
  // Each error's English words are the system's own.
  for (int e = 1; e < 134; ++e) {
    // An empty key means the error has no words of its own, and such numbers are skipped. The
    // check relies on strerror answering in English, so it depends on the process's locale.
    const std::string_view key = ErrorKey(e);
    if (!key.empty()) {
      EXPECT_EQ(english.Text("Failures", key), std::strerror(e)) << key;
    }
  }
}

TEST(FailureWords, EachLanguageSaysTheReasonInItsWords) {
  struct Case {
    std::string language;
    FileProblem problem;
    std::string text;
  };
  // The EXDEV row builds its ending from strerror at run time: the German frame is fixed, but the
  // reason has no translation and its text belongs to the system.
  const Case cases[] = {
      {"German", SystemProblem(FileAction::kOpen, "/x/a.gvc", ENOENT),
       "/x/a.gvc kann nicht geöffnet werden: Datei oder Ordner nicht gefunden"},
      {"German", SystemProblem(FileAction::kWrite, "a.gvc", EACCES),
       "a.gvc kann nicht geschrieben werden: Keine Berechtigung"},
      {"German", WrongSize(50000),
       "a.gvc kann nicht gelesen werden: kein Höhlensatz: 50000 Bytes, ein Höhlensatz hat 96000 bis 96127"},
      {"German", SystemProblem(FileAction::kRead, "a.gvc", EXDEV),
       std::string("a.gvc kann nicht gelesen werden: ") + std::strerror(EXDEV)},
      {"French", SystemProblem(FileAction::kWrite, "a.gvc", EROFS),
       "impossible d'écrire a.gvc : Système de fichiers en lecture seule"},
      {"French", SystemProblem(FileAction::kOpen, "/x", EISDIR), "impossible d'ouvrir /x : Est un dossier"},
      {"Spanish", WrongSize(6),
       "no se puede leer a.gvc: no es un conjunto de cuevas: 6 bytes, un conjunto de cuevas tiene de 96000 a 96127"},
      {"Spanish", NoRoomIn("/full", ENOSPC),
       "no se puede escribir /full/a.gvc: no se puede crear un archivo en /full: No queda espacio en el dispositivo"},
      {"Spanish", Problem(FileAction::kImport, "G.gvc", FailureReason::kGravlinSet),
       "no se puede importar G.gvc: es un conjunto de cuevas de Gravlin, no datos de C64 (ábrelo como conjunto de cuevas)"},
  };
  std::map<std::string, Language> languages;
  // What the game does without a folder it could not make, after the reason.
  const FolderProblem noSettings{SystemProblem(FileAction::kWrite, "/c/", ENOTDIR),
                                 FolderProblem::Then::kSettingsNotSaved, {}};
  // The third field is the folder the supplied cave sets are played from, and the sentence names
  // it. The settings problem leaves it empty since its sentence has no place for it.
  const FolderProblem noScores{SystemProblem(FileAction::kWrite, "/d/", EROFS), FolderProblem::Then::kScoresNotSaved,
                               "/usr/share/games/gravlin/Levels/"};
  // German is loaded ahead of the loop for the two folder checks. The loop's count test then finds
  // it and does not load it again.
  languages.emplace("German", test::TranslatedLanguage("German"));
  EXPECT_EQ(FolderProblemText(languages.at("German"), noSettings),
            "/c/ kann nicht geschrieben werden: Ist kein Ordner. Die Einstellungen werden nicht gespeichert.");
  EXPECT_EQ(FolderProblemText(languages.at("German"), noScores),
            "/d/ kann nicht geschrieben werden: Dateisystem nur lesbar. Die mitgelieferten Höhlensätze werden aus "
            "/usr/share/games/gravlin/Levels/ gespielt, und ihre Bestenlisten werden nicht gespeichert.");
  for (const Case& c : cases) {
    // Each load writes and parses a temporary file, so a language is kept after its first use.
    if (!languages.count(c.language)) languages.emplace(c.language, test::TranslatedLanguage(c.language));
    EXPECT_EQ(FailureIn(languages.at(c.language), c.problem), c.text) << c.language;
  }
}

// The file layer's English read back as the problem it words, so a window can
// say it in the player's language; other texts are no file problem.
TEST(FailureWords, AFileFailuresEnglishIsReadBack) {
  FileProblem tooBig = Problem(FileAction::kRead, "/x/big.gvg", FailureReason::kTooBigForPack);
  tooBig.size = 600000000;
  // The path "/x/with: colon.gvw" holds the same colon and space that separate path from reason,
  // so cutting at the first one would return the wrong path.
  const FileProblem problems[] = {
      SystemProblem(FileAction::kOpen, "/x/a.gvg", ENOENT),
      SystemProblem(FileAction::kRead, "/x/with: colon.gvw", EIO),
      SystemProblem(FileAction::kWrite, "out", EXDEV),
      Problem(FileAction::kOpen, "/dev/null", FailureReason::kNotPlainFile),
      tooBig,
  };
  for (const FileProblem& p : problems) {
    const std::optional<FileProblem> back = FileProblemOf(FileFailure(p));
    // ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(back) << FileFailure(p);
    EXPECT_EQ(FileFailure(*back), FileFailure(p));
    EXPECT_EQ(back->path, p.path);
    EXPECT_EQ(back->reason, p.reason);
  }
  // Near misses that must be refused: a cave set's size, a missing reason, an unknown reason, a
  // capital first letter, a number with a letter in it, and no text.
  const std::string others[] = {
      FileFailure(WrongSize(6)),
      "cannot open /x/a.gvg",
      "cannot open /x/a.gvg: something else",
      "Cannot open /x/a.gvg: No such file or directory",
      "cannot open /x/a.gvg: 12x bytes, more than a pack can have",
      "",
  };
  for (const std::string& text : others) EXPECT_FALSE(FileProblemOf(text)) << text;
  const Language german = test::TranslatedLanguage("German");
  // Here the translator gets just the English sentence, not the problem, so it has to recognise it
  // first.
  EXPECT_EQ(ReaderReasonIn(german, FileFailure(problems[0])),
            "/x/a.gvg kann nicht geöffnet werden: Datei oder Ordner nicht gefunden");
}

}  // namespace
}  // namespace gravlin
