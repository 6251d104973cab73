#pragma once

#include <memory>
#include <string>
#include <vector>

// Keyed text blocks read from a file of the text folder. Each block is one array: the key (upper-cased)
// followed by the block's lines.
class TGameText {
public:
    std::vector<std::vector<std::string>> Blocks;

    virtual ~TGameText() = default;

    static std::shared_ptr<TGameText> Create(const std::string& file);
    // Empties the list and reads Game->TextPath + file; a missing file or header is fatal.
    virtual void Read(const std::string& file);
    // Reads the contents of a text file (UTF-16 either order with its mark, UTF-8 with its mark, or
    // single bytes).
    virtual void ReadText(const std::string& bytes);
    virtual std::vector<std::string> Find(const std::string& key);
    virtual std::string FindString(const std::string& key);
};
