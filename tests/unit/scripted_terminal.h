// A terminal for unit tests: hands out scripted keys and counts the frames
// the console would have shown, letting a test look at each one. When the
// script runs out the test fails.
#pragma once

#include "console/console.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace pathcalc::testing {

class ScriptedTerminal final : public Terminal {
public:
    ScriptedTerminal() { setTerminal(this); }
    ~ScriptedTerminal() override { setTerminal(nullptr); }

    void type(std::string_view text) {
        for (char c : text) keys.push_back(Key::character(static_cast<unsigned char>(c)));
    }
    void press(Key key) { keys.push_back(key); }

    Key readKey(const Screen& screen) override {
        ++frames;
        if (onFrame) onFrame(screen);
        if (keys.empty()) throw std::runtime_error("the script has no more keys");
        const Key k = keys.front();
        keys.pop_front();
        return k;
    }
    void finish(const Screen&) override {}

    std::deque<Key> keys;
    int frames = 0;
    std::function<void(const Screen&)> onFrame;  // each frame, before its key
};

}  // namespace pathcalc::testing
