#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A scratch folder for fixtures written at run time; removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    // Writes the bytes to a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    static std::vector<std::uint8_t> Read(const std::string& path);

private:
    std::string path_;
};
