#pragma once
// How a component joins a channel
// ===============================
// A component says how long it listens by the helper it joins with; the runtime leaves for it
// at the right moment, so no listener outlives what it belongs to:
//
//   void Weapon::OnEnable() { JoinWhileEnabled(UI::onGameStart, &Weapon::Attack); }
//       left when the component is disabled or its object deactivated; a second enabling
//       joins again, so a reactivated object is heard once, never twice.
//   void CanvasStates::Awake() { JoinForLife(UI::onState, &CanvasStates::SetState); }
//       left when the component is destroyed; heard while disabled too.
//   void Score::OnEnable() { JoinOnce(Emoji::onKill, &Score::AddPoints); }
//       for components that join once and never leave: a repeated call (a second enabling)
//       joins nothing more. Dropped only when the component is destroyed.
//   void Colorizer::OnGameStart() { JoinForRun(Emoji::onKill, &Colorizer::OnKill); }
//   void Colorizer::OnGameOver() { LeaveRun(); }
//       joined at a run start; LeaveRun() leaves every join made for the run (a second run
//       start joins again, and the one LeaveRun() leaves both), as does destroying.
//
// Anything else that listens for a stretch of its own holds a ScopedConnection (the entry
// goes when the connection does):
//
//   platform::ScopedConnection heard = channel.Connect(&listener, &Listener::OnValue);
//
// Channel::Join and Channel::Leave stay for code that manages the entries itself.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class ChannelBase;

// A handle on one entry of a channel's listener list. Copyable and inert: it leaves only when
// asked to.
class Connection {
 public:
  Connection() = default;
  Connection(ChannelBase* channel, uint64_t id) : _channel(channel), _id(id) {}

  // Removes the entry; does nothing when it has already gone.
  void Disconnect();
  // True while the entry is still on its channel.
  bool Connected() const;
  explicit operator bool() const { return Connected(); }

 private:
  ChannelBase* _channel = nullptr;
  uint64_t _id = 0;
};

// A connection that leaves when it goes out of scope (EnTT's scoped_connection is the model).
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : _connection(connection) {}  // NOLINT: implicit on purpose
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ScopedConnection(ScopedConnection&& other) noexcept : _connection(std::exchange(other._connection, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      _connection.Disconnect();
      _connection = std::exchange(other._connection, {});
    }
    return *this;
  }
  ~ScopedConnection() { _connection.Disconnect(); }

  void Disconnect() { std::exchange(_connection, {}).Disconnect(); }
  // Lets the entry stay on its channel for good.
  Connection Release() { return std::exchange(_connection, {}); }
  bool Connected() const { return _connection.Connected(); }
  explicit operator bool() const { return Connected(); }

 private:
  Connection _connection;
};

// Identifies a handler on a channel (a member function pointer's bytes), so that a join can be
// recognised again.
using HandlerKey = std::array<unsigned char, 2 * sizeof(void*)>;

// Scoped connections held together: the joins a component made for one stretch of its life.
class ConnectionSet {
 public:
  void Add(Connection connection, const ChannelBase* channel = nullptr, HandlerKey key = {}) {
    _entries.push_back(Held{ScopedConnection(connection), channel, key});
  }
  // True when a connection to that handler on that channel is held and still on the channel.
  bool Holds(const ChannelBase* channel, const HandlerKey& key) const {
    for (const Held& held : _entries)
      if (held.channel == channel && held.key == key && held.connection.Connected()) return true;
    return false;
  }
  // Leaves every held connection, the latest first.
  void DisconnectAll() {
    while (!_entries.empty()) {
      ScopedConnection last = std::move(_entries.back().connection);
      _entries.pop_back();
    }
  }
  bool Empty() const { return _entries.empty(); }

 private:
  struct Held {
    ScopedConnection connection;
    const ChannelBase* channel;
    HandlerKey key;
  };
  std::vector<Held> _entries;
};

}  // namespace platform
