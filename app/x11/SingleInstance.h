// One running program per X display. A double click too many on the icon must not open a second
// window or switch the screen a second time (closing the two in the wrong order would leave the
// screen switched): the first start owns an X selection on its display, and a later start finds
// the owner, asks it to bring its window to the front, and ends. A start that finds the owner
// closing (its window stays for the rest of a staged reveal) waits for it to end, for a while,
// and then starts as the one program; the owner keeps its claim until its screen is put back,
// so the two never switch the screen at the same time.
//
// The claim lives on the X server, not in a file: when the program ends in any way the server
// drops the selection with the connection, and nothing is left behind to clean up.
#pragma once

#include <QObject>

#include <functional>
#include <string>

struct _XDisplay;
class QSocketNotifier;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Owned,          // this is the one running program on the display
        OtherRaised,    // another one runs and has been asked to come to the front
        OtherClosing,   // another one was closing and had not ended after a wait
        NoDisplay,      // the display could not be opened
    };

    // Connects to the display and claims it, before the application object exists; waits while
    // the program that holds the claim is closing.
    explicit SingleInstance(const std::string& displayName);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Claim claim() const { return m_claim; }

    // Once the event loop can run: each request of a later start calls onRaise, on the
    // user-interface thread, unless `closing` says the program is on its way out (then the
    // later start is told so and waits).
    void listen(std::function<void()> onRaise, std::function<bool()> closing);

private:
    bool tryToOwn(unsigned long& owner);
    Claim claimOrAsk();
    void readRequests();

    _XDisplay* m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_raiseRequest = 0;
    unsigned long m_answer = 0;
    Claim m_claim = Claim::NoDisplay;
    std::function<void()> m_onRaise;
    std::function<bool()> m_closing;
    QSocketNotifier* m_notifier = nullptr;
};
