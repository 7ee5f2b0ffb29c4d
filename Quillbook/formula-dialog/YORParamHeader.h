#pragma once

#include <optional>
#include <string_view>

#include "Quillbook/host/frame/Header.h"

// A command header that the host's parameter services can withdraw. It never makes itself available again.
class YORParamHeader : public YORCommandHeader {
  YOR_CLASS(YORParamHeader, YORCommandHeader)
  static constexpr const char* kOwnLibrary = "YORQuillbook";

  // What the header asks YORRymParmServices::GetHeaderAvailability about.
  enum class Availability {
    FormulaItem = 0x11,
    TableSynchronization = 0x100,
    RelationEdition = 0x111,
    General = 0x1111,
  };

  // How to make a header. Its title, help and icon are in the catalog "YORParamHeader", under "<name>.Title" and so on.
  struct Description {
    YORString name;
    YORString commandClass;
    Availability availability = Availability::General;
    YORString library = kOwnLibrary;
    YORString pointedText{};  // reaches the command's factory, unless it is empty; see TextAt
    YORString argument{};     // the header's text argument
    std::optional<YORUnicodeString> title{};
    bool visible = true;
    bool repeatable = true;
  };

  YORParamHeader(Availability availability, YORString name, YORString library, YORString commandClass,
                 void* argument = nullptr, State state = State::Available);

  // The header of that name as it is, or else a new one:
  //   YORParamHeader::FindOrCreate({.name = "HideParam", .commandClass = "YORHideShowParamCmd", .visible = false});
  static YORCommandHeader& FindOrCreate(const Description& description);

  // The same with its unavailability lock released, as a menu wants it.
  static YORCommandHeader& Offer(const Description& description);

  // A pointer argument that holds a text is the address of a YORString, which lasts as long as the module.
  static void* PointerTo(std::string_view text);
  static YORString TextAt(const void* pointerArgument);

  YORCommandHeader* Clone() const override;
  YORString GetResourceFile(int level) const override;

 private:
  explicit YORParamHeader(const YORParamHeader* original);

  void FollowAvailability();
  void OnUIActiveObjectChanged();
  void WithdrawIfRefused();

  Availability availability_;
};
