#pragma once

#include <string>
#include <string_view>

namespace mv {

enum class FileReadResult { Read, Missing, Failed };

// Reads a whole file. On Failed, `error` says why (permissions, a folder in the way, an I/O error).
FileReadResult readWholeFile(const std::string& path, std::string& out, std::string& error);

// Replaces `path` with `data` so that a crash or power cut at any moment leaves either the old
// file or the new one: writes "<path>.tmp", fsyncs it, renames it over `path` and fsyncs the
// folder. Creates a missing folder. False (with `error` set, the temporary file removed) on failure.
bool replaceFileDurably(const std::string& path, std::string_view data, std::string& error);

}  // namespace mv
