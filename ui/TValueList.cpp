/*
 * Builds and queries an ordered list of shared TValue entries. Create makes a list and reads a
 * file into it, Read passes the file's bytes to ReadText, and ReadText splits them into lines and
 * appends each through AddValue.
 */
#include "ui/TValueList.h"

#include "app/LoadHelpers.h"

#include <cstdlib>

std::shared_ptr<TValueList> TValueList::Create(const std::string& path) {
    auto l = std::make_shared<TValueList>();
    l->Read(path);
    return l;
}

void TValueList::Read(const std::string& path) {
    ReadText(OpenFileOrFail(path));
}

void TValueList::ReadText(const std::string& bytes) {
    std::string cur;
    // Drops a trailing CR and splits at the first '='; "speed=12" gives name "speed" and value 12,
    // a line without '=' keeps the whole line as its name with value 0.
    auto take = [&]() {
        if (!cur.empty() && cur.back() == '\r') cur.pop_back();
        size_t eq = cur.find('=');
        int v =
            eq == std::string::npos ? 0 : static_cast<int>(std::strtol(cur.c_str() + eq + 1, nullptr, 10));
        AddValue(eq == std::string::npos ? cur : cur.substr(0, eq), v);
        cur.clear();
    };
    for (char c : bytes) {
        // A blank line still calls take and adds an entry with an empty name.
        if (c == '\n')
            take();
        else
            cur += c;
    }
    // Keeps a last line that has no closing newline.
    if (!cur.empty()) take();
}

void TValueList::AddTValue(const std::shared_ptr<TValue>& value) {
    if (value) Items.push_back(value);
}

void TValueList::AddValue(const std::string& name, int value) {
    auto v = std::make_shared<TValue>();
    v->name = name;
    v->value = value;
    Items.push_back(v);
}

std::shared_ptr<TValue> TValueList::GetValueByIndex(int i) {
    if (i < 0 || i >= static_cast<int>(Items.size())) return nullptr;
    return Items[static_cast<size_t>(i)];
}

std::shared_ptr<TValue> TValueList::GetValueByName(const std::string& name) {
    // Duplicate names are never merged, so the earliest entry wins.
    for (const auto& v : Items)
        if (v->name == name) return v;
    return nullptr;
}

void TValueList::PrintList() {
    for (const auto& v : Items)
        v->PrintValue();
}
