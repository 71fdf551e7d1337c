// A test's own empty folder under /tmp, made before it and removed with
// what the program wrote there after it, so that a test can see that a
// command refused its input without writing a file.
#pragma once

#include "pty/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace pathcalc::e2e {

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/pathcalc-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override {
        for (const std::string& f : filesIn(folder)) unlink((folder + "/" + f).c_str());
        rmdir(folder.c_str());
    }
    std::string folder;
};

}  // namespace pathcalc::e2e
