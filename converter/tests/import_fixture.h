// A converter set, a temporary folder for the input file and the messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "converter/c64_import.h"
#include "converter/tests/c64_images.h"

namespace gravlin::test {

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearCaveSet(conv->caves); }

  ImportResult Import(const std::vector<uint8_t>& bytes) {
    return ImportC64File(dir.Write("input.prg", bytes), *conv, log.Sink());
  }
  ImportResult Import(const C64Image& image, Container container = Container::Raw) {
    return Import(Wrap(image, container));
  }
  const CaveSet& Caves() const { return conv->caves; }
  // Messages that start with "ERROR: " (the import's stop messages).
  static bool IsStopMessage(const std::string& m) { return m.rfind("ERROR: ", 0) == 0; }

  TempDir dir;
  MessageLog log;
  std::unique_ptr<ConverterSet> conv = std::make_unique<ConverterSet>();
};

}  // namespace gravlin::test
