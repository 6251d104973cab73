#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The game's state as flat key/value pairs ("fade.active" -> "1"), for the script harness and tests.
// Every part of the game registers the state it owns.
class StateDump {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    using Provider = std::function<void(Entries&)>;

    // Adds a provider; returns its id for RemoveProvider.
    static int AddProvider(Provider p);
    static void RemoveProvider(int id);
    static Entries Collect();
    static std::string Lookup(const Entries& e, const std::string& key, bool* found = nullptr);
    static std::string ToJson(const Entries& e);
};

// Helpers for providers.
std::string DumpValue(int v);
std::string DumpValue(double v);
