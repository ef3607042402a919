// What a run that shows its progress is told as it goes.
#pragma once

#include <cstdint>
#include <string>

#include "convert/body_text.h"
#include "convert/line_loop.h"
#include "convert/progress_meter.h"

namespace qv {

// Told of every line in the order of the input, it keeps the progress figure
// and, at the lines where the figure changes or events are to run, takes the
// step; after events ran "Remove trailing punctuation" may stand otherwise,
// and the lines after that one take the new state.
class RunProgress : public LineListener {
public:
    // Most lines change nothing, and are counted here without a call.
    bool lineDone(std::uint64_t length) final {
        m_position += length;
        if (m_meter.quietAt(m_position)) return true;
        const ProgressMeter::Step step = m_meter.after(m_position);
        return !(step.yield || step.textChanged) || take(step, m_meter.text());
    }

    // "Remove trailing punctuation" for the line after the last one told.
    bool removePunctuation() const { return m_removePunctuation; }

    // The line loop converting the lines told from now on (null: none), which
    // takes each new state of "Remove trailing punctuation" at once.
    void follow(LineLoop* loop) {
        m_following = loop;
        if (loop != nullptr) loop->setRemovePunctuation(m_removePunctuation);
    }

protected:
    RunProgress(std::uint64_t inputLength, bool removePunctuation)
        : m_meter(inputLength), m_removePunctuation(removePunctuation) {}

    // Shows `text` when the step says it changed, and lets events run when
    // it says so. False stops the run.
    virtual bool take(ProgressMeter::Step step, const std::string& text) = 0;

    void setRemovePunctuation(bool on) {
        m_removePunctuation = on;
        if (m_following != nullptr) m_following->setRemovePunctuation(on);
    }

private:
    ProgressMeter m_meter;
    std::uint64_t m_position = 0;  // in the normalised input, after the lines told
    bool m_removePunctuation;
    LineLoop* m_following = nullptr;
};

}  // namespace qv
