// A key source that plays a fixed script: for tests, the fuzzer and the benchmarks. When the
// script runs out the keyboard is gone (end of input).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace transport {

class ScriptedKeys : public KeySource {
public:
    ScriptedKeys() = default;
    explicit ScriptedKeys(std::vector<KeyEvent> script) : script_(std::move(script)) {}

    // Appends every byte of text (code page 866) as a key with that character code.
    ScriptedKeys& Type(std::string_view text);
    ScriptedKeys& Add(KeyEvent key);

    // Called at every key wait, before the key is handed out, with the number of the wait.
    void OnWait(std::function<void(const Console&, size_t)> hook) { hook_ = std::move(hook); }

    KeyEvent NextKey(const Console& console) override;
    void DiscardPending() override { next_ = script_.size(); }

    size_t Waits() const { return waits_; }
    size_t Remaining() const { return script_.size() - next_; }

private:
    std::vector<KeyEvent> script_;
    size_t next_ = 0;
    size_t waits_ = 0;
    std::function<void(const Console&, size_t)> hook_;
};

}  // namespace transport
