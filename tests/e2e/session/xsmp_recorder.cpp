// A minimal X session manager for the end-to-end tests: it listens for XSMP clients, registers
// each with a new client id, asks it for its first save (as a session manager does for a new
// client) and prints every property a client sets, one line each:
//
//   listening NETWORK-IDS        once, first: what SESSION_MANAGER must name
//   register ID                  a client registered (ID: the one given)
//   property NAME VALUE...       a property set (lists joined by spaces, a CARD8 as a number)
//   save-done                    a client finished a save
//   closed                       a client closed its connection
//
// A line "logout" on standard input starts a logout: every client is asked for a global save
// with shutdown, and told to die once it is done. End of input ends the recorder.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr int MaxConnections = 32;

// Connections past the ICE handshake, which main polls. The first connectionCount entries are in
// use, in no fixed order: removing one moves the last into its place, so taking A out of A, B, C
// leaves C, B.
IceConn connections[MaxConnections];
int connectionCount;
// Session clients, kept apart from the ICE connections because a client is added later, by
// newClient, when it opens the session protocol over an accepted connection. A logout goes to this
// list.
SmsConn clients[MaxConnections];
int clientCount;
// Set when "logout" is read and not cleared again; from then on a finished save is answered with
// the order to die.
int loggingOut;

// Serves as the host check at both levels, the ICE listeners and the session protocol set up by
// SmsInitialize, so a client can connect without authentication data.
Bool allowAnyHost(char *hostName)
{
    static_cast<void>(hostName);
    return True;
}

void printProperty(const SmProp *property)
{
    // A value is a counted run of bytes that need not end in a zero, hence the explicit length
    // when it is printed as text. A CARD8 holding 2 prints as " 2", where text output would give a
    // control character.
    printf("property %s", property->name);
    for (int i = 0; i < property->num_vals; ++i) {
        const SmPropValue *value = &property->vals[i];
        /* A CARD8 is a number in its first byte; some clients send it in more bytes than one. */
        if (strcmp(property->type, SmCARD8) == 0 && value->length >= 1)
            printf(" %d", *static_cast<const unsigned char*>(value->value));
        else
            printf(" %.*s", value->length, static_cast<const char*>(value->value));
    }
    printf("\n");
}

Status registerClient(SmsConn connection, SmPointer data, char *previousId)
{
    static_cast<void>(data);
    char *id = SmsGenerateClientID(connection);
    // Returning 0 tells libSM that the registration is refused.
    if (!id)
        return 0;
    SmsRegisterClientReply(connection, id);
    printf("register %s\n", id);
    // Standard output is fully buffered when it is a pipe, so each report is flushed for a reader
    // that waits on it.
    fflush(stdout);
    free(id);
    // A client that names an earlier id is given a new one all the same, but is not asked for a
    // first save. The string belongs to this callback, which frees it.
    if (previousId)
        free(previousId);
    else
        SmsSaveYourself(connection, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
}

void interactRequest(SmsConn connection, SmPointer data, int dialogType)
{
    static_cast<void>(data);
    static_cast<void>(dialogType);
    // Permission is given at once, with no queue between clients, so several may interact at the
    // same time.
    SmsInteract(connection);
}

void interactDone(SmsConn connection, SmPointer data, Bool cancelShutdown)
{
    static_cast<void>(connection);
    static_cast<void>(data);
    printf("interact-done%s\n", cancelShutdown ? " cancel" : "");
    fflush(stdout);
}

// The save goes back to the client that asked, with its own parameters; a request for a global
// save is not spread to the other clients.
void saveYourselfRequest(SmsConn connection, SmPointer data, int saveType, Bool shutdown,
                                int interactStyle, Bool fast, Bool global)
{
    static_cast<void>(data);
    static_cast<void>(global);
    SmsSaveYourself(connection, saveType, shutdown, interactStyle, fast);
}

void saveYourselfPhase2Request(SmsConn connection, SmPointer data)
{
    static_cast<void>(data);
    // Phase 2 is granted straight away, without waiting for other clients to finish their first
    // phase.
    SmsSaveYourselfPhase2(connection);
}

void saveYourselfDone(SmsConn connection, SmPointer data, Bool success)
{
    static_cast<void>(data);
    printf("save-done%s\n", success ? "" : " failed");
    fflush(stdout);
    if (loggingOut)
        SmsDie(connection);
}

void closeConnection(SmsConn connection, SmPointer data, int count, char **reasons)
{
    static_cast<void>(data);
    printf("closed\n");
    fflush(stdout);
    SmFreeReasons(count, reasons);
    // The ICE connection has to be fetched before SmsCleanUp, which frees the session connection
    // it is read from. The client leaves the list before that too, so that a later logout does not
    // reach a freed entry.
    IceConn ice = SmsGetIceConnection(connection);
    for (int i = 0; i < clientCount; ++i) {
        if (clients[i] == connection)
            clients[i] = clients[--clientCount];
    }
    SmsCleanUp(connection);
    // Without this, IceCloseConnection could negotiate the shutdown with the other side instead of
    // closing at once.
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    for (int i = 0; i < connectionCount; ++i) {
        if (connections[i] == ice)
            connections[i] = connections[--connectionCount];
    }
}

// libSM hands over both the array and the properties in it, so each is freed after printing, then
// the array.
void setProperties(SmsConn connection, SmPointer data, int count, SmProp **properties)
{
    static_cast<void>(connection);
    static_cast<void>(data);
    for (int i = 0; i < count; ++i) {
        printProperty(properties[i]);
        SmFreeProperty(properties[i]);
    }
    free(properties);
    fflush(stdout);
}

void deleteProperties(SmsConn connection, SmPointer data, int count, char **names)
{
    static_cast<void>(connection);
    static_cast<void>(data);
    for (int i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

void getProperties(SmsConn connection, SmPointer data)
{
    static_cast<void>(data);
    // Properties are printed and not stored, so the answer is an empty list; the client still gets
    // the reply it waits for.
    SmsReturnProperties(connection, 0, nullptr);
}

// Called by libSM while IceProcessMessages handles a client's protocol setup. The mask names the
// callbacks filled in below, so the two must change together. With the table full, 0 turns the
// client away.
Status newClient(SmsConn connection, SmPointer data, unsigned long *mask,
                        SmsCallbacks *callbacks, char **failureReason)
{
    static_cast<void>(data);
    static_cast<void>(failureReason);
    if (clientCount == MaxConnections)
        return 0;
    clients[clientCount++] = connection;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
        | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask
        | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

void acceptConnection(IceListenObj listener)
{
    IceAcceptStatus accepted;
    IceConn connection = IceAcceptConnection(listener, &accepted);
    if (!connection || accepted != IceAcceptSuccess)
        return;
    IceConnectStatus status;
    // Accepting starts the handshake, and messages must be processed until it is decided. This
    // blocks the main loop meanwhile. After an I/O error the status is still pending, so the test
    // below closes the connection.
    while ((status = IceConnectionStatus(connection)) == IceConnectPending) {
        if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError)
            break;
    }
    if (status != IceConnectAccepted || connectionCount == MaxConnections) {
        IceCloseConnection(connection);
        return;
    }
    connections[connectionCount++] = connection;
}

} // namespace

int main()
{
    char error[256];
    // Must come before listening, since it registers the session protocol with ICE and names
    // newClient as the entry point for every client.
    if (!SmsInitialize(const_cast<char*>("vedaris-test"), const_cast<char*>("1.0"), newClient, nullptr,
                       allowAnyHost, sizeof error, error)) {
        fprintf(stderr, "xsmp_recorder: %s\n", error);
        return 1;
    }
    int listenerCount = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&listenerCount, &listeners, sizeof error, error)) {
        fprintf(stderr, "xsmp_recorder: %s\n", error);
        return 1;
    }
    for (int i = 0; i < listenerCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], allowAnyHost);
    char *ids = IceComposeNetworkIdList(listenerCount, listeners);
    printf("listening %s\n", ids);
    fflush(stdout);
    free(ids);

    for (;;) {
        // Room for standard input, at most 8 listeners and a full connection table, 41 entries.
        // The order matters: entry i is listener i - 1 up to firstConnection, and connection i -
        // firstConnection from there.
        pollfd fds[1 + 8 + MaxConnections];
        int count = 0;
        fds[count++] = pollfd{STDIN_FILENO, POLLIN, 0};
        for (int i = 0; i < listenerCount && i < 8; ++i)
            fds[count++] = pollfd{IceGetListenConnectionNumber(listeners[i]), POLLIN, 0};
        const int firstConnection = count;
        for (int i = 0; i < connectionCount; ++i)
            fds[count++] = pollfd{IceConnectionNumber(connections[i]), POLLIN, 0};
        // After a failed poll, such as one interrupted by a signal, the revents fields mean
        // nothing, so the wait starts over.
        if (poll(fds, static_cast<nfds_t>(count), -1) < 0)
            continue;

        // Any event counts, not just POLLIN: a closed pipe may report a hangup alone, and fgets
        // then returns null and ends the loop.
        if (fds[0].revents) {
            char line[64];
            if (!fgets(line, sizeof line, stdin))
                break;
            if (strncmp(line, "logout", 6) == 0) {
                // Set before the requests go out, so that each save-done that answers them leads
                // to SmsDie.
                loggingOut = 1;
                for (int i = 0; i < clientCount; ++i)
                    SmsSaveYourself(clients[i], SmSaveBoth, True, SmInteractStyleAny, False);
            }
        }
        // Connections accepted here are appended after those polled; count is unchanged, so they
        // wait for the next round.
        for (int i = 1; i < firstConnection; ++i) {
            if (fds[i].revents)
                acceptConnection(listeners[i - 1]);
        }
        // Runs from the end because a removal moves the last connection into the freed slot. With
        // three polled, losing the one at 1 moves the one at 2 there, and that one has already
        // been handled.
        for (int i = count - 1; i >= firstConnection; --i) {
            if (!fds[i].revents)
                continue;
            IceConn connection = connections[i - firstConnection];
            // An orderly close runs closeConnection inside this call and does not return an I/O
            // error, so the branch below handles connections that broke off, and "closed" is not
            // printed twice.
            if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) {
                printf("closed\n");
                fflush(stdout);
                for (int k = 0; k < connectionCount; ++k) {
                    if (connections[k] == connection)
                        connections[k] = connections[--connectionCount];
                }
                IceSetShutdownNegotiation(connection, False);
                IceCloseConnection(connection);
            }
        }
    }
    // libICE leaves the socket files of its listeners behind.
    for (int i = 0; i < listenerCount; ++i) {
        // An address such as "unix/host:/tmp/.ICE-unix/42" gives the path after its first colon;
        // other transports are passed over. The strings come from the listeners, so this precedes
        // IceFreeListenObjs.
        char* address = IceGetListenConnectionString(listeners[i]);
        const char* path = address ? std::strchr(address, ':') : nullptr;
        if (path && std::strncmp(address, "unix/", 5) == 0)
            unlink(path + 1);
        std::free(address);
    }
    IceFreeListenObjs(listenerCount, listeners);
    return 0;
}
