#pragma once

#include <cstdint>
#include <optional>

#include "framework/scenes/loadable.h"
#include "framework/scenes/scene_offer.h"

namespace QEL {

/// The base of loadables; make one with `std::make_shared`. It is also a scene offer, which is how it queues itself for
/// the transitions into certain scenes only.
class LoadableObject : public engine::Owner,
                       public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
 public:
  /// Who started the work.
  enum class Mode { NotLoad, LoadAsync, LoadForNextScene };

  explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

  /// Starts the work now, unless it has been started.
  LoadableObject& LoadAsync();
  /// Has the next transition wait for it, and do the work if nobody has started it.
  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  /// Both; but in the boot scene the work is left to the first transition.
  LoadableObject& LoadOnZeroScene();
  /// Has the transitions into these scenes wait for it; with none, every transition.
  LoadableObject& SetNecessaryFor(SceneNames scenes);
  /// Has no transition wait for it. If it was queued, that disposes of it.
  LoadableObject& ClearNecessaryAll();

  Mode LoadMode() const { return _loadMode; }
  /// Whether the identifier is a well-formed https address.
  bool IsValidURL() const;
  /// "1.5/3 Mb".
  static std::string BytesToString(int64_t current, int64_t total);

  std::string Identifier() const final { return _identifier; }
  bool IsDone() const final { return _isDone; }
  std::string GetProgressBytesString() const override;
  engine::Routine GetEnumerator() final;
  void Dispose() override { _isDone = true; }

  bool IsEmpty() const final { return false; }
  bool IsValid() const final { return !_isDone && _dependentScenes; }
  int Priority() const final { return 40; }
  OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) final;
  const SceneNames& ScenesList() const final;

 protected:
  /// The routine that does the work. When it ends or fails the loadable is done, unless it cleared `_loadPrepared`.
  virtual engine::Routine GetInstruction() = 0;

  std::string _identifier;
  bool _isDone = false;
  Mode _loadMode = Mode::NotLoad;
  /// The work has been started.
  bool _loadPrepared = false;
  /// The size of the download in bytes; 0 when it is not known.
  int64_t _contentLength = 0;

 private:
  static engine::Routine DefaultLoader(std::shared_ptr<LoadableObject> self);

  std::optional<SceneNames> _dependentScenes;
};

/// A loadable made of any routine. Not knowing how far it is, its progress runs round and round.
class LoadableEnumerator final : public LoadableObject {
 public:
  LoadableEnumerator(engine::Routine routine, std::string identifier)
      : LoadableObject(std::move(identifier)), _routine(std::move(routine)) {}

  float Progress() const override;

 private:
  engine::Routine GetInstruction() override;

  engine::Routine _routine;
};

/// Waits for a loadable that somebody else drives.
engine::Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable);

}  // namespace QEL
