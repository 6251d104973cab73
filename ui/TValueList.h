#pragma once

#include "ui/TValue.h"

#include <memory>
#include <string>
#include <vector>

// Name/value pairs read from a text file of "name=value" lines, in file order.
class TValueList {
public:
    std::vector<std::shared_ptr<TValue>> Items;

    virtual ~TValueList() = default;

    static std::shared_ptr<TValueList> Create(const std::string& path);
    // Reads the file at path (unchanged); a missing file is fatal.
    virtual void Read(const std::string& path);
    virtual void ReadText(const std::string& bytes);
    virtual void AddTValue(const std::shared_ptr<TValue>& value);
    virtual void AddValue(const std::string& name, int value);
    virtual std::shared_ptr<TValue> GetValueByIndex(int i);
    // Exact (case-sensitive) match.
    virtual std::shared_ptr<TValue> GetValueByName(const std::string& name);
    virtual void PrintList();
};
