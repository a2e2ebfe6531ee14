#pragma once

#include <string>
#include <string_view>

namespace mv {

enum class FileReadResult { Read, Missing, Failed };

// Reads a whole regular file. On Failed, `error` says why (permissions, a folder, FIFO or device in
// the way, an I/O error); a path that is not a regular file is never opened for reading, so it
// cannot block.
FileReadResult readWholeFile(const std::string& path, std::string& out, std::string& error);

// Replaces `path` with `data` so that a crash or power cut at any moment leaves either the old
// file or the new one: writes "<path>.tmp", fsyncs it, renames it over `path` and fsyncs the
// folder. Creates a missing folder. False (with `error` set, the temporary file removed) on failure.
bool replaceFileDurably(const std::string& path, std::string_view data, std::string& error);

// The temporary file replaceFileDurably writes beside `path`; a process killed mid-save leaves it.
std::string temporaryFileOf(const std::string& path);

}  // namespace mv
