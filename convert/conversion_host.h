// What a conversion run needs from whoever started it.
#pragma once

#include <string>
#include <string_view>

namespace qv {

enum class Source { Clipboard = 0, File = 1 };

enum class MessageIcon { None, Exclamation, Critical };

// A message the user must see. The run's messages always have one OK button.
struct HostMessage {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::None;
    // The system's reason (an errno value) behind a file that could not be
    // opened, for a caller that words its own message; 0 when there is none.
    int reason = 0;
};

// The window, the command line or a test. The run never reaches past this
// interface; it reads the values at the moments it needs them, so a change the
// user makes while events run takes effect for the rest of the run.
class ConversionHost {
public:
    virtual ~ConversionHost() = default;

    // Window values read while the run works.
    virtual Source inputChoice() const = 0;
    virtual Source outputChoice() const = 0;
    virtual int centreValue() const = 0;        // check value of "Center"
    virtual int webPageValue() const = 0;       // "Free standing Web page"
    virtual int goButtonValue() const = 0;      // "Go Button"
    virtual std::string titleText() const = 0;  // the title field, untrimmed
    virtual std::string outputFileText() const = 0;
    virtual bool removePunctuation() const = 0;  // box both enabled and ticked

    // The progress strip: cleared, then `text` printed from its top left
    // (`text` may hold CR LF for a second line).
    virtual void showProgress(std::string_view text) = 0;

    virtual void showMessage(const HostMessage& message) = 0;
    virtual std::string clipboardText() = 0;  // empty when it holds no text
    virtual void clearClipboard() = 0;
    virtual void setClipboardText(std::string_view text) = 0;
    virtual void beep() = 0;
    // Lets the window handle its pending events. Answers false when the user
    // has asked the program to end meanwhile: the run then stops, removes its
    // temporary files and answers Cancelled, and the caller ends the program.
    virtual bool letEventsRun() = 0;

    // The clock, read once for each: the system's long date, and the time as
    // hours and minutes on the 12-hour clock with AM or PM.
    virtual std::string longDateText() = 0;
    virtual std::string mediumTimeText() = 0;

    // A short text, different for every document, that joins the names of a
    // "Links Selection Box" form and list, so that two boxes pasted into one
    // page do not clash. Only letters, digits and underscores are used. The
    // default takes it from the clock; tests answer a fixed text.
    virtual std::string nameSuffix();

    // True when the same input and options must give the same bytes: the
    // environment names a SOURCE_DATE_EPOCH. The run then takes the name
    // suffix from the input's content, and the host's clock texts come from
    // that time.
    virtual bool reproducible() const;

protected:
    ConversionHost() = default;
    ConversionHost(const ConversionHost&) = default;
    ConversionHost& operator=(const ConversionHost&) = default;
};

}  // namespace qv
