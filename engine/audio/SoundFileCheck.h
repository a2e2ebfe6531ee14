#pragma once

#include <string>
#include <vector>

namespace mv {

// What is wrong with the bytes of a sound file, or "" when they hold whole Ogg pages (each page's
// header and segment table read, the last page ending where the file ends) or a RIFF WAVE file as
// long as its header says. It decodes nothing: it finds a missing, cut or foreign file, which the
// silent engine reports instead of playing.
std::string soundFileProblem(const std::vector<unsigned char>& bytes);

}  // namespace mv
