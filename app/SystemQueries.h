#pragma once

#include <string>

// The system's name and version ("Linux 6.1.0").
std::string GetOSName();
// The installed DirectX version name; always "" here, where that runtime does not exist.
std::string GetDirectXVersion();
// Maps a DirectX registry version text to its version name ("4.09.00.0904" -> "9.0c"); "" when unknown.
std::string DirectXVersionName(const std::string& registryText);
// 0 for versions older than 7.0, 1 otherwise (including "").
int DirectXIsRecentEnough();
int DirectXIsRecentEnough(const std::string& versionName);
void GetDesktopSize(int& width, int& height);
