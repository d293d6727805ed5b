#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "platform/services/ads.hpp"

/// Runs the real command line in this process, with a folder of its own for files, and keeps what it
/// printed.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "command_line_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        platform::installAdsSdk(nullptr);
        std::filesystem::remove_all(dir);
    }
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "tablorix");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        out.str({});
        err.str({});
        return runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};
