// The temporary files runs have given a name, for a signal handler to remove.
#pragma once

#include <string>

namespace qv {

// Records `path` as a file to remove when the program is ended by a signal
// before its run is done with it, and answers the record's number for
// ClearPendingFile; -1 when it could not be recorded (a path too long, or as
// many runs at once as there are records). Runs on several threads may each
// hold one.
int NotePendingFile(const std::string& path);

// The run is done with the file of record `number` (it is the output now, or
// removed); -1 is no record.
void ClearPendingFile(int number);

// Brackets the making and recording of a file that NotePendingFile will
// record. A handler ending the program waits (briefly) for the files being
// made, and once it has begun, no new one is to be made: a file made between
// its look at the records and the program's end would be left behind.
class FileMaking {
public:
    FileMaking();
    ~FileMaking();
    FileMaking(const FileMaking&) = delete;
    FileMaking& operator=(const FileMaking&) = delete;

    // False when the program is ending: make no file.
    bool allowed() const { return m_allowed; }

private:
    bool m_allowed;
};

// Holds back a signal that would end the program while an output is being
// written over in place: ended then, the output would be neither the old
// document nor the new one. The signal noted by DeferEnd() is raised again
// when the last hold ends. Holds on several threads may overlap.
class EndHold {
public:
    EndHold();
    ~EndHold();
    EndHold(const EndHold&) = delete;
    EndHold& operator=(const EndHold&) = delete;
};

// For a handler ending the program on `signal`: true when an EndHold is in
// force, the signal noted for its end, and the handler is to return at
// once. Async-signal-safe.
bool DeferEnd(int signal) noexcept;

// Removes every recorded file, and any file recorded after it: the program is
// ending. Async-signal-safe: a signal handler may call it, also while records
// are being changed on other threads.
void RemovePendingFiles() noexcept;

}  // namespace qv
