// The system's request to end the program (shutdown, logout, kill), delivered on the event loop.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace qv {

// While it lives, SIGTERM, SIGHUP and SIGINT no longer end the program on the
// spot: each emits endRequested() from the event loop, so that the window's
// exit path stores the options first. One instance at a time.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void endRequested();

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace qv
