#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Quillbook/host/commands.h"
#include "Quillbook/host/frame.h"
#include "standin/frame/Gestures.h"
#include "tests/support/Widgets.h"

// Something to click on: an object, which stands for its path in its own document, or a whole path.
struct Target {
  Target(const YORPathElement& path) : path(path) {}
  Target(const YORBaseUnknown_var& object);

  template <class Object>
  Target(const Object& object) : Target(AsHandle(object)) {}

  // The editor in whose tree it lies.
  YORFrmEditor& Editor() const;

  YORPathElement path;

 private:
  static YORBaseUnknown_var AsHandle(YORBaseUnknown_var object) { return object; }
};

// The open menu of an object. Entries are named by header or container, those of containers as "Container/Header".
class ObjectMenuDriver {
 public:
  explicit ObjectMenuDriver(const Target& target) : menu_(target.Editor(), target.path) {}

  // Without the separators.
  Texts Names(const std::string& container = {}) const;
  bool CanChoose(const std::string& entry) const;

  // Answers the dialog that is then in front, if any.
  DialogDriver Choose(const std::string& entry, const Answering& = Answering()) const;

 private:
  const YORCmdAccess* Find(const std::string& entry) const;

  standin::gestures::ObjectMenu menu_;
};

// The person in front of the host.
class User : public ScriptedPresenter {
 public:
  // Starts the header of that name, or else the command of that class. Answers the dialog that is then in front.
  DialogDriver Start(const std::string& name, const Answering& = Answering());
  DialogDriver Start(const std::string& commandClass, const std::string& argument, const Answering& = Answering());

  // Runs code as another module of the host would, from the loop:  user.Do([&] { new YORListCmd(list); });
  DialogDriver Do(const std::function<void()>& action, const Answering& = Answering());

  void Pick(const Target& target, const Answering& = Answering());
  DialogDriver DoubleClick(const Target& target, const Answering& = Answering());
  void Select(const std::vector<Target>& targets);
  ObjectMenuDriver MenuOf(const Target& target) { return ObjectMenuDriver(target); }
  void Escape(const Answering& = Answering());

  // Brings the target's editor to the front and makes the target its UI-active object.
  void Activate(const Target& target);

  // Advances the clock.
  void Wait(int milliseconds, const Answering& = Answering());

  // The shown dialog that is in front; a dialog by name, shown or not. The driver of none refuses everything.
  static DialogDriver TopDialog();
  static DialogDriver Dialog(const std::string& name);
  Texts ShownDialogs() const;

  YORCommand* ActiveCommand() const;
  std::string StatusText() const;
  std::string LastBoxText() const { return boxes.empty() ? "" : boxes.back().text.Utf8(); }

  // The leaves of the current editor's sets.
  YORListValYORBaseUnknown_var Selection() const;
  YORListValYORBaseUnknown_var Highlighted() const;
};
