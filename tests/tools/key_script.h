// Key scripts shared by the in-process model and the tmux tests: a script is a list of steps,
// each one key pressed once or a burst of the same key pressed many times.
//
// Tokens: a key name as tmux spells it (Enter, Space, BSpace, Escape, Tab, Up, Down, Left,
// Right, Home, End, F1..F12, C-c); one Cyrillic letter in UTF-8 ("М"), read as its code page
// 866 byte; NAME*N or C*N for a burst of N presses; any other token is typed character by
// character, one step each ("13" is the steps 1 and 3).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"

namespace transport::tools {

struct KeyStep {
    std::string name;  // a tmux key name, or one character typed literally
    int count = 1;     // presses of the key; more than one is a burst
    KeyEvent key;      // what the program's console reads for one press
};

// The key a tmux key name or a single character stands for, or nothing.
std::optional<KeyEvent> KeyOfName(const std::string& name);

// The steps of the tokens; error receives the first token that is not understood.
std::optional<std::vector<KeyStep>> ParseKeyScript(const std::vector<std::string>& tokens,
                                                   std::string* error);

}  // namespace transport::tools
