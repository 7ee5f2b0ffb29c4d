#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/visualization/PathElement.h"
#include "Quillbook/host/visualization/Representation.h"

// Shows the dimension constraints of the publisher that the user has picked, so that their parameters can be picked
// in turn, and puts the view back at the end. It leaves those of the sketch being edited alone.
class YORConstraintLighting {
 public:
  enum class Mode { AnyDepth = 0, DirectChildren = 1, Off = 2 };

  // In which editors a part's constraint is shown under each instance of the part, rather than under the part.
  enum class PerInstance { OutsidePartDocuments, InPartDocuments };

  // The command is ended when it turns out to have no editor.
  explicit YORConstraintLighting(YORCommand& command, PerInstance perInstance = PerInstance::OutsidePartDocuments)
      : command_(command), perInstance_(perInstance) {}

  // What to pass to LightOn for a pick: the object on its path that the user can work in, a sketch's part for a sketch.
  static YORIUIActivate_var ActiveObjectOn(const YORPathElement& picked);

  // False while the user prefers the incremental mode, in which the view is not put back.
  static bool RestoresVisibleConstraints();

  void SetMode(Mode mode) { mode_ = mode; }
  void SetVisibleAtStart(YORListValYORISpecObject_var constraints) { visibleAtStart_ = std::move(constraints); }

  // The current publisher becomes the previous one.
  void SetPublisher(YORIParmPublisher_var publisher) { previous_ = std::exchange(current_, std::move(publisher)); }
  const YORIParmPublisher_var& CurrentPublisher() const { return current_; }

  // Shows the current publisher's constraints in place of the previous one's.
  void LightOn(const YORIUIActivate_var& uiActive, bool incremental);

  // Hides them. Unless `incremental`, shows those that were visible at the start again, under `root`.
  void LightOff(const YORIParmPublisher_var& root, bool incremental);

  // Tells the listeners of the shown constraints' parameters that these have changed.
  void SignalParameterChanges() const;

 private:
  // The constraints under a publisher, and their parameters in their order, as they were when no feature had changed
  // since. The callbacks for the parameters stay while the lighting remembers it, and act while it is the current one.
  struct Lit;

  // Which of a lighting's constraints are switched on the way from or to another lighting (none for a lighting of its
  // own), as positions from 0 in their order, while the sketch being edited stays the same.
  struct Switched {
    bool known = false;
    std::weak_ptr<const Lit> other;
    YORIParmPublisher_var sketch;
    std::vector<int> positions;
  };

  struct Lit {
    YORIParmPublisher_var publisher;
    bool directOnly = false;
    std::int64_t changes = 0;
    YORListValYORISpecObject_var constraints;
    std::vector<YORIRymParm_var> parameters;
    YORListVal<YORIParmEvents_var> listenedEvents;
    YORHandle<YOREventSubscriber> listener;  // holds the subscriptions, which go with it

    // Worked out as the constraints are first switched: the events of each one, and the root that holds it, as a
    // position among `roots` (-1 before it is known).
    std::vector<YORIModelEvents_var> events;
    std::vector<int> rootOf;
    std::vector<YORBaseUnknown_var> roots;
    std::unordered_map<const YORBaseUnknown*, int> rootNumbers;
    std::array<Switched, 2> switched;  // for the last two others
    std::size_t olderSwitched = 0;
  };

  std::shared_ptr<Lit> LitUnder(const YORIParmPublisher_var& publisher, bool directOnly) const;
  static const std::vector<int>& SwitchedFor(Lit& lit, const std::shared_ptr<const Lit>& other);
  static void Show(Lit& lit, const std::vector<int>& positions, bool perInstance, bool inPartDocument,
                   const YORIUIActivate_var& uiActive);
  static void Hide(Lit& lit, const std::vector<int>& positions);
  void AddConstraintsCallback(Lit& lit);  // for its parameters
  void RemoveConstraintsCallback();

  YORCommand& command_;
  PerInstance perInstance_;
  Mode mode_ = Mode::AnyDepth;
  YORIParmPublisher_var previous_;
  YORIParmPublisher_var current_;
  YORListValYORISpecObject_var visibleAtStart_;
  std::shared_ptr<Lit> lit_;     // those of the current publisher
  std::shared_ptr<Lit> former_;  // those of the one before, for a pick back to it
};
