#pragma once

#include "Quillbook/host/commands/Command.h"

class YORFrmEditor;

// A named entry of a toolbar or a menu, which starts a command by its class name.
// Make one with `new`; the frame owns it.
class YORCommandHeader : public YORCallbackManager {
  YOR_CLASS(YORCommandHeader, YORCallbackManager)
  enum class State { Unavailable = 0, Available = 1 };

  YORCommandHeader(YORString name, YORString library, YORString commandClass, void* argument = nullptr,
                   State state = State::Available);

  // Null when there is none of that name.
  static YORCommandHeader* GetHeaderFromList(std::string_view name);

  // Does nothing when there is no header of that name.
  static void SetAvailability(std::string_view name, bool available);

  // The text argument of the header whose command is being constructed or started; otherwise empty.
  static YORString GetCurrentArgument();

  static constexpr const char* BecomeAvailableEvent() { return "HeaderBecomeAvailable"; }

  // A copy for another editor.
  virtual YORCommandHeader* Clone() const { return new YORCommandHeader(this); }

  const YORString& GetName() const { return name_; }
  const YORString& GetLibrary() const { return library_; }
  const YORString& GetCommandClass() const { return commandClass_; }

  // The editor that was current when the header was made.
  YORFrmEditor* GetEditor() const { return editor_; }

  // The command, which starts from the loop; null when the header is unavailable or the class is not entered.
  YORCommand* StartCommand();

  // The pointer argument goes to the command's factory.
  void SetArgument(YORString argument) { argument_ = std::move(argument); }
  const YORString& GetArgument() const { return argument_; }
  void SetPtrArgument(void* argument) { pointerArgument_ = argument; }
  void* GetPtrArgument() const { return pointerArgument_; }

  // A change of the current editor makes every header available again.
  bool IsAvailable() const { return available_; }
  void BecomeAvailable();
  void BecomeUnavailable() { available_ = false; }
  void SetLockUnavailable(bool locked) { locked ? BecomeUnavailable() : BecomeAvailable(); }

  // Whether the user may put the header on a toolbar, and repeat its command.
  void SetVisibility(bool visible) { visible_ = visible; }
  bool IsVisible() const { return visible_; }
  void SetRepeatability(bool repeatable) { repeatable_ = repeatable; }
  bool IsRepeatable() const { return repeatable_; }

  // From the resource chain, under "<name>.Title", ".Help" and ".Icon", unless the title was set.
  virtual YORString GetResourceFile(int level) const;
  void SetTitle(YORUnicodeString title) { title_ = std::move(title); }
  YORUnicodeString GetTitle() const { return title_ ? *title_ : Resource("Title"); }
  YORUnicodeString GetHelp() const { return Resource("Help"); }
  YORString GetIconName() const { return Resource("Icon").Utf8(); }

 protected:
  explicit YORCommandHeader(const YORCommandHeader* original);

 private:
  YORUnicodeString Resource(std::string_view attribute) const;

  YORString name_;
  YORString library_;
  YORString commandClass_;
  YORString argument_;
  void* pointerArgument_;
  bool available_;
  bool visible_ = true;
  bool repeatable_ = true;
  std::optional<YORUnicodeString> title_;
  YORWeak<YORFrmEditor> editor_;
};
