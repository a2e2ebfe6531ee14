#pragma once

#include <map>
#include <string>

#include "engine/files/FileUtils.h"

// An in-memory asset tree that counts how often each file is read. Install it with install(),
// which also empties the JSON document cache so that every test starts cold; the destructor of
// the guard puts a fresh disk-backed FileUtils back.
class FakeFileSystem : public mv::FileUtils {
public:
    static constexpr const char* kRoot = "/fake";

    FakeFileSystem();

    // Installs a fake as the process's FileUtils and returns it (owned by FileUtils).
    static FakeFileSystem& install();
    // Puts back a disk-backed FileUtils and empties the JSON document cache.
    static void uninstall();

    void put(const std::string& name, std::string text) { m_files[name] = std::move(text); }
    void erase(const std::string& name) { m_files.erase(name); }
    int readCount(const std::string& name) const;

protected:
    ReadOutcome readFile(const std::string& fullPath, std::string& out) const override;
    bool fileExists(const std::string& fullPath) const override;

private:
    const std::string* find(const std::string& fullPath) const;

    std::map<std::string, std::string> m_files;
    mutable std::map<std::string, int> m_reads;
};
