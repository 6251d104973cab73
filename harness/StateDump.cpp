/*
 * Gathers the game's state as flat key/value pairs from registered provider callbacks. Providers
 * are kept by an increasing id, so Collect runs them in the order they were added, each appending
 * its pairs. Lookup returns the first pair with a matching key, and ToJson writes every pair as
 * one JSON object.
 */
#include "harness/StateDump.h"

#include <cstdio>
#include <map>

namespace {
std::map<int, StateDump::Provider>& Providers() {
    static std::map<int, StateDump::Provider> p;
    return p;
}
// Ids only grow and are never reused, even after RemoveProvider.
int nextId = 1;

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
} // namespace

int StateDump::AddProvider(Provider p) {
    Providers()[nextId] = std::move(p);
    return nextId++;
}

void StateDump::RemoveProvider(int id) {
    Providers().erase(id);
}

StateDump::Entries StateDump::Collect() {
    Entries e;
    for (auto& [id, p] : Providers())
        p(e);
    return e;
}

std::string StateDump::Lookup(const Entries& e, const std::string& key, bool* found) {
    // A linear search: with a key given twice, the earlier provider's value wins.
    for (auto& [k, v] : e)
        if (k == key) {
            if (found) *found = true;
            return v;
        }
    if (found) *found = false;
    return "";
}

std::string StateDump::ToJson(const Entries& e) {
    std::string out = "{\n";
    for (size_t i = 0; i < e.size(); i++) {
        out += "  " + JsonString(e[i].first) + ": " + JsonString(e[i].second);
        out += i + 1 < e.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

std::string DumpValue(int v) {
    return std::to_string(v);
}

std::string DumpValue(double v) {
    char buf[32];
    // Four significant digits: 3.14159 gives "3.142", and 12345.6 gives "1.235e+04".
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}
