// gravlin --render SET.gvc --cave LETTER --level N [--zoom 1|2]
//   [--screen play|title|intro|editor] [--frames F] -o OUT.png
// composes the frame the game would show, headless, from the packs of the
// program's folder, and writes it as a PNG.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gravlin {

// args are the arguments after the program name; programFolder ends in '/'
// and holds data/Gravlin with the packs. Returns 0, or 2 for bad arguments,
// an unusable cave set or pack, or a PNG that could not be written.
int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::string& programFolder);

}  // namespace gravlin
