/*
 * Finds out what kind of C64 data a file holds and has the matching decoder write it into the
 * caller's cave set. Both entry points fill a C64File and pass it to one common run, which tries
 * the signatures behind a container header first, then at offset 0, and the test without a
 * signature last. A context shared with the decoders carries the set, the file, the message sink
 * and the recognised flag. Errors deep in a decoder arrive as ImportStopped and end the run there,
 * leaving in the set what was decoded so far.
 */
#include "converter/c64_import.h"

#include "converter/play_order.h"

#include <cerrno>

#include "base/file_failure.h"
#include "caves/cave_set_file.h"

namespace gravlin {

namespace {

// The second-game engine has no signature: it is taken when the first command
// byte of all 20 caves is 7 or less. Every pointer and byte is read.
bool SecondGameTest(C64File& file) {
  // No early return: a later pointer that leads past the end still stops the import, even when an
  // earlier cave has already failed the test.
  bool all = true;
  for (int cave = 0; cave < CaveCount; ++cave) {
    const uint16_t p = file.Pointer(static_cast<uint64_t>(SecondGamePointerSlot(cave)));
    if (file.At(static_cast<uint64_t>(p) + 26) > 7) all = false;
  }
  return all;
}

ImportResult RunImport(C64File& file, ConverterSet& conv, const MessageSink& say) {
  ImportContext ctx{conv, file, say};
  ImportResult result;
  try {
    uint8_t head[4];
    const bool hasHead = file.ReadSignature(0, head);
    const int base = hasHead ? ContainerBase(head) : 0;
    if (base == 9) DetectAt(ctx, 9);
    if (!ctx.recognised && base == 26) DetectAt(ctx, 26);
    if (!ctx.recognised) DetectAt(ctx, 0);
    if (!ctx.recognised && SecondGameTest(file)) {
      // Set before decoding, so an import that stops inside the decoder still counts as
      // recognised.
      ctx.recognised = true;
      DecodeSecondGame(ctx);
    }
    if (!ctx.recognised) ctx.Say(ImportMessage{});
  } catch (const ImportStopped& e) {
    result.stopped = true;
    ctx.Say(e.message);
  }
  result.recognised = ctx.recognised;
  return result;
}

}  // namespace

// The tests are not alternatives: a file with several signatures is decoded once for each, in this
// order, into the same set.
bool DetectAt(ImportContext& ctx, int base) {
  const auto b = static_cast<uint64_t>(base);
  bool matched = false;
  if (ctx.file.HasSignature(b, SigKitCaveFile)) {
    matched = ctx.recognised = true;
    // Skips the two load address bytes, so the record starts at its "DD".
    DecodeKitCave(ctx, ctx.conv.currentCave, ctx.conv.currentLevel, b + 2);
  }
  if (ctx.file.HasSignature(b + KitSetOffset, SigKitSet)) {
    matched = ctx.recognised = true;
    DecodeKitSet(ctx, base);
  }
  if (ctx.file.HasSignature(b + FirstGameSignatureOffset, SigFirstGame)) {
    matched = ctx.recognised = true;
    DecodeFirstGame(ctx, base);
  }
  return matched;
}

ImportResult ImportC64File(const std::string& path, ConverterSet& conv, const MessageSink& say) {
  ImportResult refused;
  refused.opened = false;
  refused.stopped = true;
  if (auto problem = ReadingProblem(path)) {
    refused.failure = *problem;
    return refused;
  }
  // A set of ours would give 65 lines of nonsense: it is no C64 data.
  if (CaveSetSizeCheck(path)) {
    refused.failure = SystemProblem(FileAction::kImport, path, 0);
    refused.failure.reason = FailureReason::kGravlinSet;
    return refused;
  }
  C64File file;
  if (!file.Open(path)) {
    // Open tells only that it failed, not why, so a general read error is given as the reason.
    refused.failure = SystemProblem(FileAction::kRead, path, EIO);
    return refused;
  }
  return RunImport(file, conv, say);
}

ImportResult ImportC64Image(std::vector<uint8_t> bytes, ConverterSet& conv, const MessageSink& say) {
  C64File file;
  file.Assign(std::move(bytes));
  return RunImport(file, conv, say);
}

}  // namespace gravlin
