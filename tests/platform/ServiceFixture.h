/*
 * Gives tests a private directory on disk and an engine that advances only through explicit steps.
 * ServiceFixture builds the directory before the engine and so destroys it after the engine, which
 * keeps the files in place for the engine's whole life. A test moves time with Frames, then reads
 * written files with Lines.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/store/DataDirectory.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

// A fresh data directory, removed afterwards.
struct TempDataDirectory {
    std::filesystem::path root;
    TempDataDirectory() {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() /
               ("platform-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(root);
    }
    ~TempDataDirectory() {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    engine::DataDirectory Directory() const { return engine::DataDirectory(root); }
};

// An engine stepped by hand in 1/4 s frames, with its wall clock at a fixed instant.
struct ServiceFixture {
    // 2026-12-30T02:29:48.125Z
    static constexpr std::chrono::milliseconds START{1798597788125};

    TempDataDirectory data;
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(std::chrono::system_clock::time_point(START));
    engine::Engine engine;

    ServiceFixture() { engine.SetWallClock(clock); }

    void Frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    // A file that cannot be opened gives an empty list, just as an empty file does.
    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::ifstream in(data.root / file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};
