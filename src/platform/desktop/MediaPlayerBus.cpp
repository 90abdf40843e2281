// SPDX-License-Identifier: GPL-3.0-or-later
// The MPRIS 2 object (org.mpris.MediaPlayer2 and its Player interface) with sdbus-c++, its
// connection served by the toolkit's event loop rather than by a thread of its own.

#include "platform/desktop/MediaPlayerBus.h"

#include <FL/Fl.H>
#include <poll.h>
#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <future>
#include <map>
#include <thread>
#include <vector>

#include "platform/system/RuntimeFolder.h"
#include "platform/system/Unicode.h"

namespace platform::desktop {
namespace {

constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char* kBusNamePrefix = "org.mpris.MediaPlayer2.";
// The track id MPRIS reserves for "no track".
constexpr const char* kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
constexpr const char* kFailedError = "org.freedesktop.DBus.Error.Failed";
constexpr const char* kNotSupportedError = "org.freedesktop.DBus.Error.NotSupported";
constexpr const char* kInvalidArgsError = "org.freedesktop.DBus.Error.InvalidArgs";
// How long a call on the bus may take: taking the name at start-up, and a second start's
// Raise. A bus or a player that is stuck must not hold up the window or the new start.
constexpr uint64_t kBusCallTimeoutUs = 2'000'000;
constexpr double kOnlyRate = 1.0;  // a CD plays at its own speed
// How often the window's loop looks whether the connection to the bus has been made.
constexpr double kConnectPollS = 0.1;
constexpr auto kBusCallTimeout = std::chrono::microseconds(kBusCallTimeoutUs);

// Runs work on a thread of its own; the future of its result. The thread is let go: a bus
// that accepts the connection and never answers keeps it waiting for good, and whoever waits
// on the future gives up instead. Its result, should it come late, dies with the thread.
template <typename Work>
auto OnOwnThread(Work work) {
  using Result = decltype(work());
  auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
  std::future<Result> result = task->get_future();
  std::thread([task] { (*task)(); }).detach();
  return result;
}

// A connection to the session bus that has been through its handshake, made on the calling
// thread, which it may keep waiting; null when there is no session bus.
std::unique_ptr<sdbus::IConnection> ConnectToSessionBus() {
  try {
    auto connection = sdbus::createSessionBusConnection();
    (void)connection->getUniqueName();  // waits for the bus's greeting
    return connection;
  } catch (const sdbus::Error&) {
    return nullptr;
  }
}

std::string StatusName(PlaybackStatus status) {
  switch (status) {
    case PlaybackStatus::Playing: return "Playing";
    case PlaybackStatus::Paused: return "Paused";
    default: return "Stopped";
  }
}

std::string LoopName(LoopStatus loop) {
  switch (loop) {
    case LoopStatus::Track: return "Track";
    case LoopStatus::Playlist: return "Playlist";
    default: return "None";
  }
}

std::map<std::string, sdbus::Variant> MetadataMap(const TrackMetadata& track) {
  std::map<std::string, sdbus::Variant> map;
  if (track.trackId.empty()) {
    map["mpris:trackid"] = sdbus::Variant(sdbus::ObjectPath(kNoTrack));
    return map;
  }
  map["mpris:trackid"] = sdbus::Variant(sdbus::ObjectPath(track.trackId));
  map["mpris:length"] = sdbus::Variant(track.lengthUs);
  map["xesam:trackNumber"] = sdbus::Variant(static_cast<int32_t>(track.trackNumber));
  // The bus refuses a text that is not UTF-8, and with it the whole reply or signal.
  map["xesam:title"] = sdbus::Variant(sys::ValidUtf8(track.title));
  if (!track.album.empty()) map["xesam:album"] = sdbus::Variant(sys::ValidUtf8(track.album));
  if (!track.artUrl.empty()) map["mpris:artUrl"] = sdbus::Variant(sys::ValidUtf8(track.artUrl));
  if (!track.artist.empty())
    map["xesam:artist"] = sdbus::Variant(std::vector<std::string>{sys::ValidUtf8(track.artist)});
  return map;
}

// A refusal of the player becomes the error reply the client sees.
template <typename Call>
void Refusable(Call&& call) {
  try {
    call();
  } catch (const Refusal& refusal) {
    throw sdbus::Error(kFailedError, refusal.message);
  }
}

class SdbusMediaPlayer final : public MediaPlayerBus {
 public:
  SdbusMediaPlayer(std::unique_ptr<sdbus::IConnection> connection, MediaPlayerControls& controls,
                   const PlayerIdentity& identity)
      : connection_(std::move(connection)), controls_(controls), identity_(identity) {
    object_ = sdbus::createObject(*connection_, kObjectPath);
    RegisterRoot();
    RegisterPlayer();
    object_->finishRegistration();
    last_ = controls_.Properties();
    connection_->setMethodCallTimeout(kBusCallTimeoutUs);
    connection_->requestName(kBusNamePrefix + identity_.busName);
    // Requests may already wait in the connection's buffer: serve them from the loop.
    Fl::add_timeout(0.0, ProcessLater, this);
  }

  ~SdbusMediaPlayer() override {
    Fl::remove_timeout(ProcessLater, this);
    Unwatch();
  }

  void Publish() override {
    PlayerProperties now = controls_.Properties();
    std::vector<std::string> changed;
    auto note = [&](bool differs, const char* name) {
      if (differs) changed.emplace_back(name);
    };
    note(now.status != last_.status, "PlaybackStatus");
    note(now.loop != last_.loop, "LoopStatus");
    note(now.shuffle != last_.shuffle, "Shuffle");
    note(now.volume != last_.volume, "Volume");
    note(now.metadata != last_.metadata, "Metadata");
    note(now.canGoNext != last_.canGoNext, "CanGoNext");
    note(now.canGoPrevious != last_.canGoPrevious, "CanGoPrevious");
    note(now.canPlay != last_.canPlay, "CanPlay");
    note(now.canPause != last_.canPause, "CanPause");
    note(now.canSeek != last_.canSeek, "CanSeek");
    last_ = now;
    if (changed.empty()) return;
    Emit([&] { object_->emitPropertiesChangedSignal(kPlayerInterface, changed); });
  }

  void AnnounceSeeked(int64_t positionUs) override {
    Emit([&] { object_->emitSignal("Seeked").onInterface(kPlayerInterface).withArguments(positionUs); });
  }

 private:
  void RegisterRoot() {
    auto& o = *object_;
    o.registerMethod("Raise").onInterface(kRootInterface).implementedAs([this] { controls_.Raise(); });
    o.registerMethod("Quit").onInterface(kRootInterface).implementedAs([this] { controls_.Quit(); });
    o.registerProperty("CanQuit").onInterface(kRootInterface).withGetter([] { return true; });
    o.registerProperty("CanRaise").onInterface(kRootInterface).withGetter([] { return true; });
    o.registerProperty("HasTrackList").onInterface(kRootInterface).withGetter([] { return false; });
    o.registerProperty("Identity").onInterface(kRootInterface).withGetter([this] {
      return identity_.identity;
    });
    o.registerProperty("DesktopEntry").onInterface(kRootInterface).withGetter([this] {
      return identity_.desktopEntry;
    });
    o.registerProperty("SupportedUriSchemes").onInterface(kRootInterface).withGetter([] {
      return std::vector<std::string>{};
    });
    o.registerProperty("SupportedMimeTypes").onInterface(kRootInterface).withGetter([] {
      return std::vector<std::string>{};
    });
  }

  void RegisterPlayer() {
    auto& o = *object_;
    auto method = [&](const char* name, void (MediaPlayerControls::*call)()) {
      o.registerMethod(name).onInterface(kPlayerInterface).implementedAs([this, call] {
        Refusable([&] { (controls_.*call)(); });
      });
    };
    method("Play", &MediaPlayerControls::Play);
    method("Pause", &MediaPlayerControls::Pause);
    method("PlayPause", &MediaPlayerControls::PlayPause);
    method("Stop", &MediaPlayerControls::Stop);
    method("Next", &MediaPlayerControls::Next);
    method("Previous", &MediaPlayerControls::Previous);
    o.registerMethod("Seek")
        .onInterface(kPlayerInterface)
        .withInputParamNames("Offset")
        .implementedAs([this](int64_t offset) { Refusable([&] { controls_.Seek(offset); }); });
    o.registerMethod("SetPosition")
        .onInterface(kPlayerInterface)
        .withInputParamNames("TrackId", "Position")
        .implementedAs([this](sdbus::ObjectPath track, int64_t position) {
          Refusable([&] { controls_.SetPosition(track, position); });
        });
    o.registerMethod("OpenUri")
        .onInterface(kPlayerInterface)
        .withInputParamNames("Uri")
        .implementedAs([](std::string) {
          throw sdbus::Error(kNotSupportedError, "The player plays only CDs and CD images.");
        });
    o.registerSignal("Seeked").onInterface(kPlayerInterface).withParameters<int64_t>("Position");

    auto property = [&](const char* name, auto getter) {
      o.registerProperty(name).onInterface(kPlayerInterface).withGetter([this, getter] {
        return getter(controls_.Properties());
      });
    };
    property("PlaybackStatus", [](const PlayerProperties& p) { return StatusName(p.status); });
    property("Metadata", [](const PlayerProperties& p) { return MetadataMap(p.metadata); });
    property("Position", [](const PlayerProperties& p) { return p.positionUs; });
    property("CanGoNext", [](const PlayerProperties& p) { return p.canGoNext; });
    property("CanGoPrevious", [](const PlayerProperties& p) { return p.canGoPrevious; });
    property("CanPlay", [](const PlayerProperties& p) { return p.canPlay; });
    property("CanPause", [](const PlayerProperties& p) { return p.canPause; });
    property("CanSeek", [](const PlayerProperties& p) { return p.canSeek; });
    o.registerProperty("CanControl").onInterface(kPlayerInterface).withGetter([] { return true; });
    for (const char* rate : {"Rate", "MinimumRate", "MaximumRate"})
      o.registerProperty(rate).onInterface(kPlayerInterface).withGetter([] { return kOnlyRate; });

    o.registerProperty("Volume")
        .onInterface(kPlayerInterface)
        .withGetter([this] { return controls_.Properties().volume; })
        .withSetter([this](const double& volume) { Refusable([&] { controls_.SetVolume(volume); }); });
    o.registerProperty("LoopStatus")
        .onInterface(kPlayerInterface)
        .withGetter([this] { return LoopName(controls_.Properties().loop); })
        .withSetter([this](const std::string& name) {
          LoopStatus loop = name == "None"    ? LoopStatus::None
                            : name == "Track" ? LoopStatus::Track
                            : name == "Playlist"
                                ? LoopStatus::Playlist
                                : throw sdbus::Error(kInvalidArgsError, "No such loop status: " + name);
          Refusable([&] { controls_.SetLoopStatus(loop); });
        });
    o.registerProperty("Shuffle")
        .onInterface(kPlayerInterface)
        .withGetter([this] { return controls_.Properties().shuffle; })
        .withSetter([this](const bool& shuffle) { Refusable([&] { controls_.SetShuffle(shuffle); }); });
  }

  // The descriptor is watched only while nothing is being served: a request that opens a
  // message box runs a nested loop, which must not serve the next request inside this one.
  void Watch() {
    if (broken_) return;
    sdbus::IConnection::PollData poll = connection_->getEventLoopPollData();
    fd_ = poll.fd;
    int when = FL_READ | ((poll.events & POLLOUT) ? FL_WRITE : 0);
    Fl::add_fd(fd_, when, OnDescriptor, this);
  }

  void Unwatch() {
    if (fd_ >= 0) Fl::remove_fd(fd_);
    fd_ = -1;
  }

  static void OnDescriptor(int, void* self) { static_cast<SdbusMediaPlayer*>(self)->ProcessAll(); }
  static void ProcessLater(void* self) { static_cast<SdbusMediaPlayer*>(self)->ProcessAll(); }

  void ProcessAll() {
    if (processing_) return;
    processing_ = true;
    Unwatch();
    Guarded([&] {
      while (connection_->processPendingRequest()) {
      }
    });
    processing_ = false;
    Watch();
  }

  // A signal the bus refuses (a value it will not carry) is that one signal lost, never the
  // connection: a connection that is really gone shows when its requests are processed.
  template <typename Call>
  void Emit(Call&& call) {
    if (broken_) return;
    try {
      call();
    } catch (const sdbus::Error&) {
      return;
    }
    if (!processing_ && fd_ >= 0) Watch();  // what was sent may wait for the socket
  }

  // A connection the bus has dropped is given up: the player goes on without it.
  template <typename Call>
  void Guarded(Call&& call) {
    try {
      call();
    } catch (const sdbus::Error&) {
      broken_ = true;
      Unwatch();
      return;
    }
    if (!processing_ && fd_ >= 0) Watch();  // what was sent may wait for the socket
  }

  std::unique_ptr<sdbus::IConnection> connection_;
  std::unique_ptr<sdbus::IObject> object_;
  MediaPlayerControls& controls_;
  PlayerIdentity identity_;
  PlayerProperties last_;
  int fd_ = -1;
  bool processing_ = false;
  bool broken_ = false;
};

// The player's object while its connection is being made off the window's thread: the
// window shows and plays at once, and the object joins the bus when the bus has answered.
class ConnectingMediaPlayer final : public MediaPlayerBus {
 public:
  ConnectingMediaPlayer(const PlayerIdentity& identity, MediaPlayerControls& controls)
      : identity_(identity), controls_(controls), connection_(OnOwnThread(ConnectToSessionBus)) {
    Fl::add_timeout(kConnectPollS, Check, this);
  }
  ~ConnectingMediaPlayer() override { Fl::remove_timeout(Check, this); }

  void Publish() override {
    if (player_) player_->Publish();
  }
  void AnnounceSeeked(int64_t positionUs) override {
    if (player_) player_->AnnounceSeeked(positionUs);
  }

 private:
  static void Check(void* data) {
    auto* self = static_cast<ConnectingMediaPlayer*>(data);
    if (self->connection_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      Fl::repeat_timeout(kConnectPollS, Check, data);
      return;
    }
    std::unique_ptr<sdbus::IConnection> connection = self->connection_.get();
    if (!connection) return;  // no session bus: the player goes on without one
    try {
      self->player_ =
          std::make_unique<SdbusMediaPlayer>(std::move(connection), self->controls_, self->identity_);
    } catch (const sdbus::Error&) {
      // The name is taken or the bus stopped answering: no media controls this time.
    }
  }

  PlayerIdentity identity_;
  MediaPlayerControls& controls_;
  std::future<std::unique_ptr<sdbus::IConnection>> connection_;
  std::unique_ptr<SdbusMediaPlayer> player_;
};

}  // namespace

std::unique_ptr<MediaPlayerBus> MediaPlayerBus::Open(const PlayerIdentity& identity,
                                                     MediaPlayerControls& controls) {
  if (!sys::SessionBusIsOurs()) return nullptr;  // another user's bus could tell us to quit
  return std::make_unique<ConnectingMediaPlayer>(identity, controls);
}

bool RaiseRunningPlayer(std::string_view busName) {
  if (!sys::SessionBusIsOurs()) return false;
  // The whole call is bounded, the connection's handshake included.
  std::future<bool> raised = OnOwnThread([name = kBusNamePrefix + std::string(busName)] {
    std::unique_ptr<sdbus::IConnection> connection = ConnectToSessionBus();
    if (!connection) return false;
    try {
      connection->setMethodCallTimeout(kBusCallTimeoutUs);
      auto proxy = sdbus::createProxy(*connection, name, kObjectPath);
      proxy->callMethod("Raise").onInterface(kRootInterface).withTimeout(kBusCallTimeoutUs);
      return true;
    } catch (const sdbus::Error&) {
      return false;
    }
  });
  return raised.wait_for(kBusCallTimeout) == std::future_status::ready && raised.get();
}

}  // namespace platform::desktop
