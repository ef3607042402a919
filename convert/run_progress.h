// What a run that shows its progress is told as it goes.
#pragma once

#include "convert/body_text.h"
#include "convert/line_loop.h"

namespace qv {

// Told of every line in the order of the input, it shows how far the run got
// and may let events run, after which "Remove trailing punctuation" may
// stand otherwise: the lines after that one take the new state.
class RunProgress : public LineListener {
public:
    // "Remove trailing punctuation" for the line after the last one told.
    bool removePunctuation() const { return m_removePunctuation; }

    // The line loop converting the lines told from now on (null: none), which
    // takes each new state of "Remove trailing punctuation" at once.
    void follow(LineLoop* loop) {
        m_following = loop;
        if (loop != nullptr) loop->setRemovePunctuation(m_removePunctuation);
    }

protected:
    explicit RunProgress(bool removePunctuation) : m_removePunctuation(removePunctuation) {}

    void setRemovePunctuation(bool on) {
        m_removePunctuation = on;
        if (m_following != nullptr) m_following->setRemovePunctuation(on);
    }

private:
    bool m_removePunctuation;
    LineLoop* m_following = nullptr;
};

}  // namespace qv
