/*
 * Loads, checks and writes cave-set files and turns failures into a reason that can be shown.
 * Loading runs from the size check through a read of the whole image to the upgraded set, and each
 * stage hands over its result only when it succeeded. The failure functions examine the path again
 * instead of remembering what went wrong, so they describe the file as it is at the time of the
 * call.
 */
#include "caves/cave_set_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/file_failure.h"

namespace gravlin {

bool CaveSetSizeCheck(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  // Knowing the size does not mean that the contents may be read, so the file is opened as well.
  std::ifstream probe(path, std::ios::binary);
  if (!probe) return false;
  // The integer division drops a partial block of 128 bytes: 96127 / 128 is 750, which gives 96000
  // again, while 96128 gives 96128 and fails.
  return (size / 128) * 128 == CaveSetSize;
}

std::optional<FileProblem> CaveSetProblem(const std::string& path) {
  // The system's own reason comes first, so a missing file is not reported as one of the wrong
  // size.
  if (auto problem = ReadingProblem(path)) return problem;
  if (CaveSetSizeCheck(path)) return std::nullopt;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return SystemProblem(FileAction::kRead, path, ec.value());
  // The system code is 0 because no call failed; the reason and the size figures are filled in
  // below.
  FileProblem wrong = SystemProblem(FileAction::kRead, path, 0);
  wrong.reason = FailureReason::kNotCaveSet;
  wrong.size = size;
  wrong.least = CaveSetSize;
  wrong.most = CaveSetSize + 127;
  return wrong;
}

std::string CaveSetFileProblem(const std::string& path) {
  const auto problem = CaveSetProblem(path);
  return problem ? FileFailure(*problem) : std::string();
}

FileProblem LoadFailure(const std::string& path) {
  // A file that passed the check and then broke off (or changed meanwhile).
  if (auto problem = CaveSetProblem(path)) return *problem;
  return SystemProblem(FileAction::kRead, path, EIO);
}

std::string LoadFailureText(const std::string& path, LoadResult result) {
  // Even a Loaded result gets a text when the file no longer passes the check.
  if (result == LoadResult::Loaded && !CaveSetProblem(path)) return {};
  return FileFailure(LoadFailure(path));
}

LoadResult ReadCaveSetImage(const std::string& path, std::vector<uint8_t>& image) {
  if (!CaveSetSizeCheck(path)) return LoadResult::Rejected;
  std::ifstream in(path, std::ios::binary);
  // The buffer holds the largest size accepted. A smaller file ends the read early and sets the
  // stream's fail bit, so the byte count and bad() decide instead.
  std::vector<uint8_t> read(CaveSetSize + 127);
  in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
  const auto got = static_cast<size_t>(in.gcount());
  // Shorter than a set now: it broke off or changed after the check.
  if (got < CaveSetSize || in.bad()) return LoadResult::ReadError;
  read.resize(got);
  image = std::move(read);
  return LoadResult::Loaded;
}

CaveSet CaveSetOfImage(std::span<const uint8_t> image) {
  CaveSet set{};
  // A shorter image fills only the front of the set, and bytes past the set's size are ignored.
  std::copy_n(image.begin(), std::min(image.size(), set.size()), set.begin());
  UpgradeCaveSet(set);
  return set;
}

LoadResult LoadCaveSet(const std::string& path, CaveSet& set) {
  std::vector<uint8_t> image;
  // The set is assigned only after a complete read, so either failure leaves it untouched.
  if (const LoadResult read = ReadCaveSetImage(path, image); read != LoadResult::Loaded) return read;
  set = CaveSetOfImage(image);
  return LoadResult::Loaded;
}

bool WriteCaveSetFile(const std::string& path, std::span<const uint8_t> image, std::string* error) {
  return WriteFileAtomically(path, image, error);
}

bool WriteCaveSetFile(const std::string& path, std::span<const uint8_t> image, FileProblem& problem) {
  return WriteFileAtomically(path, image, problem);
}

std::string CaveSetTitleOf(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  // The last four characters go whatever they are: "Caves.gvc" gives "Caves", and a file named
  // just ".gvc" gives an empty title.
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

}  // namespace gravlin
