#pragma once

#include <stdexcept>
#include <string>

// An error raised by the game itself (a missing asset, a screen without destination, a display that cannot
// be opened). Caught by the entry sequence, which shows it with the last start-up stage.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

// An error the error routine has already shown to the player.
class ReportedError : public GameError {
public:
    explicit ReportedError(const std::string& message) : GameError(message) {}
};

// Ends the program with an exit code; thrown by the shutdown routine and caught by the entry sequence.
struct GameExit {
    int code = 0;
};
