// A problem typed in for the user: the keys of its entry come first, then the keys of the
// source behind, so that a run from a file reaches its first pause after the entry on exactly
// the screen a typed run shows there.
#pragma once

#include <cstddef>
#include <vector>

#include "console/key_source.h"
#include "model/typed_problem.h"

namespace transport {

// The keys a user presses to enter the problem: the two counts, every stock, every need and
// every cost row by row, each as its digits and Enter; with limits, then every route's limit row
// by row as --limits asks for it (Enter alone for none, a prohibited route skipped).
std::vector<KeyEvent> EntryKeys(const TypedProblem& problem);

class PresetKeys : public KeySource {
public:
    PresetKeys(const TypedProblem& problem, KeySource& then) : keys_(EntryKeys(problem)), then_(then) {}

    // The entry's keys are handed out without a wait: the screen is shown only once the
    // source behind is asked, at the first pause after the entry.
    KeyEvent NextKey(const Console& console) override {
        if (next_ < keys_.size()) return keys_[next_++];
        return then_.NextKey(console);
    }
    void DiscardPending() override {
        next_ = keys_.size();
        then_.DiscardPending();
    }

    bool EntryDone() const { return next_ == keys_.size(); }

private:
    std::vector<KeyEvent> keys_;
    size_t next_ = 0;
    KeySource& then_;
};

}  // namespace transport
