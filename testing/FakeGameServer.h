#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>
#include "testing/LoopbackWait.h"

namespace zt::testing {

// A game server on the loopback interface for tests and the demo. It listens
// on 127.0.0.1 and an ephemeral port from construction on and speaks the
// game connection's frames:
//   client to server: int32 total length (header included), int32 message
//   identifier, uint8 flag, uint16 sequence number, then the body;
//   server to client: int32 total length (header included), int32 identifier,
//   then the body. All little-endian.
//
// It records every frame it receives, answers each ping (267) but a marker
// (MarkerPingKey) with its answer (268) carrying the same key, and answers
// scripted requests. Tests send frames to the latest connection whole,
// split at chosen offsets, many in one write, or as raw bytes (malformed
// headers); they can make it silent,
// close the connection gracefully or abruptly, and stop listening so that
// connects are refused. The client's end of the stream ends the connection
// on this side too, as a server's does.
//
//   FakeGameServer server;
//   server.AnswerRequest(257, 258, responseBody);
//   net->Connect(server.host(), server.port(), ...);
//   server.WaitUntil([&] { return server.ReceivedCount() >= 1; });
//
// It accepts several clients at once; scripted answers may fan out to all
// of them (OutFrame::to), so two clients can talk through it.
//
// Bodies are raw bytes (a serialized record): the server knows no record types.
// One I/O thread of its own; every method may be called from any thread.
// Responders run on that thread outside the server's lock, one at a time,
// so a script may hold its own lock while it calls the server.
class FakeGameServer {
public:
    static constexpr int ClientHeaderSize = 11;
    static constexpr int ServerHeaderSize = 8;
    static constexpr int PingRequestId = 267;
    static constexpr int PingResponseId = 268;
    // A ping of this key is a test's marker behind its frames (SettleSends):
    // recorded, never answered, so the client's ping watchdog does not take
    // it for an answer. No game ping has it: the game's keys are milliseconds
    // held in a float, whose largest value below 2^31 is 2147483520.
    static constexpr std::int32_t MarkerPingKey = 0x7FFFFFFF;
    // Client frames announcing more than this are malformed; the connection is dropped.
    static constexpr int MaxClientFrame = 1 << 20;

    struct ReceivedFrame {
        int connection = 0;  // 1 for the first accepted connection, 2 for the next...
        std::int32_t id = 0;
        std::uint8_t flag = 0;
        std::uint16_t sequence = 0;
        std::string body;
    };
    // Where an answer goes: the requester, every open connection (fan-out of
    // a broadcast), every open connection but the requester, or one
    // connection by its number.
    static constexpr int ToRequester = 0, ToEveryone = -1, ToOthers = -2;
    struct OutFrame {
        std::int32_t id = 0;
        std::string body;
        int to = ToRequester;
    };
    // Frames to send back for one received request (none: no answer).
    using Responder = std::function<std::vector<OutFrame>(const ReceivedFrame& request)>;

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    std::string host() const { return "127.0.0.1"; }
    int port() const { return port_; }

    // --- answers -----------------------------------------------------------
    // Pings are answered unless turned off (or the server is silent).
    void SetAnswerPings(bool answer);
    // Off: frames are answered but not kept (Received() stays empty), for a
    // server that runs long with nobody reading them. On by default.
    void SetRecordFrames(bool record);
    // Every request `requestId` is answered with one frame.
    void AnswerRequest(std::int32_t requestId, std::int32_t responseId, std::string responseBody);
    void AnswerRequest(std::int32_t requestId, Responder responder);
    // A silent server answers nothing (it still receives and records).
    void SetSilent(bool silent);

    // --- sending to the latest open connection; false when there is none ---
    bool Send(std::int32_t id, std::string_view body);
    // One frame written in pieces: a write ends before each offset (offsets
    // into the whole frame, header included), with `pause` between writes.
    bool SendSplit(std::int32_t id, std::string_view body, std::vector<std::size_t> offsets,
                   std::chrono::milliseconds pause = std::chrono::milliseconds(5));
    // One frame to connection `connection` (numbered from 1), or to every open
    // connection; false when there is none.
    bool SendTo(int connection, std::int32_t id, std::string_view body);
    bool SendToAll(std::int32_t id, std::string_view body);
    // Several frames in one write.
    bool SendMany(const std::vector<OutFrame>& frames);
    // Any bytes, for malformed headers (see ServerFrame and ServerHeader).
    bool SendRaw(std::string_view bytes);

    // --- connections -------------------------------------------------------
    // FIN: the client reads the end of the stream.
    void CloseGracefully();
    // RST: the client sees a reset.
    void CloseAbruptly();
    // Later connects are refused; the open connections stay.
    void StopListening();
    // Every connection dropped and the server's thread ended: no answer runs
    // after it (a fixture's TearDown calls it, as scripts of derived fixtures
    // are destroyed before the server). What was received stays readable.
    // It returns whatever the peers do: a link accepted as it runs is closed
    // unserved and uncounted, and a peer that takes no more bytes loses what
    // it would not take; frames sent before it are written first.
    void Stop();

    // --- what happened -----------------------------------------------------
    std::vector<ReceivedFrame> Received() const;
    std::vector<ReceivedFrame> ReceivedWithId(std::int32_t id) const;
    // The frames of `id` received so far, each body decoded as a T.
    template <class T>
    std::vector<T> ReceivedAs(std::int32_t id) const {
        std::vector<T> records;
        for (const auto& frame : ReceivedWithId(id)) records.emplace_back().ParseFromString(frame.body);
        return records;
    }
    std::size_t ReceivedCount() const;
    // Bytes received over all connections.
    std::size_t ReceivedBytes() const;
    int AcceptedCount() const;
    int OpenCount() const;
    // Links the kernel has made that the server has not accepted yet: neither
    // count above has them.
    int WaitingToBeAccepted() const;
    // Open links, those still waiting to be accepted included: what a check
    // that no other link is open reads.
    int OpenOrWaitingCount() const;
    // Connections dropped because their client sent a malformed header.
    int MalformedCount() const;
    // Accepts that failed (out of descriptors, say); each is retried after a
    // pause that doubles from `first` up to `cap` while they keep failing.
    int FailedAcceptCount() const;
    void SetAcceptBackOff(std::chrono::milliseconds first, std::chrono::milliseconds cap);
    // The sessions it still holds: its open links, and closed ones not yet released.
    int HeldSessionCount() const;
    // Waits (without pumping anything) until `done` holds or the time is up.
    bool WaitUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = LoopbackWait) const;

    // Frame builders.
    static std::string ServerFrame(std::int32_t id, std::string_view body);
    static std::string ServerHeader(std::int32_t totalLength, std::int32_t id);
    static std::string ClientFrame(std::int32_t id, std::uint16_t sequence, std::string_view body, std::uint8_t flag = 0);

private:
    struct Impl;
    struct Session;

    void Notify() const;
    // I/O thread: waits until `fd` takes more bytes; false once the stop began.
    bool AwaitWritable(int fd) const;
    void OnBytes(std::size_t count);
    void OnFrame(Session& session, ReceivedFrame frame);
    void OnMalformed();
    void OnClosed();
    // I/O thread: the next accept after `error`, or none once the acceptor is closed.
    void RetryAccept(const std::error_code& error, const std::function<void()>& accept);
    // I/O thread: releases the closed sessions, keeping the order of accepts.
    void PruneSessions();

    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace zt::testing
